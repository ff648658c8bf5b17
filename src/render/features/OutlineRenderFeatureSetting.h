#pragma once

#include "engine/math/Color.h"
#include "render/features/RenderFeatureSettings.h"

namespace orrin {

class OutlineRenderFeatureSetting final : public RenderFeatureSettingBase {
public:
    RenderFeatureType featureType() const override { return RenderFeatureType::Outline; }
    bool enabled() const override { return OutlineRange > 0; }
    bool IsEnable(const CameraData& cameraData) const override { return IsEnableForWorld(cameraData); }

    Color OutlineColor = k_Black;
    /// The width. The world's shader takes it in thousandths of the screen's height.
    float OutlineRange = 0;
};

} // namespace orrin
