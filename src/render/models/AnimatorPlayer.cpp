/*
 * Plays named clips on either an animator or a skeleton controller, whichever the pooled player
 * was taken with. Take binds the target, clears the paused flag and lists the clips of the
 * animator's controller; Release undoes this and recycles the player. Play goes through Continue
 * first, so a new clip ends a pause. Speed, pausing and clip lengths work on an animator alone;
 * with a skeleton controller those calls change nothing on it.
 */
#include "render/models/AnimatorPlayer.h"

#include "core/app/OrrinTime.h"
#include "core/containers/ObjectPool.h"
#include "engine/anim/Animator.h"
#include "ui/animation/SkeletonAnimCtrl.h"

namespace orrin {

std::shared_ptr<AnimatorPlayer> AnimatorPlayer::Create(Ref<Animator> animator) {
    return Take(animator, nullptr);
}

std::shared_ptr<AnimatorPlayer> AnimatorPlayer::Create(Ref<SkeletonAnimCtrl> skeletonAnimCtrl) {
    return Take(nullptr, skeletonAnimCtrl);
}

std::shared_ptr<AnimatorPlayer> AnimatorPlayer::Take(Ref<Animator> animator, Ref<SkeletonAnimCtrl> skeletonAnimCtrl) {
    auto player = ObjectPool<AnimatorPlayer>::Get();
    player->m_Animator = animator;
    player->m_SkeletonAnimCtrl = skeletonAnimCtrl;
    player->m_IsInUse = true;
    player->m_Paused = false;
    player->AddClips();
    return player;
}

void AnimatorPlayer::Release() {
    if (!std::exchange(m_IsInUse, false)) {
        return;
    }
    // Both calls reach the animator through m_Animator, so they must come before it is emptied
    // below.
    SetSpeed(1);
    Continue();
    m_TotalClip.clear();
    m_AnimName.clear();
    m_Animator = nullptr;
    m_SkeletonAnimCtrl = nullptr;
    ObjectPool<AnimatorPlayer>::Recycle(*this);
}

void AnimatorPlayer::SetupAnimatorController(const AssetRef<AnimatorController>& controller) {
    if (!m_Animator) {
        return;
    }
    m_Animator->SetController(controller);
    // While paused, the animator stays disabled and nothing is played here.
    if (!m_Paused) {
        m_Animator->SetEnabled(static_cast<bool>(controller));
        if (!m_AnimName.empty()) {
            m_Animator->Play(m_AnimName);
        }
    }
    AddClips();
}

Ref<SceneObject> AnimatorPlayer::owner() const {
    if (m_Animator) {
        return m_Animator->sceneObject();
    }
    return m_SkeletonAnimCtrl ? m_SkeletonAnimCtrl->sceneObject() : nullptr;
}

float AnimatorPlayer::GetClipLength(std::string_view animName) {
    const auto found = m_TotalClip.find(animName);
    return found != m_TotalClip.end() && found->second ? found->second->length() : 0;
}

void AnimatorPlayer::Play(std::string_view animName, float normlizeTime, bool /*isLooping*/) {
    Continue();
    m_AnimName = animName;
    // Remembered so that Pause can tell whether the state was started in this same frame.
    m_LastPlayFrame = OrrinTime::frameCount;
    if (m_Animator) {
        m_Animator->Play(m_AnimName, normlizeTime);
    } else if (m_SkeletonAnimCtrl) {
        m_SkeletonAnimCtrl->Play(m_AnimName);
    }
}

void AnimatorPlayer::SetSpeed(float speed) {
    if (m_Animator) {
        m_Animator->speed = speed;
    }
}

void AnimatorPlayer::Pause() {
    if (std::exchange(m_Paused, true) || !m_Animator) {
        return;
    }
    // Otherwise it would freeze in the pose of the state before.
    if (m_LastPlayFrame == OrrinTime::frameCount) {
        m_Animator->Advance(0);
    }
    m_Animator->SetEnabled(false);
}

void AnimatorPlayer::Continue() {
    // The exchange comes first, so the flag is cleared even without an animator, and the animator
    // is enabled only when a pause really ends.
    if (std::exchange(m_Paused, false) && m_Animator) {
        m_Animator->SetEnabled(true);
    }
}

void AnimatorPlayer::AddClips() {
    if (m_Animator && m_Animator->controller()) {
        for (const AssetRef<AnimationClip>& clip : m_Animator->controller()->clips()) {
            // A clip whose name is already listed replaces the older entry; names from earlier
            // controllers stay until Release.
            m_TotalClip[clip->name()] = clip;
        }
    }
}

} // namespace orrin
