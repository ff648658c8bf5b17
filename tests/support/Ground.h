#pragma once

#include <vector>

#include "engine/gfx/pipeline/Camera.h"
#include "engine/scene/SceneObject.h"

namespace orrin::test {

/// The corners of the two triangles of a level square from the origin to (side, 0, side).
inline std::vector<float3> GroundSquare(float side) {
    return {{0, 0, 0}, {0, 0, side}, {side, 0, side}, {0, 0, 0}, {side, 0, side}, {side, 0, 0}};
}

/// A main camera that looks straight down.
inline Ref<Camera> AddCameraAbove(float3 position) {
    const Ref<SceneObject> object = SceneObject::Create("Camera");
    object->tag = Camera::k_MainTag;
    object->transform()->SetPositionAndRotation(position, FromEuler({90, 0, 0}));
    return object->AddComponent<Camera>();
}

} // namespace orrin::test
