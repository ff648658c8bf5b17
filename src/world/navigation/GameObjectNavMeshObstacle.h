#pragma once

#include "core/objects/GameObjectBase.h"
#include "world/navigation/NavgationObstacle.h"

namespace orrin {

/// A pooled box that carves the navigation meshes, turned with its object.
class GameObjectNavMeshObstacle final : public GameObjectBase {
public:
    static constexpr GameObjectType k_Type = GameObjectType::NavMeshObstacle;

    GameObjectNavMeshObstacle(Ref<Transform> root, int layer) : GameObjectBase(k_Type, root, layer) {}

    /// It carves from here on, so place it first.
    void SetSize(float3 size) {
        m_NavMeshObstacle->SetBoxSize(size);
        m_NavMeshObstacle->SetEnabled(true);
    }

private:
    void OnRelease() override { m_NavMeshObstacle->SetEnabled(false); }

    Ref<NavgationObstacle> m_NavMeshObstacle = gameObject->AddComponent<NavgationObstacle>(false);
};

} // namespace orrin
