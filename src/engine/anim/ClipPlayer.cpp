#include "engine/anim/ClipPlayer.h"

#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/scene/Transform.h"

namespace orrin::engine {

void ClipPlayer::Show(const AssetRef<AnimationClip>& clip, float time) {
    if (!clip) {
        return;
    }
    auto binding = std::ranges::find(m_Bindings, clip.instanceId(), &Binding::clipId);
    if (binding == m_Bindings.end()) {
        binding = m_Bindings.insert(binding, {clip.instanceId(), std::make_shared<BoundClip>(clip, *transform())});
    }
    // A track that activates an object runs its hooks, and those may make this player forget its bindings.
    const std::shared_ptr<const BoundClip> bound = binding->clip;
    bound->Sample(time);
}

void ClipPlayer::OnEnabled() {
    m_StepToken = OnFrameStep(FrameStep::Animation).Add([this] { Advance(Clock::frame().deltaTime); });
}

void ClipPlayer::OnDisabled() {
    OnFrameStep(FrameStep::Animation).Remove(m_StepToken);
}

} // namespace orrin::engine
