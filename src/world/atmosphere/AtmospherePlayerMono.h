#pragma once

#include <memory>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace orrin {

class AtmospherePlayer;
class AtmospherePlayerData;

/// Plays a group of ambient actors under its own object, while it is enabled.
class AtmospherePlayerMono final : public Component {
public:
    static void Describe(TypeBuilder<AtmospherePlayerMono>& type);

    void ChangeState(std::string_view state);
    void OnDrawGizmosSelected() const;

    AssetRef<AtmospherePlayerData> playerData;
    std::string stateName;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override;

    std::shared_ptr<AtmospherePlayer> m_player;
};

} // namespace orrin
