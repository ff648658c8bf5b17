/*
 * Describes the controller's data and gathers the clips its states use.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void AnimatorController::State::Describe(TypeBuilder<State>& type) {
    type.Field("name", &State::name).Field("clip", &State::clip);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("states", &AnimatorController::m_States);
}

std::vector<AssetRef<AnimationClip>> AnimatorController::clips() const {
    std::vector<AssetRef<AnimationClip>> clips;
    for (const State& state : m_States) {
        // States without a clip are skipped, so positions here may differ from those in the
        // states, and a shared clip appears once per state.
        if (state.clip) {
            clips.push_back(state.clip);
        }
    }
    return clips;
}

} // namespace orrin::engine
