#pragma once

#include <vector>

#include "engine/canvas/CanvasBehaviour.h"
#include "ui/effects/GraphicAlphaMaskInfo.h"

namespace orrin::engine {
class Canvas;
}

namespace orrin {

class UIGraphicEffect;

/// A rounded, soft-edged rectangle that masks the graphics of every `UIGraphicEffect` below it, from its start on. It
/// follows its own size; after moving it, call `RebuildMaskInfo`.
class UIGraphicAlphaMask : public CanvasBehaviour {
public:
    using GraphicAlphaMaskInfo = orrin::GraphicAlphaMaskInfo;

    static void Describe(TypeBuilder<UIGraphicAlphaMask>& type);

    /// Its alpha is stretched over the rectangle.
    const AssetRef<Texture>& maskTexture() const { return texture; }
    void SetMaskTexture(AssetRef<Texture> value) { Change(texture, std::move(value)); }
    /// Of the corners.
    float radiusRange() const { return radius; }
    void SetRadiusRange(float value) { Change(radius, value); }
    /// The width of the soft edge.
    float alphaRange() const { return range; }
    void SetAlphaRange(float value) { Change(range, value); }
    bool isInverse() const { return inverse; }
    void SetIsInverse(bool value) { Change(inverse, value); }
    float2 centerOffset() const { return offset; }
    void SetCenterOffset(float2 value);

    void AddImageEffect(Ref<UIGraphicEffect> effect);
    void RemoveImageEffect(Ref<UIGraphicEffect> effect);
    void RebuildMaskInfo();

protected:
    void OnStart() override;
    void OnEnabled() override { RebuildMaskInfo(); }
    void OnDisabled() override { RebuildMaskInfo(); }
    void OnDimensionsChanged() override { RebuildMaskInfo(); }
    void OnCanvasHierarchyChanged() override { RebuildMaskInfo(); }

private:
    template <class V>
    void Change(V& setting, V value) {
        if (setting != value) {
            setting = std::move(value);
            RebuildMaskInfo();
        }
    }

    GraphicAlphaMaskInfo Measure() const;

    AssetRef<Texture> texture;
    float radius = 0;
    float range = 10;
    bool inverse = false;
    float2 offset{};
    Ref<RectangleTransform> rect_transform;
    GraphicAlphaMaskInfo maskInfo;
    std::vector<Ref<UIGraphicEffect>> listImgEffects;
    Ref<Canvas> canvas;
};

} // namespace orrin
