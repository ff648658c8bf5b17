#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {

class Component;
class Transform;

/// Something that a clip can drive, seen as up to four channels.
struct AnimatedProperty {
    /// Null when there is none. "AnimationClip.h" lists the names.
    static const AnimatedProperty* Find(std::string_view name);

    std::string_view name;
    /// The component of an object that has the property; empty when there is none.
    Ref<Component> (*findOwner)(const Transform& object);
    float4 (*get)(const Component& owner);
    void (*set)(Component& owner, float4 channels);
    /// False when `get` may answer the same state in other numbers than were set, as with Euler angles.
    bool readsBack = true;
};

} // namespace orrin::engine
