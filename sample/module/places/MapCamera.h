#pragma once

#include "world/camera/IVirtualCamera.h"
#include "world/gestures/CustomGesture.h"

namespace orrin::sample {

/// Looks down on a point of game space. A drag moves the point; a pinch changes the height, and the level of detail.
class MapCamera final : public IVirtualCamera, public CustomGesture, public IGestureDrag, public IGestureScale {
public:
    struct View {
        double3 target;
        /// How far the target may be dragged along either axis.
        double range;
        float distance;
        float maxDistance;
    };

    MapCamera();

    void Show(const View& view);

private:
    int32_t order() const override { return 0; }
    bool CameraIsMoving() const override { return m_IsTouched; }
    float weight() const override { return 1; }
    float filedOfView() const override { return 30; }
    float farClipPlane() const override { return 2 * m_View.maxDistance; }
    float3 realPosition() const override;
    quaternion realRotation() const override { return FromEuler({48, 0, 0}); }
    void Update() override;
    void LateUpdate() override;

    bool OnDragBegin(float, float) override { return m_IsTouched = true; }
    void OnDragUpdate(float x, float y, float deltaX, float deltaY) override;
    void OnDragEnd(float, float) override { m_IsTouched = false; }
    void OnDragFailed(float, float) override { m_IsTouched = false; }

    bool OnScaleBegin(float, float, float) override { return m_IsTouched = true; }
    void OnScaleUpdate(float multiplier) override;
    void OnScaleEnd() override { m_IsTouched = false; }

    View m_View{.target = {}, .range = 0, .distance = 50, .maxDistance = 50};
    double3 m_Target{};
    /// Where the world's origin was, in game space, at the last late update.
    double3 m_Origin{};
    bool m_IsTouched = false;
};

} // namespace orrin::sample
