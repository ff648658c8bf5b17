/*
 * Plays effects from one anchor and keeps a set of them, so that they can be hidden or ended
 * together. A play call settles the anchor, has `EffectManager` create the effect and wraps the
 * result in a handle. An effect that ends first takes itself out through `EffectReleased`; when
 * the player goes first, `Release` cuts the ties and empties the set. Players are pooled, so a new
 * field has to be reset in `Create` or `Release`.
 */
#include "fx/effects/EffectPlayer.h"

#include "core/containers/ObjectPool.h"
#include "fx/effects/EffectManager.h"
#include "fx/effects/EffectObjBase.h"

namespace orrin {
namespace {

constexpr float k_Endless = -1;

std::shared_ptr<EffectPlayer>& TheDefault() {
    static Immortal<std::shared_ptr<EffectPlayer>> player;
    return *player;
}

} // namespace

std::shared_ptr<EffectPlayer> EffectPlayer::Create(const EffectPlayerPointInfo& sourcePoint,
                                                   Ref<Transform> parentTransform) {
    std::shared_ptr<EffectPlayer> player = ObjectPool<EffectPlayer>::Get();
    player->m_SourcePoint = sourcePoint;
    player->DeactiveFlag = EffectObejctActiveFlag::None;
    player->EffectBindParent = parentTransform;
    return player;
}

std::shared_ptr<EffectPlayer> EffectPlayer::Default() {
    return TheDefault();
}

void EffectPlayer::SetDefault(std::shared_ptr<EffectPlayer> player) {
    // The player it replaces is not released here; `ReleaseDefaultPlayer` does that before it sets
    // null.
    TheDefault() = std::move(player);
}

void EffectPlayer::CreateDefaultPlayer() {
    SetDefault(Create(EffectPlayerPointInfo::Create(float3(0))));
}

void EffectPlayer::ReleaseDefaultPlayer() {
    if (const std::shared_ptr<EffectPlayer> player = Default()) {
        player->Release();
    }
    SetDefault(nullptr);
}

bool EffectPlayer::PlayBindEffectOneshot(uint32_t effectId, EffectHandle& handle, std::string_view bindTransform) {
    return Play(EffectType::BindEffect, effectId, handle, bindTransform);
}

bool EffectPlayer::PlayBindEffectLoop(uint32_t effectId, EffectHandle& handle, std::string_view bindTransform) {
    const bool isPlaying = PlayBindEffectOneshot(effectId, handle, bindTransform);
    // After a failed play the handle is empty and this does nothing.
    handle.SetLifeTime(k_Endless);
    return isPlaying;
}

bool EffectPlayer::PlayFlyEffect(uint32_t effectId, EffectHandle& handle, std::string_view startTransform) {
    return Play(EffectType::FlyEffect, effectId, handle, startTransform);
}

bool EffectPlayer::Play(EffectType type, uint32_t effectId, EffectHandle& handle, std::string_view bindPoint) {
    const std::shared_ptr<EffectObjBase> effect = CreateEffectObject(type, effectId, bindPoint);
    // Assigned on failure too. An effect that the handle named before plays on without it.
    handle = effect ? EffectHandle(*effect) : EffectHandle();
    return effect != nullptr;
}

std::shared_ptr<EffectObjBase> EffectPlayer::CreateEffectObject(EffectType type, uint32_t id,
                                                                std::string_view bindPoint) {
    // Brings the stored position up to date, so that the copy made below starts where the anchor
    // is now.
    m_SourcePoint.InitPosition();
    // An empty name keeps the player's own anchor, and so does any name on a fixed position, which
    // has no transform.
    const Ref<Transform> named = bindPoint.empty() ? nullptr : m_SourcePoint.GetTransform(bindPoint);
    const EffectPlayerPointInfo anchor = named ? EffectPlayerPointInfo::Create(named) : m_SourcePoint;
    std::shared_ptr<EffectObjBase> effect = EffectManager::Instance().CreateEffect(type, id, anchor, this);
    if (effect) {
        effect->idInPlayer = m_TotalEffect.Add(effect);
    }
    return effect;
}

void EffectPlayer::SetFlagEnable(EffectObejctActiveFlag flag, bool active) {
    if (!SetActiveFlag(DeactiveFlag, flag, active)) {
        return;
    }
    // Showing a fly effect can end it, and its callbacks can release this player.
    const std::shared_ptr<EffectPlayer> keptAlive = shared_from_this();
    for (const auto& [id, effect] : m_TotalEffect) {
        effect->RefreshVisible();
    }
}

void EffectPlayer::EffectReleased(EffectObjBase& effectObj) {
    std::shared_ptr<EffectObjBase> held;
    // An effect that failed to initialise arrives with an empty id. The pointer check makes sure
    // that an effect removes no entry but its own.
    if (m_TotalEffect.TryGetValue(effectObj.idInPlayer, held) && held.get() == &effectObj) {
        m_TotalEffect.Remove(std::exchange(effectObj.idInPlayer, {}));
    }
}

void EffectPlayer::Release() {
    // Keeps the player alive to the end, whatever the listeners drop, and is then handed to the
    // pool.
    std::shared_ptr<EffectPlayer> self = shared_from_this();
    EffectBindParent = nullptr;
    // Listeners run while the anchor and the effects are still in place. The signal is moved out
    // first, and the `Clear` after it removes what they added meanwhile.
    Signal<EffectPlayer&>(std::move(ReleaseCallBack)).EmitGuarded(*this);
    ReleaseCallBack.Clear();
    m_SourcePoint = {};
    DeactiveFlag = EffectObejctActiveFlag::None;
    for (const auto& [id, effect] : m_TotalEffect) {
        effect->PlayerRelease();
    }
    // `PlayerRelease` makes the effects forget this player, so they do not remove their own
    // entries.
    m_TotalEffect.Clear();
    ObjectPool<EffectPlayer>::Recycle(std::move(self));
}

} // namespace orrin
