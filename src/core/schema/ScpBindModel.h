#pragma once

#include <string>

#include "core/containers/ReadOnlyArray2D.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/types/TypeInfo.h"

namespace orrin {

/// Child models and effects that are bound to a model.
struct ScpBindModel {
    static void Describe(TypeBuilder<ScpBindModel>& type);

    /// Of the child at `index`; without a row for it, the value that changes nothing. A short row throws.
    float3 GetPosition(int32_t index) const;
    float3 GetScale(int32_t index) const;
    quaternion GetRotation(int32_t index) const;

    uint32_t KEY = 0;
    /// The `ScpModel`s of the children, in the order in which they are made.
    ReadOnlyArray<uint32_t> ModelId;
    /// Played in a loop, with the parent as their source.
    ReadOnlyArray<uint32_t> EffectId;
    /// One for each child.
    ReadOnlyArray<std::string> BindPoints;
    /// One local {x, y, z} for each child; the rotations are Euler angles in degrees.
    ReadOnlyArray2D<float> Scale;
    ReadOnlyArray2D<float> Position;
    ReadOnlyArray2D<float> Rotation;
};

} // namespace orrin
