/*
 * Plays one clip name on two kinds of animation and merges their ends into one `onCompeleted`.
 * `Play` starts both kinds; a single timer covers the `ClipAnimation`s, and the `UIAnimation`s
 * report through their own callbacks. Both routes lead to `CheckComplete`, which does nothing
 * until the timer is gone and the reports have reached the number started.
 */
#include "ui/animation/AnimationGroup.h"

#include <algorithm>

#include "core/containers/ObjectPool.h"
#include "core/timers/TimerManager.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/base/Callback.h"
#include "ui/animation/UIAnimation.h"

namespace orrin {

std::shared_ptr<AnimationGroup> AnimationGroup::Create() {
    return ObjectPool<AnimationGroup>::Get();
}

void AnimationGroup::Play(std::string_view animName) {
    Stop();
    PlayClipAnimations(animName);
    PlayUIAnimations(animName);
    // Set after both kinds have started, so that a report arriving during the start cannot
    // complete the group on a partial count.
    m_AnimPlaying = true;
    CheckComplete();
}

void AnimationGroup::PlayClipAnimations(std::string_view animName) {
    float longest = 0;
    for (const Ref<ClipAnimation> animation : m_Animations) {
        if (ClipAnimation::State* state = animation ? animation->FindState(animName) : nullptr) {
            state->time = 0;
            longest = std::max(longest, state->length());
            animation->Play(animName);
        }
    }
    if (longest > 0) {
        // Lengths of 0.5 and 1.2 share one timer of 1.2. The weak pointer lets the group go while
        // the timer still runs.
        m_AnimationTimer = TimerManager::Instance().AddTimer(longest, 1, [weak = weak_from_this()](TimerHandle) {
            if (const auto self = weak.lock()) {
                // `CheckComplete` waits for as long as this handle is valid, so it has to go
                // first.
                self->m_AnimationTimer.Dispose();
                self->CheckComplete();
            }
        });
    }
}

void AnimationGroup::PlayUIAnimations(std::string_view animName) {
    for (size_t i = 0; i < m_UIAnimations.size(); ++i) {
        const Ref<UIAnimation> animation = m_UIAnimations[i];
        if (animation && animation->Play(animName)) {
            ++m_PlayingUIAnimCount;
            animation->onCompeleted = [weak = weak_from_this()] {
                if (const auto self = weak.lock()) {
                    ++self->m_PlayEndUIAnimCount;
                    self->CheckComplete();
                }
            };
        }
    }
}

void AnimationGroup::CheckComplete() {
    if (!m_AnimPlaying || m_AnimationTimer.IsVaild() || m_PlayEndUIAnimCount < m_PlayingUIAnimCount) {
        return;
    }
    // Clears the counts and callbacks first, so that `onCompeleted` may call `Play` again on this
    // group.
    Stop();
    CallIfSet(onCompeleted);
}

bool AnimationGroup::HasAnim(std::string_view animName) const {
    return std::ranges::any_of(
        m_Animations, [&](Ref<ClipAnimation> animation) { return animation && animation->FindState(animName); });
}

void AnimationGroup::Stop() {
    m_AnimPlaying = false;
    m_PlayingUIAnimCount = 0;
    m_PlayEndUIAnimCount = 0;
    m_AnimationTimer.Dispose();
    for (const Ref<ClipAnimation> animation : m_Animations) {
        if (animation) {
            animation->Stop();
        }
    }
    for (size_t i = 0; i < m_UIAnimations.size(); ++i) {
        if (const Ref<UIAnimation> animation = m_UIAnimations[i]) {
            // Cleared before the stop, because a `UIAnimation` with `CompleteWhenKill` may
            // complete inside `Stop` and report to the group.
            animation->onCompeleted = nullptr;
            animation->Stop();
        }
    }
}

void AnimationGroup::Release() {
    Stop();
    onCompeleted = nullptr;
    m_Animations.clear();
    m_UIAnimations.clear();
    ObjectPool<AnimationGroup>::Recycle(*this);
}

} // namespace orrin
