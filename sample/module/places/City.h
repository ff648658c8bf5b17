#pragma once

#include "forms/UIPlaceForm.h"
#include "places/MapCamera.h"
#include "places/Town.h"
#include "world/GameWorldBuildInfo.h"

namespace orrin::sample {

/// A layer of one cell, which is loaded ahead and stays cached during a trip to the map.
class City final : public Place {
public:
    City();
    ~City() override;

    void Update() override { m_Town->Update(); }

private:
    void Enter();
    void Travel();

    /// A cached layer is recognised by these very arrays.
    const GameWorldBuildInfo m_Layer{
        .TotalSceneCount = {1, 1}, .singleSceneSize = {160, 160}, .sceneAssetName = {"City"}, .sceneLayout = {{0}}};
    MapCamera m_Camera;
    std::shared_ptr<Town> m_Town = std::make_shared<Town>();
};

} // namespace orrin::sample
