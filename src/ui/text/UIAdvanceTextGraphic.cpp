/*
 * Draws a text's inline pictures as quads in one mesh, with the texture of the text's atlas asset.
 * The text fills the pool while it parses, sets the anchors while it builds its own mesh, and then
 * calls RefreshActives. That merely raises a flag; the next OnFrame refits the rectangle and marks
 * the vertices dirty, and PopulateMesh adds the quads.
 */
#include "ui/text/UIAdvanceTextGraphic.h"

#include "engine/gfx/resources/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"
#include "ui/text/UIAdvanceText.h"

namespace orrin {
namespace {

/// A placeholder stands on the baseline; its picture looks right a little lower.
constexpr float k_PictureDrop = 5;

void AddPicture(VertexHelper& mesh, const InlineSpriteData& picture, float2 anchor) {
    const auto& [uv, spriteSize] = Deref(picture.info);
    // The anchor is a top left corner, but the quad is built up from the bottom left. For a 48 by
    // 48 sprite drawn at 48 and anchored at y 40, the bottom is at 40 - 53 = -13 and the top at
    // 35.
    const float2 corner(anchor.x, anchor.y - (static_cast<float>(spriteSize.y) + k_PictureDrop));
    const auto vertex = [&](float2 share, float2 coordinates) {
        return CanvasVertex{.position = {corner + share * static_cast<float>(picture.Size()), 0},
                            .uv0 = {coordinates, 0, 0},
                            .normal = {},
                            .tangent = {}};
    };
    // The corners go bottom left, top left, top right, bottom right, while the uvs are stored row
    // by row from the top; hence the order 2, 0, 1, 3.
    mesh.AddQuad({vertex({0, 0}, uv[2]), vertex({0, 1}, uv[0]), vertex({1, 1}, uv[1]), vertex({1, 0}, uv[3])});
}

} // namespace

void UIAdvanceTextGraphic::Describe(TypeBuilder<UIAdvanceTextGraphic>& type) {
    type.Base<Graphic>();
}

Ref<UIAdvanceTextGraphic> UIAdvanceTextGraphic::Create(UIAdvanceText& uiAdvanceText) {
    // The text may be set while its form is inactive, and a clone brings its graphic along.
    Ref<UIAdvanceTextGraphic> graphic = uiAdvanceText.GetComponentBelow<UIAdvanceTextGraphic>(Inactive::Include);
    if (!graphic) {
        const Ref<SceneObject> object = RectangleTransform::Create("Graphic", uiAdvanceText.transform())->sceneObject();
        object->SetLayer(uiAdvanceText.sceneObject()->layer());
        graphic = object->AddComponent<UIAdvanceTextGraphic>();
    }
    // It covers the text and would otherwise catch the taps meant for the links.
    graphic->raycastTarget = false;
    graphic->m_Pool.clear();
    graphic->m_RefreshCount = 0;
    graphic->m_UIAdvanceText = &uiAdvanceText;
    // The graphic found may sit on the text's own object, and a transform cannot be its own
    // parent.
    if (graphic->transform() != uiAdvanceText.transform()) {
        graphic->transform()->SetParent(uiAdvanceText.transform());
    }
    graphic->RefreshRectTrans();
    return graphic;
}

void UIAdvanceTextGraphic::RefreshRectTrans() {
    // Top centre, whatever pivot the text has; PopulateMesh evens out the difference.
    rectTransform()->SetPivot({0.5f, 1});
    rectTransform()->FillParent();
}

void UIAdvanceTextGraphic::RefreshActives(int count) {
    m_RefreshCount = count != 0 ? count : Count();
    m_Refresh = true;
}

AssetRef<Texture> UIAdvanceTextGraphic::mainTexture() const {
    const bool hasAtlas = m_UIAdvanceText && m_UIAdvanceText->textGraphicSpriteAtlas;
    return hasAtlas ? m_UIAdvanceText->textGraphicSpriteAtlas->mainTex : nullptr;
}

void UIAdvanceTextGraphic::OnFrame() {
    if (std::exchange(m_Refresh, false)) {
        RefreshRectTrans();
        SetVerticesDirty();
    }
}

void UIAdvanceTextGraphic::PopulateMesh(VertexHelper& mesh) {
    for (int i = 0; i < m_RefreshCount; ++i) {
        // A newly parsed entry has no anchor until the text's next mesh build, and is skipped
        // until then.
        if (const SpriteData& picture = At(m_Pool, i); picture.isActive && picture.vertexPosition) {
            // The anchors count from the text's pivot, which need not be where this one's is.
            const float2 origin = pixelAdjustedRect().min() - m_UIAdvanceText->pixelAdjustedRect().min();
            // For a text of 200 by 100 with a central pivot, the minima are (-100, -50) there and
            // (-100, -100) here, so the origin is (0, -50). The text's top left corner (-100, 50)
            // becomes (-100, 0), which is the top left here.
            AddPicture(mesh, picture, origin + *picture.vertexPosition);
        }
    }
}

} // namespace orrin
