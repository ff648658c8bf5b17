#pragma once

#include <array>

#include "core/containers/Fifo.h"
#include "core/objects/IScreenCaptureObject.h"
#include "render/features/RenderFeatureSettings.h"

namespace orrin {

/// The waiting requests for a screen capture. Each camera serves one a frame, the oldest first.
class CaptureScreenSetting final : public RenderFeatureSettingBase {
public:
    RenderFeatureType featureType() const override { return RenderFeatureType::CaptureScreenRender; }
    /// While a request waits.
    bool enabled() const override;

    /// The object is held weakly: one that is destroyed before its turn counts as released.
    void AddCaptureObject(Ref<IScreenCaptureObject> obj);
    /// Takes the camera's next request, released or not; none when it has none.
    Ref<IScreenCaptureObject> GetCaptureObject(const CameraData& cameraData);

private:
    using Queue = Fifo<Ref<IScreenCaptureObject>>;

    std::array<Queue, static_cast<size_t>(CaptureCameraType::Max)> m_Targets;
};

} // namespace orrin
