#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "sim/crowd/ORCAObstaclesManager.h"

namespace orrin::ORCA {

class ORCAScene;

/// Put on the root of a hierarchy, it gives the obstacles below it their scene.
class ORCASceneMonoBase : public Component {
public:
    virtual std::shared_ptr<ORCA::ORCAScene> ORCAScene() const = 0;
};

/// An obstacle that joins the scene of its hierarchy's root when it starts, and leaves it when it is destroyed.
class ORCAObstacleMonoBase : public Component, public IORCAObstacle {
public:
    static void Describe(TypeBuilder<ORCAObstacleMonoBase>& type);

    int32_t flagMask() const override { return static_cast<int32_t>(1u << (typeId & 31)); }

    void OnDrawGizmosSelected() { ORCAObstaclesManager::DrawObstacleGizmos(*this); }

    int32_t typeId = 0;

private:
    void OnStart() override;
    void OnDestroying() override;

    std::weak_ptr<ORCAScene> m_ORCAScene;
};

} // namespace orrin::ORCA
