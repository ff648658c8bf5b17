/*
 * Shows a cached city layer through a map camera, and lets one button go back and forth between it
 * and the world map. Which one is up is asked of the world controller, not stored: while that is
 * m_Town, Travel leaves, otherwise it enters.
 */
#include "places/City.h"

#include "places/WorldMap.h"
#include "world/GameWorldManager.h"

namespace orrin::sample {

City::City() {
    GameWorldManager::Instance().SetCacheEnable("City", true);
    GameWorldManager::Instance().PresetBuildInfo("City", m_Layer, [this] { Enter(); });
    UIPlaceForm::Instance().AddAction("City_Build", [this] { m_Town->ToggleHall(); });
    UIPlaceForm::Instance().AddAction("City_Travel", [this] { Travel(); });
}

City::~City() {
    GameWorldManager::Instance().SwitchWorldLayer({}, {}, nullptr);
    GameWorldManager::Instance().SetCacheEnable("City", false);
}

void City::Enter() {
    GameWorldManager::Instance().SwitchWorldLayer("City", m_Layer, m_Town);
    m_Camera.Show({.target = {80, 0, 81}, .range = 12, .distance = 46, .maxDistance = 70});
}

void City::Travel() {
    if (GameWorldManager::Instance().WorldController() == m_Town) {
        WorldMap::Enter(m_Camera);
    } else {
        Enter();
    }
}

} // namespace orrin::sample
