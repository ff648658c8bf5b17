/*
 * Ties an obstacle component to the crowd scene found at the root of its hierarchy, from its start
 * to its destruction.
 */
#include "sim/crowd/ORCAObstacleMonoBase.h"

#include "core/logging/LOG.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"
#include "sim/crowd/ORCAScene.h"

namespace orrin::ORCA {

void ORCAObstacleMonoBase::Describe(TypeBuilder<ORCAObstacleMonoBase>& type) {
    type.Field("typeId", &ORCAObstacleMonoBase::typeId);
}

void ORCAObstacleMonoBase::OnStart() {
    const Ref<Transform> root = transform()->root();
    const Ref<ORCASceneMonoBase> owner = root->GetComponent<ORCASceneMonoBase>();
    const std::shared_ptr<ORCAScene> scene = owner ? owner->ORCAScene() : nullptr;
    if (!scene) {
        LOG::ERROR("ORCAScene未赋值,排查根节点" + root->name() + "是否继承ORCASceneMonoBase");
        return;
    }
    // Held weakly, so the component does not keep the scene alive. If no scene was found, or it
    // has gone since, `OnDestroying` gets null from the lock and does nothing.
    m_ORCAScene = scene;
    scene->ObstaclesManager.AddObstacle(this);
}

void ORCAObstacleMonoBase::OnDestroying() {
    if (const std::shared_ptr<ORCAScene> scene = m_ORCAScene.lock()) {
        scene->ObstaclesManager.RemoveObstacle(this);
    }
}

} // namespace orrin::ORCA
