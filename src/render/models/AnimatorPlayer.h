#pragma once

#include <map>
#include <string>

#include "engine/scene/Asset.h"
#include "render/models/IAnimPlayer.h"

namespace orrin::engine {
class AnimationClip;
class Animator;
class AnimatorController;
} // namespace orrin::engine

namespace orrin {

class SkeletonAnimCtrl;

/// A pooled player over an animator or a skeleton controller. Those advance by themselves, loop as their clips say and
/// report no events.
class AnimatorPlayer final : public IAnimPlayer, public std::enable_shared_from_this<AnimatorPlayer> {
public:
    static std::shared_ptr<AnimatorPlayer> Create(Ref<Animator> animator);
    /// It knows no clip lengths, and has no speed.
    static std::shared_ptr<AnimatorPlayer> Create(Ref<SkeletonAnimCtrl> skeletonAnimCtrl);
    /// Leaves the animator running at speed 1. Repeating it does nothing.
    void Release();

    /// Unless paused, the state played last starts again.
    void SetupAnimatorController(const AssetRef<AnimatorController>& controller);

    Ref<SceneObject> owner() const override;
    bool Readly() const override { return m_Animator || m_SkeletonAnimCtrl; }
    float GetClipLength(std::string_view animName) override;
    void Play(std::string_view animName, float normlizeTime, bool isLooping) override;
    void SetSpeed(float speed) override;
    void AnimUpdate(float /*deltaTime*/) override {}
    void BindAnimEventCallBack(IAnimatioEventCallBack* /*callback*/) override {}
    void Pause() override;
    void Continue() override;

private:
    static std::shared_ptr<AnimatorPlayer> Take(Ref<Animator> animator, Ref<SkeletonAnimCtrl> skeletonAnimCtrl);

    void AddClips();

    Ref<Animator> m_Animator;
    Ref<SkeletonAnimCtrl> m_SkeletonAnimCtrl;
    bool m_IsInUse = false;
    bool m_Paused = false;
    int32_t m_LastPlayFrame = -1;
    std::string m_AnimName;
    std::map<std::string, AssetRef<AnimationClip>, std::less<>> m_TotalClip;
};

} // namespace orrin
