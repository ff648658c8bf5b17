#pragma once

#include "core/assets/AssetHandler.h"
#include "engine/math/Vector.h"
#include "world/IGameWorldController.h"
#include "world/decorations/WorldDecorationHandle.h"

namespace orrin {
class GameObjectNavMeshObstacle;
class GameSceneTransform;
class IRenderObject;
class MeshRenderMapArtPrefabAsset;
class ModelObject;
} // namespace orrin

namespace orrin::sample {

/// The controller of the city's layer. While its one cell is active it has a green, a villager who crosses that, and
/// perhaps a hall in his way.
class Town final : public IGameWorldController {
public:
    void Update();
    void ToggleHall();

private:
    bool NeedLoadNavgation(const std::string&) override { return true; }
    void OnSceneActive(GameScene& scene) override;
    void OnSceneInactive(GameScene& scene) override;

    void BuildHall();
    void ClearHall();

    std::shared_ptr<GameSceneTransform> m_Middle;
    AssetHandlerPtr<MeshRenderMapArtPrefabAsset> m_GreenAsset;
    std::shared_ptr<IRenderObject> m_Green;

    std::shared_ptr<GameSceneTransform> m_Villager;
    std::shared_ptr<ModelObject> m_VillagerModel;
    /// Relative to the middle.
    float3 m_Errand{7.5f, 0, -0.5f};
    std::vector<float3> m_Path;

    bool m_HasHall = false;
    std::shared_ptr<ModelObject> m_Hall;
    std::shared_ptr<GameObjectNavMeshObstacle> m_HallWalls;
    WorldDecorationObstacleHandle m_HallYard;
};

} // namespace orrin::sample
