#include "world/WorldTypes.h"

#include "core/objects/GameObjectPool.h"
#include "world/gestures/GameObjectCollider.h"
#include "world/gestures/GestureMask.h"

namespace orrin {

void RegisterWorldTypes() {
    TypeRegistry::Register<GestureMask, ObjectClickListener, ObjectDragListener>();
    GameObjectPool::RegisterKind<GameObjectBoxCollider>();
    GameObjectPool::RegisterKind<GameObjectSphereCollider>();
}

} // namespace orrin
