/*
 * Ties an `AtmospherePlayer` to a component's life: the first enabling with data creates it,
 * disabling pauses it, and destruction releases it. The player survives being disabled, so its
 * actors are kept for the next enabling.
 */
#include "world/atmosphere/AtmospherePlayerMono.h"

#include "core/containers/PooledOwners.h"
#include "engine/gfx/pipeline/DebugDraw.h"
#include "engine/scene/types/Describe.h"
#include "world/atmosphere/AtmospherePlayer.h"
#include "world/atmosphere/AtmospherePlayerData.h"

namespace orrin {

void AtmospherePlayerMono::Describe(TypeBuilder<AtmospherePlayerMono>& type) {
    type.Field("playerData", &AtmospherePlayerMono::playerData).Field("stateName", &AtmospherePlayerMono::stateName);
}

void AtmospherePlayerMono::ChangeState(std::string_view state) {
    if (state == stateName) {
        return;
    }
    // Stored even without a player, as `OnEnabled` creates one with this name.
    stateName = state;
    if (m_player) {
        m_player->ChangeState(stateName);
    }
}

void AtmospherePlayerMono::OnDrawGizmosSelected() const {
    constexpr Color k_Green{0, 1, 0};
    if (playerData) {
        DebugDraw::SetColor(k_Green);
        DebugDraw::DrawWireSphere(transform()->LocalToWorld(playerData->center), playerData->radius);
    }
}

void AtmospherePlayerMono::OnEnabled() {
    if (!playerData) {
        return;
    }
    if (m_player) {
        // Also ends the pause set by `OnDisabled`, even when the name hasn't changed.
        m_player->ChangeState(stateName);
    } else {
        m_player = AtmospherePlayer::Create(transform(), playerData, stateName);
    }
}

void AtmospherePlayerMono::OnDisabled() {
    if (m_player) {
        m_player->Pause();
    }
}

void AtmospherePlayerMono::OnDestroying() {
    ReleaseAndClear(m_player);
}

} // namespace orrin
