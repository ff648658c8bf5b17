/*
 * Loads atmosphere data by the record's key, builds a player from it under the effect root, and
 * reports the player's root object as the loaded one.
 */
#include "fx/effects/visuals/EffectGameObject_Atmosphere.h"

#include "core/assets/AssetManager.h"
#include "core/containers/PooledOwners.h"
#include "world/atmosphere/AtmospherePlayer.h"
#include "world/atmosphere/AtmospherePlayerData.h"

namespace orrin {

void EffectGameObject_Atmosphere::BeginLoadAsset() {
    const auto onLoaded = [this](const AssetHandlerPtr<AtmospherePlayerData>& handler) {
        if (handler && handler->mAsset()) {
            m_AtmospherePlayer = AtmospherePlayer::Create(GetEffectRoot(), handler->mAsset());
            AssetLoadDone(m_AtmospherePlayer->Root->gameObject);
        }
    };
    if (!m_Schema.aasKey.empty()) {
        m_AssetHandle =
            AssetManager::Instance().LoadAsset<AtmospherePlayerData>(m_Schema.aasKey, AssetType::Effect, onLoaded);
    }
}

void EffectGameObject_Atmosphere::OnRelease() {
    // The player goes before the handle of the data it was made from. Recycling is last, since it
    // gives this object up for reuse.
    ReleaseAndClear(m_AtmospherePlayer);
    ReleaseHandler(m_AssetHandle);
    ObjectPool<EffectGameObject_Atmosphere>::Recycle(*this);
}

} // namespace orrin
