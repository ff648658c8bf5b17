#pragma once

#include "core/containers/HeapNonSequenceSet.h"
#include "fx/effects/EffectEnums.h"
#include "fx/effects/EffectHandle.h"

namespace orrin {

/// The source of one owner's effects: it plays them at its anchor, hides them together and ends them when it is
/// released. Main thread only.
///
///     m_Effects = EffectPlayer::Create(EffectPlayerPointInfo::Create(model.get()));
///     EffectHandle arrow;
///     if (m_Effects->PlayFlyEffect(k_Arrow, arrow, "Hand")) {
///         arrow.SetTargetPoint(EffectPlayerPointInfo::Create(enemy));
///     }
///     std::exchange(m_Effects, nullptr)->Release();
class EffectPlayer : public std::enable_shared_from_this<EffectPlayer> {
public:
    static std::shared_ptr<EffectPlayer> Create(const EffectPlayerPointInfo& sourcePoint,
                                                Ref<Transform> parentTransform = nullptr);

    /// At the world's origin. Null unless `EffectManager` is created.
    static std::shared_ptr<EffectPlayer> Default();
    static void SetDefault(std::shared_ptr<EffectPlayer> player);
    static void CreateDefaultPlayer();
    static void ReleaseDefaultPlayer();

    /// These start at the named bind point of the player's anchor. For an unknown id: false and the empty handle.
    bool PlayBindEffectOneshot(uint32_t effectId, EffectHandle& handle, std::string_view bindTransform = {});
    bool PlayBindEffectLoop(uint32_t effectId, EffectHandle& handle, std::string_view bindTransform = {});
    /// The effect ends with an error unless it gets a target within a second.
    bool PlayFlyEffect(uint32_t effectId, EffectHandle& handle, std::string_view startTransform = {});
    /// Null for an unknown id. The effect is initialised, and first shown, before it joins this player.
    std::shared_ptr<EffectObjBase> CreateEffectObject(EffectType type, uint32_t id, std::string_view bindPoint);

    void SetActive(bool active) { SetFlagEnable(EffectObejctActiveFlag::ActivePlayer, active); }
    /// True means in view.
    void SetCullEnable(bool enable) { SetFlagEnable(EffectObejctActiveFlag::CullState, enable); }
    /// `active` takes the reason away. Only a change makes the effects look again, and that may end some of them.
    void SetFlagEnable(EffectObejctActiveFlag flag, bool active);

    EffectPlayerPointInfo sourcePoint() const { return m_SourcePoint; }
    void GetEffectPosition(std::string_view bindPointName, float3& pos) {
        pos = m_SourcePoint.GetPosition(bindPointName);
    }

    /// For an effect that is ending.
    void EffectReleased(EffectObjBase& effectObj);

    /// Ends its effects at once, but for fly effects that have a target. It goes to the next caller, so drop the
    /// pointer.
    void Release();

    /// Emitted once, as the release begins. What a listener throws is logged.
    Signal<EffectPlayer&> ReleaseCallBack;
    /// Of its bind effects' visuals; they get world positions as local ones. None means the shared root.
    Ref<Transform> EffectBindParent;
    EffectObejctActiveFlag DeactiveFlag = EffectObejctActiveFlag::None;

private:
    static constexpr int32_t k_InitialCapacity = 10;

    bool Play(EffectType type, uint32_t effectId, EffectHandle& handle, std::string_view bindPoint);

    EffectPlayerPointInfo m_SourcePoint;
    HeapNonSequenceSet<std::shared_ptr<EffectObjBase>> m_TotalEffect{k_InitialCapacity};
};

} // namespace orrin
