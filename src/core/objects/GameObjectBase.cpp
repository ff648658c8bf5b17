/*
 * Takes a scene object through its pooled life: made inactive, named and layered while in use,
 * then put back on its default layer and recycled.
 */
#include "core/objects/GameObjectBase.h"

#include "core/logging/LOG.h"
#include "core/objects/GameObjectPool.h"

namespace orrin {

// `transform` reads `gameObject`, which works because the class declares `gameObject` first.
GameObjectBase::GameObjectBase(GameObjectType kind, Ref<Transform> root, int layer)
    : gameObject(SceneObject::Create("New Object", root, false)),
      transform(gameObject->transform()),
      type(kind),
      m_CurrentLayer(layer),
      m_DefaultLayer(layer) {
    gameObject->SetLayer(layer);
}

void GameObjectBase::SetName(std::string_view name) {
    m_Name = name;
    gameObject->SetName(m_Name);
}

void GameObjectBase::SetLayer(int layer) {
    if (ChangeLayer(layer)) {
        OnLayerChanged();
    }
}

void GameObjectBase::Release() {
    // A second call ends here, as the first has cleared the flag.
    if (!m_IsHandedOut || !gameObject) {
        return;
    }
    if (transform->childCount() > 0) {
        const std::string message = " " + m_Name + "  子节点未清理，无法回收!!";
        LOG::ERROR(message, gameObject.get());
        throw InvalidOperationError(message);
    }
    // Keeps this alive to the end, even if `OnRelease` drops the last other pointer.
    const std::shared_ptr<GameObjectBase> self = shared_from_this();
    m_IsHandedOut = false;
    OnRelease();
    // Checked again, since an override of `OnRelease` may have destroyed the scene object.
    if (!gameObject) {
        return;
    }
    ChangeLayer(m_DefaultLayer);
    if (const Ref<GameObjectPool> pool = GameObjectPool::InstanceOrNone()) {
        pool->Recycle(self);
    } else {
        // Its holder may be about to release the parent, which must be childless by then.
        gameObject->Destroy();
        transform->SetParent(nullptr);
    }
}

bool GameObjectBase::ChangeLayer(int layer) {
    // An unchanged layer returns false, so `SetLayer` does not call `OnLayerChanged` for it.
    if (layer == m_CurrentLayer) {
        return false;
    }
    gameObject->SetLayer(layer);
    m_CurrentLayer = layer;
    return true;
}

} // namespace orrin
