#pragma once

#include <string>

#include "render/models/IAnimPlayer.h"

namespace orrin {

/// Stands in for the player of an object that may not have one yet. It records what is asked of it, passes that on, and
/// replays it on each player that it is bound to. It is a member of that object.
class AnimPlayerHandle final : public IAnimPlayer, NonCopyable {
public:
    explicit AnimPlayerHandle(const IAnimObject& animObject) : m_AnimObject(animObject) {}

    /// Binds the object's player if none is bound. Every request does this first.
    void SetUsing();
    /// Null unbinds.
    void InitAnimPlayer(std::shared_ptr<IAnimPlayer> player);
    /// Forgets the player and every request.
    void Clear();

    Ref<SceneObject> owner() const override { return m_RealAnimPlayer ? m_RealAnimPlayer->owner() : nullptr; }
    bool Readly() const override { return m_RealAnimPlayer && m_RealAnimPlayer->Readly(); }
    float GetClipLength(std::string_view animName) override;
    void Play(std::string_view animName, float normlizeTime, bool isLooping) override;
    void SetSpeed(float speed) override;
    void AnimUpdate(float deltaTime) override;
    void BindAnimEventCallBack(IAnimatioEventCallBack* callback) override;
    void Pause() override;
    void Continue() override;

    /// Whether anything has been asked of it since `Clear`.
    bool IsUsing = false;

private:
    template <class Method, class... Args>
    void Forward(Method method, Args... args) const;

    WeakPointer<IAnimatioEventCallBack> m_AnimationEventCallBack;
    bool m_AnimPaused = false;
    std::string m_AnimName;
    float m_AnimNormalizeTime = 0;
    bool m_AnimLoop = false;
    float m_AnimSpeed = 1;
    std::shared_ptr<IAnimPlayer> m_RealAnimPlayer;
    const IAnimObject& m_AnimObject;
};

} // namespace orrin
