/*
 * Keeps a time for each clip and the index of the one playing, if any. Advancing adds to that time
 * and shows the pose, while stopping rewinds it without posing anything.
 */
#include "engine/anim/ClipAnimation.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void ClipAnimation::Describe(TypeBuilder<ClipAnimation>& type) {
    type.Property("clips", &ClipAnimation::clips, &ClipAnimation::SetClips);
}

ClipAnimation::State* ClipAnimation::FindState(std::string_view name) {
    const auto found =
        std::ranges::find_if(m_States, [name](const State& state) { return state.clip && state.clip->name() == name; });
    return found == m_States.end() ? nullptr : &*found;
}

bool ClipAnimation::Play(std::string_view name) {
    const State* state = FindState(name);
    if (!state) {
        return false;
    }
    // Playing the current clip again does not rewind it. An empty index equals no number, so a
    // stopped player starts here too.
    if (const auto index = static_cast<size_t>(state - m_States.data()); index != m_Playing) {
        Stop();
        m_Playing = index;
    }
    return true;
}

void ClipAnimation::Stop() {
    if (m_Playing) {
        m_States[*m_Playing].time = 0;
        m_Playing.reset();
    }
}

void ClipAnimation::Advance(float seconds) {
    if (!m_Playing) {
        return;
    }
    m_States[*m_Playing].time += seconds;
    // A copy, because stopping rewinds the stored time: a clip that ends must still be shown at
    // its end, not at 0.
    const State state = m_States[*m_Playing];
    if (!state.clip || (!state.clip->isLooping() && state.time >= state.length())) {
        Stop();
    }
    Show(state.clip, state.time);
}

std::vector<AssetRef<AnimationClip>> ClipAnimation::clips() const {
    std::vector<AssetRef<AnimationClip>> clips;
    std::ranges::transform(m_States, std::back_inserter(clips), &State::clip);
    return clips;
}

void ClipAnimation::SetClips(const std::vector<AssetRef<AnimationClip>>& clips) {
    // This uses the index into the old list, so it must come before the list is cleared.
    Stop();
    m_States.clear();
    for (const AssetRef<AnimationClip>& clip : clips) {
        AddClip(clip);
    }
}

} // namespace orrin::engine
