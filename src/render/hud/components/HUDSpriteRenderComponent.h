#pragma once

#include <string>

#include "render/hud/components/HUDRenderComponent.h"

namespace orrin {

namespace engine {
class Sprite;
}

struct HUDSprite;

/// Along which sides the borders keep their size.
enum class HUDSpriteSliceType : int32_t { None, Horizontal, Vertical, Both };
enum class HUDSpriteSliderType : int32_t { Rectangle, Radial360 };
/// Where a fill of either type starts. A radial one runs clockwise.
enum class HUDSpriteRadialSliderStartPos : int32_t { Bottom, Top, Left, Right };

/// A sprite of its canvas's atlas, which may be sliced and partly filled. An unknown name draws nothing.
class HUDSpriteRenderComponent final : public HUDRenderComponent {
public:
    static void Describe(TypeBuilder<HUDSpriteRenderComponent>& type);

    /// Pixels of the sprite to a local unit.
    float pixelScale() const { return m_PixelScale; }
    void SetPixelScale(float scale) { ChangeVertices(m_PixelScale, scale); }
    HUDSpriteSliceType sliceType() const { return m_SliceType; }
    void SetSliceType(HUDSpriteSliceType type) { ChangeVertices(m_SliceType, type); }

    /// The share that is shown.
    float sliderValue() const { return m_SliderValue; }
    void SetSliderValue(float value) { ChangePropertices(m_SliderValue, value); }
    HUDSpriteSliderType sliderType() const { return m_SliderType; }
    void SetSliderType(HUDSpriteSliderType type) { ChangePropertices(m_SliderType, type); }
    HUDSpriteRadialSliderStartPos radialSliderStartPos() const { return m_SliderStartPos; }
    void SetRadialSliderStartPos(HUDSpriteRadialSliderStartPos start) { ChangePropertices(m_SliderStartPos, start); }

    /// Each shows another sprite than the template's; an empty key, 0 or none goes back to that one. An icon without
    /// an `ScpIcon` record changes nothing. They throw once the component has been destroyed.
    void SetSprite(std::string_view key);
    void SetSprite(uint32_t iconID);
    void SetSprite(const AssetRef<Sprite>& sprite);
    void Clear();

    bool GetSpriteInfo(HUDSprite& sprite) const;
    void SetNativeSize();
    void SetPivotWithSprite();
    /// A point of its rectangle. Along each side, index 0 is the start, 1 is at the ratio's y, and 2 is the end.
    void SetVertex(float2& vertex, int horizontalIndex, int verticalIndex, float2 ratioHorizontal,
                   float2 ratioVertical) const;

    void SetupPreview(PropertyBlock& propertyBlock) const override;

private:
    float RenderTypeParam() const override { return m_SliderType == HUDSpriteSliderType::Rectangle ? 0 : 1; }
    void OnDestroyed() override { m_Destroyed = true; }
    void RebuildVertex() override;
    void RefreshCustomParam() override;

    void CheckNotDestroyed() const;

    std::string m_SpriteName;
    std::string m_DymticSpriteName;
    float m_PixelScale = 1;
    HUDSpriteSliceType m_SliceType = HUDSpriteSliceType::None;
    float m_SliderValue = 1;
    HUDSpriteSliderType m_SliderType = HUDSpriteSliderType::Rectangle;
    HUDSpriteRadialSliderStartPos m_SliderStartPos = HUDSpriteRadialSliderStartPos::Left;
    bool m_Destroyed = false;
};

} // namespace orrin
