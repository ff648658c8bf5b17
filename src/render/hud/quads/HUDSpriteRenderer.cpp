/*
 * Draws a sprite on the shared quad through the object's own `MeshRenderer`. Whatever differs
 * between objects goes into a property block, which lets them share materials. `InitData` finds
 * the components, and until it has run the update methods without arguments do nothing.
 * `OnEnabled` sends all values; after that each setter stores its value and sends what depends on
 * it, while `OnFrame` watches for a changed rectangle.
 */
#include "render/hud/quads/HUDSpriteRenderer.h"

#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Sprite.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/hud/quads/HUDMeshRendererCore.h"

namespace orrin {
namespace {

/// The part of the quad that is shown: left, bottom, right, top.
float4 SliderRect(HUDSpriteRenderer::SliderDir direction, float value) {
    using enum HUDSpriteRenderer::SliderDir;
    // The side opposite the start stays fixed: `RightToLeft` at 0.25 gives {0.75, 0, 1, 1}. A
    // direction that is not one of these four gets the whole quad.
    return {direction == RightToLeft ? 1 - value : 0, direction == UpToButtom ? 1 - value : 0,
            direction == LeftToRight ? value : 1, direction == ButtomToUp ? value : 1};
}

/// The left and right borders as shares of the rectangle, and then of the sprite.
float4 SliceOf(const Sprite& sprite, const Rect& rect) {
    // Borders keep their proportion to the height when the rectangle is wider in shape than the
    // sprite. A sprite of 100 by 50 with borders of 10 has shares of 0.1; in a rectangle of 400 by
    // 50 the aspects are 2 and 8, so the share becomes 0.025, which is again 10 units. In a
    // narrower shape the shares stay as they are.
    const float2 borders = float2(sprite.border().x, sprite.border().z) / sprite.rect().width;
    const float spriteAspect = sprite.rect().width / sprite.rect().height;
    const float rectAspect = rect.width / rect.height;
    return {spriteAspect < rectAspect ? borders * (spriteAspect / rectAspect) : borders, borders};
}

} // namespace

void HUDSpriteRenderer::Describe(TypeBuilder<HUDSpriteRenderer>& type) {
    type.Require<RectangleTransform>()
        .Require<MeshFilter>()
        .Require<MeshRenderer>()
        .Field("m_Sprite", &HUDSpriteRenderer::m_Sprite)
        .Field("m_color", &HUDSpriteRenderer::m_color)
        .Field("m_IsSliced", &HUDSpriteRenderer::m_IsSliced)
        .Field("m_sliderDir", &HUDSpriteRenderer::m_sliderDir)
        .Field("m_sliderValue", &HUDSpriteRenderer::m_sliderValue)
        .Field("m_QueueOffset", &HUDSpriteRenderer::m_QueueOffset)
        .Field("m_RenderQueue", &HUDSpriteRenderer::m_RenderQueue);
}

void HUDSpriteRenderer::InitData(bool forceReset) {
    // Repeated calls cost nothing. A forced one empties the property block, so the values have to
    // be sent again afterwards.
    if (m_IsInit && !forceReset) {
        return;
    }
    m_MaterialPropertyBlock.Clear();
    GetComponent<MeshFilter>()->sharedMesh = HUDMeshRendererCore::Instance().SharedMesh();
    m_RectTransform = RectangleTransform::Of(transform());
    m_MeshRenderer = GetComponent<MeshRenderer>();
    m_MeshRenderer->castsShadows = false;
    m_MeshRenderer->usesLightProbes = false;
    m_MeshRenderer->usesReflectionProbes = false;
    m_MeshRenderer->allowsDynamicOcclusion = false;
    m_IsInit = true;
}

void HUDSpriteRenderer::OnEnabled() {
    UpdateMeshRect();
    SetSprite();
    SetColor();
    SetUVSlider();
    SetSlicedProperty();
}

void HUDSpriteRenderer::OnFrame() {
    // The rectangle is compared every frame, since a layout or an animation can change it without
    // going through this component.
    if (m_RectTransform->rect() != m_TransformRect) {
        UpdateMeshRect();
    }
}

void HUDSpriteRenderer::SetSprite(const AssetRef<Sprite>& sprite) {
    // The borders belong to the sprite, so a new one needs its slices worked out again.
    if (std::exchange(m_Sprite, sprite) != sprite) {
        SetSprite();
        SetSlicedProperty();
    }
}

void HUDSpriteRenderer::SetColor(Color color) {
    if (!NearlyEqual(ToFloat4(m_color), ToFloat4(color))) {
        m_color = color;
        SetColor();
    }
}

void HUDSpriteRenderer::SetIsSliced(bool isSliced) {
    if (std::exchange(m_IsSliced, isSliced) != isSliced) {
        SetSlicedProperty();
    }
}

void HUDSpriteRenderer::SetSliderDir(SliderDir direction) {
    if (std::exchange(m_sliderDir, direction) != direction) {
        SetUVSlider();
    }
}

void HUDSpriteRenderer::SetSliderValue(float value) {
    if (std::exchange(m_sliderValue, value) != value) {
        SetUVSlider();
    }
}

void HUDSpriteRenderer::SetNativeSize() const {
    // Looks the transform up itself, so it does not depend on `InitData`, but `m_Sprite` has to be
    // set.
    RectangleTransform::Of(transform())->SetSizeDelta(float2(m_Sprite->texture()->size()));
}

void HUDSpriteRenderer::UpdateMeshRect() {
    if (m_IsInit) {
        m_TransformRect = m_RectTransform->rect();
        // The shared quad's own bounds are one unit wide for every user, so the renderer gets
        // bounds that match this rectangle. The second part is half the size.
        m_MeshRenderer->localBounds = Bounds{{m_TransformRect.center(), 0}, {m_TransformRect.size() / 2.0f, 0}};
        Apply(StaticShaderID::ID_WorldRect, {m_TransformRect.size(), m_RectTransform->pivot()});
    }
}

void HUDSpriteRenderer::SetSprite() {
    if (!m_IsInit) {
        return;
    }
    // Without a sprite the renderer is switched off, and its material and UVs stay untouched until
    // there is one again.
    m_MeshRenderer->SetEnabled(static_cast<bool>(m_Sprite));
    if (m_Sprite) {
        // The offset is part of the material's key, so sprites with different sums do not share a
        // material even on the same texture.
        m_MeshRenderer->sharedMaterial = HUDMeshRendererCore::Instance().GetMaterialByAtlas(
            *m_Sprite, m_QueueOffset + static_cast<int32_t>(m_RenderQueue));
        Apply(StaticShaderID::ID_uvRect, m_Sprite->outerUV());
    }
}

void HUDSpriteRenderer::SetColor() {
    if (m_IsInit) {
        m_MaterialPropertyBlock.SetColor(StaticShaderID::ID_Color, m_color);
        m_MeshRenderer->SetPropertyBlock(m_MaterialPropertyBlock);
    }
}

void HUDSpriteRenderer::SetUVSlider() {
    if (m_IsInit && m_sliderDir != SliderDir::None) {
        // The block wants the hidden angle, not the shown one: a value of 0.25 hides 1.5 pi.
        // Straight directions send 0, which undoes the clip of an earlier `Radian`.
        const float hiddenAngle = m_sliderDir == SliderDir::Radian ? (1 - m_sliderValue) * 2 * k_Pi : 0;
        // Only written into the block here; the `Apply` below hands both values to the renderer.
        m_MaterialPropertyBlock.SetFloat(StaticShaderID::ID_RadianClip, hiddenAngle);
        Apply(StaticShaderID::ID_SliderRect, SliderRect(m_sliderDir, m_sliderValue));
    }
}

void HUDSpriteRenderer::SetSlicedProperty() {
    if (m_IsInit) {
        // Zero borders stand for no slicing, and also cover the case of no sprite to read them
        // from.
        Apply(StaticShaderID::ID_Slice,
              m_IsSliced && m_Sprite ? SliceOf(*m_Sprite, m_RectTransform->rect()) : float4{});
    }
}

void HUDSpriteRenderer::Apply(PropertyId id, float4 value) {
    // The block keeps what was set before, so handing it over again carries the other values
    // along. The value has to be in it before the renderer receives it.
    m_MaterialPropertyBlock.SetVector(id, value);
    m_MeshRenderer->SetPropertyBlock(m_MaterialPropertyBlock);
}

} // namespace orrin
