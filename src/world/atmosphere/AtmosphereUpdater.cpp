/*
 * Hands each registered player the frame's delta time; the player itself decides whether to move.
 */
#include "world/atmosphere/AtmosphereUpdater.h"

#include "core/app/OrrinTime.h"
#include "world/atmosphere/AtmospherePlayer.h"

namespace orrin {

void AtmosphereUpdater::OnFrame() {
    for (const auto& [id, player] : m_TotalPlayer) {
        player->Update(OrrinTime::deltaTime);
    }
}

} // namespace orrin
