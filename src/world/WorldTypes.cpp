/*
 * Enters the module's types into two registries: components and data assets go to `TypeRegistry`,
 * while the pooled colliders and the navigation obstacle go to `GameObjectPool`.
 */
#include "world/WorldTypes.h"

#include "core/objects/GameObjectPool.h"
#include "world/atmosphere/AtmospherePlayerData.h"
#include "world/atmosphere/AtmospherePlayerMono.h"
#include "world/gestures/GameObjectCollider.h"
#include "world/gestures/GestureMask.h"
#include "world/navigation/GameObjectNavMeshObstacle.h"
#include "world/navigation/NavgationSurface.h"
#include "world/objects/InnerCityTerrain.h"
#include "world/records/SceneSerializeData.h"

namespace orrin {

void RegisterWorldTypes() {
    TypeRegistry::Register<AtmospherePlayerData, AtmospherePlayerMono>();
    TypeRegistry::Register<GestureMask, ObjectClickListener, ObjectDragListener>();
    TypeRegistry::Register<NavgationData, NavgationObstacle, NavgationSurface>();
    TypeRegistry::Register<SceneAudioData, SceneNavgationInfo, SceneObjectsSerializeData, SceneSerializeData>();
    TypeRegistry::Register<InnerCityTerrain>();
    // Pooled kinds are registered one to a call, unlike the lists above, so a further kind needs a
    // line of its own.
    GameObjectPool::RegisterKind<GameObjectBoxCollider>();
    GameObjectPool::RegisterKind<GameObjectSphereCollider>();
    GameObjectPool::RegisterKind<GameObjectNavMeshObstacle>();
}

} // namespace orrin
