#include "sim/SimTypes.h"

#include "sim/crowd/ORCABoxObstacle.h"
#include "sim/crowd/ORCACircleObstacle.h"

namespace orrin {

void RegisterSimTypes() {
    TypeRegistry::Register<ORCA::ORCABoxObstacle, ORCA::ORCACircleObstacle>();
}

} // namespace orrin
