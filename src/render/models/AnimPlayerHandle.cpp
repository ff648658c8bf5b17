/*
 * Keeps the latest animation requests of an object and carries them over to whichever player it
 * has. A request first goes through `SetUsing`, which tries to bind a player, then is recorded and
 * forwarded. `InitAnimPlayer` replays the record on a newly bound player. `Forward` does nothing
 * while no player is bound, so requests made early are only stored.
 */
#include "render/models/AnimPlayerHandle.h"

namespace orrin {

// A clip's event may release the object, so nothing counts on the player after a call to it. The player itself outlives
// the call: its pool keeps it until the end of the frame at least.
template <class Method, class... Args>
void AnimPlayerHandle::Forward(Method method, Args... args) const {
    if (m_RealAnimPlayer) {
        (*m_RealAnimPlayer.*method)(args...);
    }
}

void AnimPlayerHandle::SetUsing() {
    IsUsing = true;
    if (!m_RealAnimPlayer) {
        // If the object has no player yet, null equals what is already bound and `InitAnimPlayer`
        // returns at once; the next request tries again.
        InitAnimPlayer(m_AnimObject.animPlayer());
    }
}

void AnimPlayerHandle::InitAnimPlayer(std::shared_ptr<IAnimPlayer> player) {
    // Binding the same player again must not restart its clip.
    if (player == m_RealAnimPlayer) {
        return;
    }
    m_RealAnimPlayer = std::move(player);
    if (!m_AnimName.empty()) {
        // The replay starts at the time once given to `Play`, which does not move on with
        // `AnimUpdate`.
        Forward(&IAnimPlayer::Play, std::string_view(m_AnimName), m_AnimNormalizeTime, m_AnimLoop);
    }
    Forward(&IAnimPlayer::SetSpeed, m_AnimSpeed);
    if (m_AnimPaused) {
        Forward(&IAnimPlayer::Pause);
    }
    Forward(&IAnimPlayer::BindAnimEventCallBack, m_AnimationEventCallBack.get());
}

void AnimPlayerHandle::Clear() {
    IsUsing = false;
    m_AnimationEventCallBack = nullptr;
    m_AnimPaused = false;
    m_AnimName.clear();
    m_AnimNormalizeTime = 0;
    m_AnimLoop = false;
    m_AnimSpeed = 1;
    m_RealAnimPlayer = nullptr;
}

float AnimPlayerHandle::GetClipLength(std::string_view animName) {
    SetUsing();
    return m_RealAnimPlayer ? m_RealAnimPlayer->GetClipLength(animName) : 0;
}

void AnimPlayerHandle::Play(std::string_view animName, float normlizeTime, bool isLooping) {
    SetUsing();
    m_AnimName = animName;
    m_AnimNormalizeTime = normlizeTime;
    m_AnimLoop = isLooping;
    // Playing ends a recorded pause, so a player bound later will run too.
    m_AnimPaused = false;
    Forward(&IAnimPlayer::Play, animName, normlizeTime, isLooping);
}

void AnimPlayerHandle::SetSpeed(float speed) {
    SetUsing();
    m_AnimSpeed = speed;
    Forward(&IAnimPlayer::SetSpeed, speed);
}

void AnimPlayerHandle::AnimUpdate(float deltaTime) {
    SetUsing();
    Forward(&IAnimPlayer::AnimUpdate, deltaTime);
}

void AnimPlayerHandle::BindAnimEventCallBack(IAnimatioEventCallBack* callback) {
    SetUsing();
    m_AnimationEventCallBack = callback;
    Forward(&IAnimPlayer::BindAnimEventCallBack, callback);
}

void AnimPlayerHandle::Pause() {
    SetUsing();
    m_AnimPaused = true;
    Forward(&IAnimPlayer::Pause);
}

void AnimPlayerHandle::Continue() {
    SetUsing();
    m_AnimPaused = false;
    Forward(&IAnimPlayer::Continue);
}

} // namespace orrin
