#pragma once

#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpAnimation.h"
#include "core/schema/ScpAnimationSet.h"
#include "fx/effects/EffectHandle.h"
#include "render/models/IAnimPlayer.h"

namespace orrin {

enum class AnimPlayState { None, Waiting, Playing, EndPlay };

/// Plays animation sets on a player: it picks each animation by weight or in order, repeats it as often as its record
/// says, and keeps its effect on the player's owner. Ids without a record are ignored. Main thread only.
///
///     m_Anim.SetAnimPlayer(model->AnimPlayer(), false);
///     m_Anim.PlayAnim(k_Walk);
///     m_Anim.Update(); // every frame
///     m_Anim.Clear();  // before the model is released
///
/// The state handle may do anything to it from its callbacks.
class AnimState final : public IAnimatioEventCallBack {
public:
    /// Lets go of the effect, the player and the handle. Position offsets stay on or off.
    void Clear();

    /// Held weakly. It hears the clips' events too if it is an `IAnimatioEventCallBack`.
    void BindAnimStateHandle(IAnimStateHandle* handle) { m_AnimStateHandle = handle; }
    /// The player joins the current animation where that has got to. With `enablePositionOffset` each animation moves
    /// the player's owner to its `LocalPosOffset`.
    void SetAnimPlayer(std::shared_ptr<IAnimPlayer> player, bool enablePositionOffset);

    /// Nothing happens for the queued set. The current one is not restarted, but speed, pause, queue and the choice of
    /// animation begin anew. Throws for a set that has no animation to pick.
    void PlayAnim(uint32_t setId);
    /// To play when the current animation ends; 0 for none.
    void QueueAnim(uint32_t setId) { m_QueueingAnimSetID = setId; }
    /// Plays the set, and pauses it at that time.
    void SetAnimPose(uint32_t setId, float normalizeTime);

    void SetSpeed(float speed);
    void Pause();
    void Continue();
    void Update();

    void OnAnimEvent(int32_t flag) override;

    AnimPlayState state() const { return m_State; }
    bool isPlayEnd() const { return m_LoopCount > 0 && m_AnimNormalizeTime > static_cast<float>(m_LoopCount); }

private:
    static constexpr int32_t k_NewSet = -1;
    static constexpr int32_t k_Endless = 0;

    void RefreshAnim();
    void RandomAnim();
    void SequeAnim();
    void RefreshAnimIndex();
    void CheckStart();
    void Advance();
    void EndAnim();

    bool isPlayerReady() const { return m_Player && m_Player->Readly(); }
    /// Answers false when one of the clip's events has destroyed this state or taken its player away.
    bool PlayClip(float normalizeTime, bool isLooping);
    /// What goes with a clip that has been started: offset, effect and pause.
    void DressOwner();
    void SetAnimEffect(uint32_t effectId);

    std::shared_ptr<IAnimPlayer> m_Player;
    SchemaData<ScpAnimationSet> m_CurAnimSet;
    SchemaData<ScpAnimation> m_CurAnim;
    /// 0 for an unweighted set.
    uint32_t m_TotalAnimWeight = 0;
    int32_t m_LoopCount = k_Endless;
    int32_t m_LastAnimIndex = 0;
    float m_AnimLength = 0;
    /// In clip lengths, over all loops.
    float m_AnimNormalizeTime = 0;
    /// 0 for a pose.
    float m_AnimStartTime = 0;
    bool m_Paused = false;
    AnimPlayState m_State = AnimPlayState::None;
    float m_AnimSpeed = 1;
    WeakPointer<IAnimStateHandle> m_AnimStateHandle;
    uint32_t m_QueueingAnimSetID = 0;
    uint32_t m_AnimEffectId = 0;
    EffectHandle m_AnimEffect;
    bool m_EnablePositionOffset = false;
};

} // namespace orrin
