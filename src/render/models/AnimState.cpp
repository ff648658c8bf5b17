/*
 * Runs an animation set clip by clip on a player that may arrive late, become ready later or be
 * replaced. `PlayAnim` loads the set, `RefreshAnim` picks an entry at random or in order, and
 * `CheckStart` plays it or waits for the player. `Update` then moves the time on until the drawn
 * loop count is used up, when `EndAnim` turns to the queued set or the next pick. Playing or
 * updating a clip can raise events that clear or destroy this state, so the code checks itself
 * through a weak pointer after such calls.
 */
#include "render/models/AnimState.h"

#include <numeric>

#include "core/app/OrrinTime.h"
#include "engine/scene/SceneObject.h"
#include "fx/effects/EffectPlayer.h"
#include "render/WeightedDraw.h"

namespace orrin {
namespace {

constexpr uint32_t k_RandomPlayMode = 0;

Random& Generator() {
    static Random random(Random::ClockSeed());
    return random;
}

// A 0 at either bound gives `k_Endless`. Bounds 2 and 4 leave three choices, so the draw adds 0 to
// 2 and gives 2, 3 or 4. If the maximum is below the minimum, the minimum is used. The sum is done
// in 64 bits so that wide bounds cannot overflow.
int32_t DrawLoopCount(const ScpAnimation& anim) {
    if (anim.LoopCountMin == 0 || anim.LoopCountMax == 0) {
        return 0;
    }
    const int64_t choices = int64_t{anim.LoopCountMax} - anim.LoopCountMin + 1;
    return choices > 1 ? static_cast<int32_t>(anim.LoopCountMin + int64_t{DrawBelow(Generator(), choices)})
                       : anim.LoopCountMin;
}

float DrawStartTime(const ScpAnimation& anim) {
    const ReadOnlyArray<float>& range = anim.StartTimeOffset;
    return range.Length() == 2 ? Random::Shared().NextFloat(range[0], range[1]) : 0;
}

} // namespace

void AnimState::Clear() {
    SetAnimEffect(0);
    m_Player = nullptr;
    m_AnimStateHandle = nullptr;
    m_CurAnimSet = {};
    m_CurAnim = {};
    m_TotalAnimWeight = 0;
    m_LoopCount = k_Endless;
    m_LastAnimIndex = 0;
    // `Advance` takes a length of 0 after the player's update as the sign that an event has
    // cleared the state.
    m_AnimLength = 0;
    m_AnimNormalizeTime = 0;
    m_AnimStartTime = 0;
    m_Paused = false;
    m_State = AnimPlayState::None;
    m_AnimSpeed = 1;
    m_QueueingAnimSetID = 0;
}

void AnimState::SetAnimPlayer(std::shared_ptr<IAnimPlayer> player, bool enablePositionOffset) {
    m_EnablePositionOffset = enablePositionOffset;
    if (m_Player) {
        m_Player->BindAnimEventCallBack(nullptr);
    }
    m_Player = std::move(player);
    if (m_Player) {
        m_Player->BindAnimEventCallBack(this);
    }
    // With no current animation the player is just kept, and a later `PlayAnim` starts on it.
    if (!m_CurAnim.IsVaild) {
        return;
    }
    if (!isPlayerReady()) {
        m_State = AnimPlayState::Waiting;
        return;
    }

    m_State = AnimPlayState::Playing;
    m_AnimLength = m_Player->GetClipLength(m_CurAnim.Value.Name);
    // Time that passed without a player counts as played. A clip of length 2 begun at time 10 and
    // joined at 13 is at 1.5. A nonzero time is left alone, since it holds real progress, a drawn
    // offset or a pose.
    if (m_AnimNormalizeTime == 0 && m_AnimStartTime > 0 && m_AnimLength > 0) {
        m_AnimNormalizeTime = (OrrinTime::time - m_AnimStartTime) / m_AnimLength;
    }
    // Whole loops are dropped to find the place within the clip, so 2.25 resumes at 0.25. If the
    // loops are used up and the set does not loop, the clip is held at its end.
    const bool isRunning = m_LoopCount == k_Endless || m_AnimNormalizeTime < static_cast<float>(m_LoopCount) ||
                           m_CurAnimSet.Value.AnimLoop;
    if (PlayClip(isRunning ? m_AnimNormalizeTime - std::floor(m_AnimNormalizeTime) : 1, isRunning)) {
        m_Player->SetSpeed(m_AnimSpeed);
        DressOwner();
    }
}

void AnimState::PlayAnim(uint32_t setId) {
    if (m_QueueingAnimSetID != 0 && setId == m_QueueingAnimSetID) {
        return;
    }
    m_AnimSpeed = 1;
    m_Paused = false;
    // This comes before the test for the current set, so asking for that set again lets its clip
    // run on but makes the next pick start afresh.
    m_LastAnimIndex = k_NewSet;
    m_TotalAnimWeight = 0;
    m_QueueingAnimSetID = 0;
    if (m_CurAnimSet.IsVaild && m_CurAnimSet.Value.KEY == setId) {
        return;
    }
    const SchemaData<ScpAnimationSet>& set = SchemaBridge_UKey<ScpAnimationSet>::Instance().Get(setId);
    if (!set.IsVaild) {
        return;
    }
    m_CurAnimSet = set;
    // Weights count only when there is one for each animation; otherwise the total stays 0 and
    // `RandomAnim` draws evenly.
    if (const auto& weights = set.Value.AnimationWeight; weights.Length() == set.Value.Animation.Length()) {
        m_TotalAnimWeight = std::accumulate(weights.begin(), weights.end(), 0U);
    }
    RefreshAnim();
}

void AnimState::SetAnimPose(uint32_t setId, float normalizeTime) {
    const WeakPointer self(this);
    PlayAnim(setId);
    if (!self) {
        return;
    }
    m_AnimNormalizeTime = normalizeTime;
    // A start time of 0 stops `SetAnimPlayer` from moving the pose on by the time that has passed.
    m_AnimStartTime = 0;
    // `PlayAnim` may have started the clip at its drawn offset, so it is played again at the
    // requested time. Without a player only the pause is noted, and `DressOwner` applies it later.
    if (!m_Player || PlayClip(normalizeTime, m_LoopCount != 1)) {
        Pause();
    }
}

void AnimState::SetSpeed(float speed) {
    m_AnimSpeed = speed;
    if (m_Player) {
        m_Player->SetSpeed(speed);
    }
}

void AnimState::Pause() {
    if (!std::exchange(m_Paused, true) && m_State == AnimPlayState::Playing && m_Player) {
        m_Player->Pause();
    }
}

void AnimState::Continue() {
    if (std::exchange(m_Paused, false) && m_State == AnimPlayState::Playing && m_Player) {
        m_Player->Continue();
    }
}

void AnimState::Update() {
    if (m_State == AnimPlayState::Waiting) {
        CheckStart();
    } else if (m_State == AnimPlayState::Playing && m_Player && !m_Paused && m_AnimLength > 0) {
        Advance();
    } else if (m_State == AnimPlayState::EndPlay && m_Player && m_CurAnimSet.Value.AnimLoop) {
        m_Player->AnimUpdate(OrrinTime::deltaTime);
    }
}

void AnimState::OnAnimEvent(int32_t flag) {
    if (auto* receiver = dynamic_cast<IAnimatioEventCallBack*>(m_AnimStateHandle.get())) {
        receiver->OnAnimEvent(flag);
    }
}

void AnimState::Advance() {
    const WeakPointer self(this);
    m_Player->AnimUpdate(OrrinTime::deltaTime);
    // An event may have cleared this state.
    if (!self || m_AnimLength <= 0) {
        return;
    }
    // The length is read after the update, as an event may have changed the clip. A delta of 0.5
    // at speed 2 on a clip of length 4 adds 0.25.
    m_AnimNormalizeTime += OrrinTime::deltaTime * m_AnimSpeed / m_AnimLength;
    if (m_LoopCount > 0 && m_AnimNormalizeTime >= static_cast<float>(m_LoopCount)) {
        EndAnim();
    }
}

void AnimState::EndAnim() {
    if (m_QueueingAnimSetID != 0) {
        // The queue is emptied before the call because `PlayAnim` ignores an id that is still
        // queued.
        PlayAnim(std::exchange(m_QueueingAnimSetID, 0));
        return;
    }
    const WeakPointer self(this);
    // The next clip is started before the handle hears of the end, so what the handle asks for in
    // its callback is not overridden by this pick.
    RefreshAnim();
    if (self && m_AnimStateHandle) {
        m_AnimStateHandle->OnAnimStateEnd();
    }
}

void AnimState::RefreshAnim() {
    if (!m_CurAnimSet.IsVaild) {
        return;
    }
    if (m_CurAnimSet.Value.AnimationPlayMode == k_RandomPlayMode) {
        RandomAnim();
    } else {
        SequeAnim();
    }
}

void AnimState::RandomAnim() {
    const ScpAnimationSet& set = m_CurAnimSet.Value;
    // A random set that does not loop plays a single pick and then ends.
    if (m_LastAnimIndex != k_NewSet && !set.AnimLoop) {
        m_State = AnimPlayState::EndPlay;
        return;
    }
    const int32_t count = set.Animation.Length();
    if (count == 1) {
        m_LastAnimIndex = 0;
    } else if (m_TotalAnimWeight > 0) {
        m_LastAnimIndex =
            DrawByWeight(Generator(), m_TotalAnimWeight, count, [&](int32_t i) { return set.AnimationWeight[i]; });
    } else {
        m_LastAnimIndex = Generator().NextInt(count);
    }
    RefreshAnimIndex();
}

// From `k_NewSet`, which is -1, the next index is 0. A set of three goes 0, 1, 2, then back to 0
// if it loops or to `EndPlay` if not.
void AnimState::SequeAnim() {
    const bool hasNext = m_CurAnimSet.Value.Animation.HasIndex(m_LastAnimIndex + 1);
    if (!hasNext && !m_CurAnimSet.Value.AnimLoop) {
        m_State = AnimPlayState::EndPlay;
        return;
    }
    m_LastAnimIndex = hasNext ? m_LastAnimIndex + 1 : 0;
    RefreshAnimIndex();
}

void AnimState::RefreshAnimIndex() {
    const uint32_t key = m_CurAnimSet.Value.Animation[m_LastAnimIndex];
    if (!m_CurAnim.IsVaild || m_CurAnim.Value.KEY != key) {
        m_CurAnim = SchemaBridge_UKey<ScpAnimation>::Instance().Get(key);
    }
    if (!m_CurAnim.IsVaild) {
        SetAnimEffect(0);
        return;
    }
    m_LoopCount = DrawLoopCount(m_CurAnim.Value);
    m_AnimNormalizeTime = DrawStartTime(m_CurAnim.Value);
    // Noted even if the player is not ready, so that a player set later can work out how far the
    // animation has got.
    m_AnimStartTime = OrrinTime::time;
    CheckStart();
}

void AnimState::CheckStart() {
    if (!isPlayerReady()) {
        m_State = AnimPlayState::Waiting;
        return;
    }
    m_Player->SetSpeed(m_AnimSpeed);
    // Set before the clip is played, since an event during `Play` may change the state and that
    // change must stand.
    m_State = AnimPlayState::Playing;
    // Only a count of exactly 1 is played without looping; for higher counts the player loops and
    // `Advance` does the counting.
    if (PlayClip(m_AnimNormalizeTime, m_LoopCount != 1)) {
        m_AnimLength = m_Player->GetClipLength(m_CurAnim.Value.Name);
        DressOwner();
    }
}

bool AnimState::PlayClip(float normalizeTime, bool isLooping) {
    const WeakPointer self(this);
    m_Player->Play(m_CurAnim.Value.Name, normalizeTime, isLooping);
    // The order matters: `m_Player` may be read only once `self` shows that this object still
    // exists.
    return self && m_Player;
}

void AnimState::DressOwner() {
    if (const Ref<SceneObject> owner = m_EnablePositionOffset ? m_Player->owner() : nullptr) {
        owner->transform()->SetLocalPosition(m_CurAnim.Value.LocalPosOffset);
    }
    SetAnimEffect(m_CurAnim.Value.EffectId);
    // A pause asked for before the clip started has not reached the player yet, so it is applied
    // here.
    if (m_Paused) {
        m_Player->Pause();
    }
}

void AnimState::SetAnimEffect(uint32_t effectId) {
    const Ref<SceneObject> owner = effectId != 0 && m_Player ? m_Player->owner() : nullptr;
    // Without an owner the effect counts as 0, so the same id is tried again once a player with an
    // owner is there. An unchanged id returns early, which lets an effect run on across clips that
    // share it.
    const uint32_t wanted = owner ? effectId : 0;
    if (std::exchange(m_AnimEffectId, wanted) == wanted) {
        return;
    }
    std::exchange(m_AnimEffect, {}).Release();
    const std::shared_ptr<EffectPlayer> effects = owner ? EffectPlayer::Default() : nullptr;
    if (effects && effects->PlayBindEffectLoop(wanted, m_AnimEffect)) {
        m_AnimEffect.SetSourcePoint(owner->transform());
    }
}

} // namespace orrin
