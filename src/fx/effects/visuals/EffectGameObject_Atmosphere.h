#pragma once

#include "core/assets/AssetHandler.h"
#include "fx/effects/visuals/EffectGameObject.h"

namespace orrin {

class AtmospherePlayer;
class AtmospherePlayerData;

/// A visual that is a group of ambient actors.
class EffectGameObject_Atmosphere final : public EffectGameObject {
private:
    void BeginLoadAsset() override;
    void OnRelease() override;

    std::shared_ptr<AtmospherePlayer> m_AtmospherePlayer;
    AssetHandlerPtr<AtmospherePlayerData> m_AssetHandle;
};

} // namespace orrin
