/*
 * Stores a text with its style, lays it out on demand and turns the layout into canvas meshes.
 * Setters only mark what is out of date: `Arrange` shapes the text again after a change of
 * characters or style, but fits it to a box on every call. Drawing and measuring share one layout,
 * so each call may leave it fitted to a different box. `PopulateMeshes` builds a single mesh for
 * the whole text, and `Rebuild` then splits it by sheet.
 */
#include "engine/text/TextGraphic.h"

#include "engine/base/strings/Text.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/font/Font.h"

namespace orrin::engine {
namespace {

/// Adds the vertices of one sheet, in their order, and the triangles among them.
void CopySheet(const VertexHelper& whole, int sheet, VertexHelper& part) {
    constexpr int32_t k_LeftOut = -1;
    static Immortal<std::vector<int32_t>> newIndices;
    // Maps each vertex of the whole to its index in the part. With vertices 0 to 3 on sheet 0 and
    // 4 to 7 on sheet 1, copying sheet 1 into an empty part maps 4 to 7 onto 0 to 3, and the
    // triangle 4, 5, 6 becomes 0, 1, 2.
    newIndices->clear();
    for (const CanvasVertex& vertex : whole.vertices()) {
        const bool belongs = RoundToInt(vertex.uv2.x) == sheet;
        newIndices->push_back(belongs ? part.vertexCount() : k_LeftOut);
        if (belongs) {
            part.AddVertex(vertex);
        }
    }
    const auto corner = [&](int index) { return At(*newIndices, whole.indices()[index]); };
    for (int i = 0; i + 2 < whole.indexCount(); i += 3) {
        // The mark for a vertex left out is below every real index, so the smallest corner tells
        // whether all three belong to the sheet.
        if (std::min({corner(i), corner(i + 1), corner(i + 2)}) != k_LeftOut) {
            part.AddTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }
}

} // namespace

void TextGraphic::Describe(TypeBuilder<TextGraphic>& type) {
    // Loading and cloning deal with the stored text, whatever a subclass makes of the accessors.
    const auto get = [](const TextGraphic& graphic) { return graphic.TextGraphic::text(); };
    const auto set = [](TextGraphic& graphic, const std::string& text) { graphic.TextGraphic::SetText(text); };
    type.Base<Graphic>()
        .Property("text", get, set)
        .Property("font", &TextGraphic::font, &TextGraphic::SetFont)
        .Property("fontSize", &TextGraphic::fontSize, &TextGraphic::SetFontSize)
        .Property("fontStyle", &TextGraphic::fontStyle, &TextGraphic::SetFontStyle)
        .Field("richText", &TextGraphic::m_RichText)
        .Field("alignment", &TextGraphic::m_Alignment)
        .Field("lineSpacing", &TextGraphic::m_LineSpacing);
}

const std::string& TextGraphic::text() const {
    // The string behind an earlier returned reference is rewritten by the first read after a
    // change.
    if (std::exchange(m_IsTextStale, false)) {
        m_Text.clear();
        Text::AppendUtf8(m_Text, m_Characters);
    }
    return m_Text;
}

void TextGraphic::SetText(std::string_view text) {
    static Immortal<std::u16string> units;
    // One buffer serves all texts and keeps its memory between calls; `SetCharacters` copies from
    // it.
    units->clear();
    Text::AppendUtf16(*units, text);
    SetCharacters(*units);
}

void TextGraphic::SetCharacters(std::u16string_view characters) {
    if (m_Characters != characters) {
        m_Characters = characters;
        m_IsTextStale = true;
        m_IsShaped = false;
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

float TextGraphic::preferredWidth() {
    return Arrange({}).bounds().width;
}

float TextGraphic::preferredHeight() {
    TextBox box = BoxFor(pixelAdjustedRect());
    // Lines below the rectangle must count towards the height, so cutting is off while wrapping
    // stays as set.
    box.cutsAtBottom = box.cutsAtSide = false;
    return Arrange(box).bounds().height;
}

const TextLayout& TextGraphic::layout() {
    return Arrange(BoxFor(pixelAdjustedRect()));
}

TextGenerationSettings TextGraphic::GetGenerationSettings(float2 extents) const {
    // Places the box around the pivot: extents of 200 by 100 with a pivot of 0.5, 0.5 run from
    // -100, -50 to 100, 50.
    const float2 corner = -extents * rectTransform()->pivot();
    TextBox box = BoxFor(Rect::FromMinMax(corner, corner + extents));
    // An extent of 0 switches off the limits of its axis: {300, 0} can still wrap at 300 but is
    // not cut at the bottom.
    box.wraps &= extents.x > 0;
    box.cutsAtSide &= extents.x > 0;
    box.cutsAtBottom &= extents.y > 0;
    return {style(), box};
}

LayoutSizes TextGraphic::MeasureLayout(Axis axis) {
    return {.min = 0, .preferred = axis == k_Horizontal ? preferredWidth() : preferredHeight()};
}

void TextGraphic::Rebuild(RebuildStage stage) {
    // The base must run first, because the split works on finished geometry. The flag keeps a
    // rebuild that made no new geometry from splitting again.
    Graphic::Rebuild(stage);
    if (std::exchange(m_NeedsSplit, false)) {
        SplitBySheet();
    }
}

std::array<CanvasVertex, 4> TextGraphic::QuadOf(const TextCharacter& character) const {
    const Color32 tint = character.ColorIn(color());
    std::array<CanvasVertex, 4> quad;
    // The sheet number goes into `uv2.x`, where `CopySheet` looks for it after the meshes have
    // been modified.
    std::ranges::transform(character.corners(), quad.begin(), [&](const TextCharacter::Corner& corner) {
        return CanvasVertex{.position = {corner.position, 0},
                            .color = tint,
                            .uv0 = character.GlyphValues(corner),
                            .uv2 = float4(character.sheet, 0, 0, 0)};
    });
    return quad;
}

void TextGraphic::PopulateMeshes() {
    PopulateMesh(AddMesh().geometry);
    m_NeedsSplit = true;
}

TextStyle TextGraphic::style() const {
    TextStyle style = m_Style;
    style.markup = m_RichText ? style.markup : Markup::None;
    return style;
}

TextBox TextGraphic::BoxFor(Rect rect) const {
    TextBox box{.rect = rect, .anchor = m_Alignment, .lineSpacing = m_LineSpacing};
    SetOverflowOf(box);
    return box;
}

const TextLayout& TextGraphic::Arrange(const TextBox& box) {
    if (!std::exchange(m_IsShaped, true)) {
        m_Layout.SetText(m_Characters, style());
    }
    m_Layout.Arrange(box);
    return m_Layout;
}

void TextGraphic::SplitBySheet() {
    const std::vector<TextSheet>& sheets = m_Layout.sheets();
    static Immortal<VertexHelper> whole;
    // The first part is written into the mesh that held the whole, so the whole is copied out and
    // the mesh cleared beforehand. With a single sheet the geometry stays in place and only
    // texture and material are set.
    if (sheets.size() > 1) {
        *whole = mesh(0).geometry;
        mesh(0).geometry.Clear();
    }
    for (int i = 0; i < std::ssize(sheets); ++i) {
        CanvasMesh& part = i == 0 ? mesh(0) : AddMesh();
        part.texture = sheets[i].texture;
        part.material = sheets[i].hasPictures ? sharedDefaultMaterial() : nullptr;
        if (sheets.size() > 1) {
            CopySheet(*whole, i, part.geometry);
        }
    }
}

} // namespace orrin::engine
