/*
 * Adds three types to the type registry and one kind of object to the game object pool.
 */
#include "core/CoreTypes.h"

#include "core/app/Main.h"
#include "core/assets/AssetChecker.h"
#include "core/assets/AssetSet.h"
#include "core/objects/GameObjectPool.h"

namespace orrin {

void RegisterCoreTypes() {
    TypeRegistry::Register<Main, AssetChecker, AssetSet>();
    GameObjectPool::RegisterKind<GameObjectEmpty>();
}

} // namespace orrin
