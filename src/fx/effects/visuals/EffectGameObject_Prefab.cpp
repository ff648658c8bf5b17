/*
 * Instantiates the asset named by the record's key under the effect root; with an empty key no
 * load starts and `AssetLoadDone` is not reached.
 */
#include "fx/effects/visuals/EffectGameObject_Prefab.h"

#include "core/assets/AssetManager.h"
#include "fx/effects/EffectComponentContainer.h"

namespace orrin {

void EffectGameObject_Prefab::BeginLoadAsset() {
    if (m_Schema.aasKey.empty()) {
        return;
    }
    const auto onLoaded = [this](const InstanceHandlerPtr& handler) {
        // Stored before `AssetLoadDone`, which reads it through `effectComponentContainer` to pass
        // on the colour and the simulation time gathered so far.
        m_EffectComponentContainer = EffectComponentContainer::Get(handler->mAsset());
        AssetLoadDone(handler->mAsset());
    };
    m_AssetHandle = AssetManager::Instance().Instantiate(m_Schema.aasKey, AssetType::Effect, onLoaded,
                                                         InstantiationMode::Queue, GetEffectRoot());
}

void EffectGameObject_Prefab::OnRelease() {
    m_EffectComponentContainer = nullptr;
    ReleaseHandler(m_AssetHandle);
    ObjectPool<EffectGameObject_Prefab>::Recycle(*this);
}

} // namespace orrin
