#pragma once

#include "engine/math/Quaternion.h"

namespace orrin {

/// A pose that `CameraManager` blends into the main camera. It leaves the manager when it is destroyed.
class IVirtualCamera {
public:
    virtual ~IVirtualCamera();

    /// The highest is blended first. It must not change while the camera is registered.
    virtual int32_t order() const = 0;
    virtual bool CameraIsMoving() const = 0;
    /// From 0 to 1. With exactly 1, and with 0, the cameras below take no part.
    virtual float weight() const = 0;
    /// Vertical, in degrees.
    virtual float filedOfView() const = 0;
    virtual float farClipPlane() const = 0;
    /// In world space, whose origin moves: keep the position in game space and convert it here.
    virtual float3 realPosition() const = 0;
    virtual quaternion realRotation() const = 0;

    virtual void Update() {}
    virtual void LateUpdate() {}
};

} // namespace orrin
