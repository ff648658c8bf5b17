/*
 * Draws a text as a mesh in the scene, without a canvas. Asking for the bounds or the mesh first
 * rebuilds layout and mesh together if the text is dirty. The mesh gets one submesh for each sheet
 * of the layout, in the same order, and `DrawMesh` relies on this to pair each submesh with its
 * texture.
 */
#include "engine/text/TextMesh.h"

#include "engine/base/strings/Text.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/font/Font.h"

namespace orrin::engine {
namespace {

constexpr float k_UnitsPerPixel = 0.1f;

struct Vertex {
    float3 position;
    Color color;
    float4 glyph;
};

} // namespace

void TextMesh::Describe(TypeBuilder<TextMesh>& type) {
    type.Base<Renderer>()
        .Field("text", &TextMesh::m_Text)
        .Field("font", &TextMesh::m_Font)
        .Field("fontSize", &TextMesh::m_FontSize)
        .Field("characterSize", &TextMesh::m_CharacterSize)
        .Field("fontStyle", &TextMesh::m_FontStyle)
        .Field("richText", &TextMesh::m_RichText)
        .Field("anchor", &TextMesh::m_Anchor)
        .Field("alignment", &TextMesh::m_Alignment)
        .Field("color", &TextMesh::m_Color);
}

TextMesh::TextMesh() : m_Mesh(MakeAsset<Mesh>()) {
    sharedMaterial = Font::material();
}

TextMesh::~TextMesh() = default;

Bounds TextMesh::bounds() {
    RebuildIfDirty();
    return TransformBounds(transform()->localToWorldMatrix(), m_Mesh->bounds());
}

Mesh* TextMesh::MeshFor(const Camera&) {
    RebuildIfDirty();
    return m_Mesh.get();
}

void TextMesh::DrawMesh(const Mesh& mesh, const Material& material, DrawOptions& options) {
    static const PropertyId mainTex = "_MainTex";
    // The loop counts in `options` itself, so that each draw call carries its own submesh number.
    for (options.subMesh = 0; options.subMesh < std::ssize(m_Layout.sheets()); ++options.subMesh) {
        AddValues(options).SetTexture(mainTex, m_Layout.sheets()[options.subMesh].texture);
        Renderer::DrawMesh(mesh, material, options);
    }
}

void TextMesh::RebuildIfDirty() {
    if (!std::exchange(m_IsDirty, false)) {
        return;
    }
    // Without a font the built-in one is used, and a size of 0 or less means the font's own point
    // size.
    const AssetRef<Font>& font = m_Font ? m_Font : Font::builtIn();
    m_Layout.SetText(Text::ToUtf16(m_Text),
                     {.font = font,
                      .fontSize = static_cast<float>(m_FontSize > 0 ? m_FontSize : font->pointSize()),
                      .fontStyle = m_FontStyle,
                      .markup = m_RichText ? Markup::Basic : Markup::None});
    m_Layout.Arrange({.anchor = m_Anchor, .lineAlignment = m_Alignment});

    // With a character size of 1, a corner at 50 in the layout lies at 5 in the mesh.
    const float scale = m_CharacterSize * k_UnitsPerPixel;
    FillMesh(scale);
    // An empty text gets bounds of no size at the origin, whatever the layout reports.
    const Rect lines = m_Text.empty() ? Rect{} : m_Layout.bounds();
    // The second value is half the size: lines of 40 by 10 at a scale of 0.1 give 2 by 0.5. A
    // negative scale mirrors the text, but the size must stay positive.
    m_Mesh->SetBounds({float3(lines.center() * scale, 0), float3(lines.size() * std::abs(scale) / 2.0f, 0)});
}

void TextMesh::FillMesh(float scale) {
    static Immortal<std::vector<Vertex>> vertices;
    static Immortal<std::vector<uint32_t>> indices;
    vertices->clear();
    for (const TextCharacter& character : m_Layout.visibleCharacters()) {
        // A character's own colour replaces the component's, except that the component's alpha
        // still fades it: an opaque red character under an alpha of 0.5 is drawn at 0.5.
        const Color color =
            character.color ? GammaToLinear(ToColor(*character.color)) * Color{1, 1, 1, m_Color.a} : m_Color;
        // Every visible character adds four vertices, even one that draws nothing; the index count
        // below depends on it.
        for (const TextCharacter::Corner& corner : character.corners()) {
            vertices->push_back({{corner.position * scale, 0}, color, character.GlyphValues(corner)});
        }
    }
    m_Mesh->Clear();
    m_Mesh->SetAttribute(VertexAttribute::Position, *vertices, &Vertex::position);
    m_Mesh->SetAttribute(VertexAttribute::Color, *vertices, &Vertex::color);
    m_Mesh->SetAttribute(Mesh::UVAttribute(0), *vertices, &Vertex::glyph);
    // Must precede the loop, which takes its bound from the mesh.
    m_Mesh->SetSubMeshCount(static_cast<int>(m_Layout.sheets().size()));

    for (int sheet = 0; sheet < m_Mesh->subMeshCount(); ++sheet) {
        indices->clear();
        // Advances over the characters of other sheets too, since all submeshes share one vertex
        // list. The third character starts at 8, and its triangles are 8, 9, 10 and 10, 11, 8.
        uint32_t first = 0;
        for (const TextCharacter& character : m_Layout.visibleCharacters()) {
            if (character.sheet == sheet) {
                indices->insert(indices->end(), {first, first + 1, first + 2, first + 2, first + 3, first});
            }
            first += 4;
        }
        m_Mesh->SetTriangles(*indices, sheet);
    }
}

} // namespace orrin::engine
