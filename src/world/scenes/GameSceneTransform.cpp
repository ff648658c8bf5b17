/*
 * Ties a pooled transform to its cell and converts positions between the cell and the world. The
 * cell's GameSceneTransformRoot owns the transform through its set of children, while the
 * transform points back only weakly, so the two form no ownership cycle. Release undoes both
 * links.
 */
#include "world/scenes/GameSceneTransform.h"

#include "core/objects/GameObjectPool.h"
#include "world/GameWorldManager.h"
#include "world/scenes/GameScene.h"

namespace orrin {

std::shared_ptr<GameSceneTransform> GameSceneTransform::Create(GameSceneTransformRoot& root, Ref<Transform> parent) {
    const std::shared_ptr<GameScene> scene = root.Scene.shared_from_this();
    std::shared_ptr<GameSceneTransform> created = ObjectPool<GameSceneTransform>::Get();
    created->m_GameScene = scene;
    // Shares the cell's ownership but points at its member, so the weak m_Root expires together
    // with the cell.
    created->m_Root = std::shared_ptr<GameSceneTransformRoot>(scene, &root);
    created->m_SetId = root.AddChild(created);
    created->m_ObjEmpty = GameObjectPool::GetEmpty(parent, "GameSceneTransform");
    return created;
}

void GameSceneTransform::Release() {
    if (!m_ObjEmpty) {
        return;
    }
    // The set may hold the last other pointer, so this one keeps the object alive from RemoveChild
    // to Recycle.
    const auto self = shared_from_this();
    // Goes first because it may throw; the transform is then still registered.
    m_ObjEmpty->Release();
    m_ObjEmpty = nullptr;
    if (const auto root = std::exchange(m_Root, {}).lock()) {
        root->RemoveChild(m_SetId);
    }
    m_GameScene.reset();
    ObjectPool<GameSceneTransform>::Recycle(self);
}

double3 GameSceneTransform::positionGS() const {
    return Scene().ZeroPoint() + double3(positionWS());
}

void GameSceneTransform::SetPositionGS(double3 position) const {
    // Subtracts in double before narrowing: 10000000.25 less a zero point of 10000000 leaves 0.25,
    // which a float of the full position would lose.
    SetPositionWS(float3(position - Scene().ZeroPoint()));
}

float3 GameSceneTransform::TransformWorldToScenePosition(float3 worldPos) const {
    return GameWorldManager::Instance().TransformWorldToScene(worldPos, Scene().Index());
}

float3 GameSceneTransform::TransformSceneToWorldPosition(float3 scenePos) const {
    return GameWorldManager::Instance().TransformSceneToWorld(scenePos, Scene().Index());
}

float3 GameSceneTransform::TransformGameSpaceToWorld(double3 gsPos) const {
    return GameWorldManager::Instance().TransformGameSpaceToScene(gsPos, Scene().Index());
}

} // namespace orrin
