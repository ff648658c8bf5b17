/*
 * Enters the crowd obstacles and the horde types in the type registry, which has to happen before
 * content that names them is loaded.
 */
#include "sim/SimTypes.h"

#include "sim/crowd/ORCABoxObstacle.h"
#include "sim/crowd/ORCACircleObstacle.h"
#include "sim/hordes/ZombieCreater.h"
#include "sim/hordes/ZombieCreaterTrack.h"
#include "sim/hordes/ZombieManager.h"

namespace orrin {

void RegisterSimTypes() {
    TypeRegistry::Register<ORCA::ORCABoxObstacle, ORCA::ORCACircleObstacle>();
    TypeRegistry::Register<ZombieManager, ZombieCreater, ZombieCreaterTrack, ZombieCreaterClip>();
}

} // namespace orrin
