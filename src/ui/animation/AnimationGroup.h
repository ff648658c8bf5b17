#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/timers/TimerHandle.h"
#include "engine/scene/Ref.h"

namespace orrin {

namespace engine {
class ClipAnimation;
}

class UIAnimation;

/// Plays the clips of one name on several animations, and reports once when the longest has ended. A looping
/// `UIAnimation` without end counts as over after one pass. Missing and destroyed members are passed over.
class AnimationGroup : public std::enable_shared_from_this<AnimationGroup> {
public:
    static std::shared_ptr<AnimationGroup> Create();

    void AddAnimation(Ref<UIAnimation> animation) { m_UIAnimations.push_back(animation); }
    void AddAnimation(Ref<ClipAnimation> animation) { m_Animations.push_back(animation); }

    /// Stops what is playing first. With no clip of that name it completes before it returns.
    void Play(std::string_view animName);
    /// Looks only at the `ClipAnimation`s.
    bool HasAnim(std::string_view animName) const;
    /// Without completing.
    void Stop();
    /// The group goes back to its pool.
    void Release();

    std::function<void()> onCompeleted;

private:
    void PlayClipAnimations(std::string_view animName);
    void PlayUIAnimations(std::string_view animName);
    void CheckComplete();

    bool m_AnimPlaying = false;
    TimerHandle m_AnimationTimer;
    int m_PlayingUIAnimCount = 0;
    int m_PlayEndUIAnimCount = 0;
    std::vector<Ref<ClipAnimation>> m_Animations;
    std::vector<Ref<UIAnimation>> m_UIAnimations;
};

} // namespace orrin
