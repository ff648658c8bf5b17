/*
 * Takes effects out of their pools, steps each live one by its state at every `Update`, and hands
 * it back once it is done. Ending an effect only changes its state; a later visit by `Update`
 * recycles it, so the object outlives the call that ended it. `CreateEffect` needs the data set
 * that `OnCreate` fetches.
 */
#include "fx/effects/EffectManager.h"

#include "core/app/OrrinTime.h"
#include "core/assets/CustomDatas.h"
#include "core/containers/ObjectPool.h"
#include "fx/effects/EffectBindObject.h"
#include "fx/effects/EffectFlyObject.h"
#include "fx/effects/EffectPlayer.h"

namespace orrin {
namespace {

std::shared_ptr<EffectObjBase> TakeFromPool(EffectType type) {
    switch (type) {
        case EffectType::BindEffect:
            return ObjectPool<EffectBindObject>::Get();
        case EffectType::FlyEffect:
            return ObjectPool<EffectFlyObject>::Get();
        default:
            return nullptr;
    }
}

// Ends the effect without a fade before it goes back to its pool. `Release` does nothing for one
// that is already `Done`.
void Discard(EffectObjBase& effect) {
    effect.Release(true);
    effect.Recycle();
}

} // namespace

void EffectManager::OnCreate() {
    m_DataSet = CustomDatas::Instance().GetCustomData<EffectDataSet>();
    EffectPlayer::CreateDefaultPlayer();
}

void EffectManager::OnRelease() {
    // From here on nothing new plays, whatever the callbacks and hooks below ask for.
    m_DataSet = nullptr;
    // The default player goes first and takes its effects along. What is left, such as a fly
    // effect still under way, is ended by the loop.
    EffectPlayer::ReleaseDefaultPlayer();
    for (const auto& [id, effect] : m_TotalEffect) {
        Discard(*effect);
    }
    m_TotalEffect.Clear();
}

void EffectManager::Update() {
    const float deltaTime = OrrinTime::deltaTime;
    for (const auto& [id, effect] : m_TotalEffect) {
        switch (effect->state()) {
            case EffectState::Playing:
                effect->Update(deltaTime);
                break;
            case EffectState::Hiding:
                effect->HideUpdate(deltaTime);
                break;
            case EffectState::Done:
                effect->Recycle();
                m_TotalEffect.Remove(id);
                break;
        }
    }
}

std::shared_ptr<EffectObjBase> EffectManager::CreateEffect(EffectType type, uint32_t configId,
                                                           const EffectPlayerPointInfo& sourcePosition,
                                                           EffectPlayer* owner) {
    std::shared_ptr<EffectObjBase> effect = configId != 0 && m_DataSet ? TakeFromPool(type) : nullptr;
    if (!effect) {
        return nullptr;
    }
    // After a failed `Init` the effect is `Playing` but not in the set, so `Update` would never
    // recycle it; that has to happen here.
    if (!effect->Init(*m_DataSet, configId, sourcePosition, owner)) {
        Discard(*effect);
        return nullptr;
    }
    m_TotalEffect.Add(effect);
    return effect;
}

} // namespace orrin
