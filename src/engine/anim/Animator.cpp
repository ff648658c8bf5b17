/*
 * Keeps a state index and a time in seconds, which playing and changing the controller set and
 * advancing turns into a pose.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::m_Controller).Field("speed", &Animator::speed);
}

void Animator::SetController(AssetRef<AnimatorController> controller) {
    m_Controller = std::move(controller);
    // An index into the old controller's states could lie outside the new one's.
    m_State = 0;
    m_Time = 0;
    ForgetBindings();
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!m_Controller) {
        return false;
    }
    const std::vector<AnimatorController::State>& states = m_Controller->states();
    const auto state = std::ranges::find(states, stateName, &AnimatorController::State::name);
    if (state == states.end()) {
        return false;
    }
    m_State = static_cast<size_t>(state - states.begin());
    // A share of 0.5 in a 2 second clip gives 1 second.
    m_Time = state->clip ? normalizedTime * state->clip->length() : 0;
    return true;
}

void Animator::Advance(float seconds) {
    if (!m_Controller || m_Controller->states().empty()) {
        return;
    }
    // The clip is held apart from the controller, which a hook run while showing it may replace.
    if (const AssetRef<AnimationClip> clip = m_Controller->states()[m_State].clip) {
        // Kept inside the clip, so that hours of looping lose no precision.
        m_Time = clip->Wrap(m_Time + seconds * speed);
        Show(clip, m_Time);
    }
}

} // namespace orrin::engine
