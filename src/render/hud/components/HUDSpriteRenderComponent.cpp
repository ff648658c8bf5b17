/*
 * Finds a sprite by name in the canvas's atlas and turns it into rectangles, with slicing done in
 * the geometry and filling described by the custom parameter. A name set at run time wins over the
 * template's, and `GetSpriteInfo` makes that choice for drawing, native size, pivot and preview
 * alike. The sprite setters store a name and mark the vertices dirty; the lookup waits until
 * `RebuildVertex`. `RefreshCustomParam` is separate, so moving a slider does not need new
 * rectangles.
 */
#include "render/hud/components/HUDSpriteRenderComponent.h"

#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpIcon.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/assets/HUDSpriteAtlas.h"

namespace orrin {
namespace {

using StartPos = HUDSpriteRadialSliderStartPos;

/// Moves the inner cuts outward as far as the sprite is stretched, so that its borders are not.
float4 KeepBorders(float4 cuts, float stretch) {
    // A border's share shrinks by the factor by which the side grew: cuts {0, 0.2, 0.8, 1} at
    // stretch 2 become {0, 0.1, 0.9, 1}, the same length on a side twice as long. Below 1 the cuts
    // stay, so borders shrink along with a squeezed sprite and cannot cross.
    const float scale = stretch >= 1 ? stretch : 1;
    return {0, cuts[1] / scale, 1 - (1 - cuts[2]) / scale, 1};
}

/// The part that is shown: x, y, width, height.
float4 StraightFill(const Rect& rect, StartPos start, float value) {
    // A fill from the far side must also move its corner. For a rectangle at the origin of 100 by
    // 20, `Right` with 0.25 skips 75 and gives {75, 0, 25, 20}.
    const float2 share = start == StartPos::Bottom || start == StartPos::Top ? float2(1, value) : float2(value, 1);
    const float2 skipped = start == StartPos::Top || start == StartPos::Right ? 1.0f - share : float2(0);
    return {rect.min() + rect.size() * skipped, rect.size() * share};
}

/// Clockwise from the right.
float StartAngle(StartPos start) {
    // `Bottom` takes the default, a quarter turn from the right; `Left` is half a turn and `Top`
    // three quarters.
    switch (start) {
        case StartPos::Top:
            return 3 * k_Pi / 2;
        case StartPos::Left:
            return k_Pi;
        case StartPos::Right:
            return 0;
        default:
            return k_Pi / 2;
    }
}

} // namespace

void HUDSpriteRenderComponent::Describe(TypeBuilder<HUDSpriteRenderComponent>& type) {
    type.Base<HUDRenderComponent>()
        .Field("m_SpriteName", &HUDSpriteRenderComponent::m_SpriteName)
        .Field("m_PixelScale", &HUDSpriteRenderComponent::m_PixelScale)
        .Field("m_SliceType", &HUDSpriteRenderComponent::m_SliceType)
        .Field("m_SliderValue", &HUDSpriteRenderComponent::m_SliderValue)
        .Field("m_SliderType", &HUDSpriteRenderComponent::m_SliderType)
        .Field("m_SliderStartPos", &HUDSpriteRenderComponent::m_SliderStartPos);
}

void HUDSpriteRenderComponent::CheckNotDestroyed() const {
    // `OnDestroyed` sets the flag. The setters check it before they change any state.
    if (m_Destroyed) {
        throw InvalidOperationError(
            "the HUDSpriteRenderComponent has been destroyed, but you are trying to access it!");
    }
}

void HUDSpriteRenderComponent::SetSprite(std::string_view key) {
    CheckNotDestroyed();
    m_DymticSpriteName = key;
    MarkVertexDirty();
}

void HUDSpriteRenderComponent::SetSprite(uint32_t iconID) {
    CheckNotDestroyed();
    if (iconID == 0) {
        Clear();
    } else if (const auto& icon = SchemaBridge_UKey<ScpIcon>::Instance().Get(iconID); icon.IsVaild) {
        SetSprite(icon.Value.Icon);
    }
}

void HUDSpriteRenderComponent::SetSprite(const AssetRef<Sprite>& sprite) {
    // The string overload copies the name into its own member, so a temporary is enough. Without a
    // sprite the empty name brings the template's back.
    SetSprite(sprite ? HUDSpriteAtlas::NameOf(*sprite) : std::string());
}

void HUDSpriteRenderComponent::Clear() {
    m_DymticSpriteName.clear();
    MarkVertexDirty();
}

bool HUDSpriteRenderComponent::GetSpriteInfo(HUDSprite& sprite) const {
    const HUDSpriteAtlas* atlas = Canvas ? Canvas->Atlas() : nullptr;
    // Reset before the lookup, so that a failed one cannot leave the caller with values from an
    // earlier sprite.
    sprite = {};
    return atlas && atlas->TryGetSpriteInfo(m_DymticSpriteName.empty() ? m_SpriteName : m_DymticSpriteName, sprite);
}

void HUDSpriteRenderComponent::SetNativeSize() {
    if (HUDSprite sprite; GetSpriteInfo(sprite)) {
        // Pixels to local units: 64 pixels at a pixel scale of 2 become 32 units. An unknown
        // sprite leaves the size alone.
        rectTransform->SetSizeDelta(sprite.size / m_PixelScale);
        MarkVertexDirty();
    }
}

void HUDSpriteRenderComponent::SetPivotWithSprite() {
    if (HUDSprite sprite; GetSpriteInfo(sprite)) {
        rectTransform->SetPivot(sprite.pivot);
        MarkVertexDirty();
    }
}

void HUDSpriteRenderComponent::SetVertex(float2& vertex, int horizontalIndex, int verticalIndex, float2 ratioHorizontal,
                                         float2 ratioVertical) const {
    // With ratio.y at 0.7, index 1 lands 70 units along a side of 100.
    const auto shareAt = [](int index, float2 ratio) { return index == 1 ? ratio.y : static_cast<float>(index > 1); };
    vertex = m_LocalRect.min() + m_LocalRect.size() * float2(shareAt(horizontalIndex, ratioHorizontal),
                                                             shareAt(verticalIndex, ratioVertical));
}

void HUDSpriteRenderComponent::SetupPreview(PropertyBlock& propertyBlock) const {
    if (HUDSprite sprite; GetSpriteInfo(sprite)) {
        propertyBlock.SetTexture(StaticShaderID::ID_HUDSpriteTexture, sprite.sprite->texture());
    }
}

void HUDSpriteRenderComponent::RebuildVertex() {
    HUDSprite sprite;
    // One positive side is enough to go on. The test is negated so that a rectangle whose sides
    // are both NaN is turned away as well.
    if (!GetSpriteInfo(sprite) || !(m_LocalRect.width > 0 || m_LocalRect.height > 0)) {
        return;
    }
    // How many times the sprite's own size is covered: 200 units at pixel scale 1 over 100 pixels
    // give 2.
    const float2 stretch = m_LocalRect.size() * m_PixelScale / sprite.size;
    const auto cutsAlong = [this](HUDSpriteSliceType side, float4 cuts, float scale) {
        // An axis that is not sliced keeps the sprite's cuts, so its borders stretch with the
        // middle.
        return m_SliceType == side || m_SliceType == HUDSpriteSliceType::Both ? KeepBorders(cuts, scale) : cuts;
    };
    const float4 horizontal = cutsAlong(HUDSpriteSliceType::Horizontal, sprite.BorderRatioHorizontal, stretch.x);
    const float4 vertical = cutsAlong(HUDSpriteSliceType::Vertical, sprite.BorderRatioVertical, stretch.y);
    for (int32_t i = 0; i < HUDSprite::UV_MAPPING_COUNT; ++i) {
        // The moved cuts shape the geometry alone; the UVs still come from the sprite's own cuts.
        // That difference is what keeps the borders' size.
        const float4 part = HUDSprite::PartOf(m_LocalRect, horizontal, vertical, i);
        AddRectangle({part.x, part.y}, {part.z, part.w}, sprite.GetMappingUV(i));
    }
}

void HUDSpriteRenderComponent::RefreshCustomParam() {
    // The four numbers mean different things per type: corner and size, or center, start angle and
    // sweep in radians. A radial value of 0.25 sweeps half of pi. `RenderTypeParam` reports the
    // same choice as 0 or 1, so a new slider type has to be added in both places.
    m_CustomParam = m_SliderType == HUDSpriteSliderType::Rectangle
                        ? StraightFill(m_LocalRect, m_SliderStartPos, m_SliderValue)
                        : float4(m_LocalRect.center(), StartAngle(m_SliderStartPos), m_SliderValue * 2 * k_Pi);
}

} // namespace orrin
