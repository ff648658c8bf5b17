#pragma once

#include "engine/anim/AnimationClip.h"

namespace orrin::engine {

/// The states that an `Animator` can be in. It begins in the first.
///
///     { "$type": "AnimatorController", "states": [ { "name": "Idle", "clip": "Anim/GateIdle" } ] }
class AnimatorController : public Asset {
public:
    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        /// Without one, the state holds whatever pose it finds.
        AssetRef<AnimationClip> clip;
    };

    static void Describe(TypeBuilder<AnimatorController>& type);

    const std::vector<State>& states() const { return m_States; }
    /// The clips of the states, in their order.
    std::vector<AssetRef<AnimationClip>> clips() const;

private:
    std::vector<State> m_States;
};

} // namespace orrin::engine
