/*
 * Removes a registration through the manager at most once per handle, since the id is emptied
 * before the manager is called.
 */
#include "world/decorations/WorldDecorationHandle.h"

#include "world/decorations/WorldDecorationManager.h"

namespace orrin {

void WorldDecorationHandle::Dispose() {
    if (IsVaild()) {
        m_Manager->RemoveDecorationObject(std::exchange(m_Id, {}));
    }
}

void WorldDecorationObstacleHandle::Dispose() {
    if (IsVaild()) {
        m_Manager->RemoveObstacle(std::exchange(m_Id, {}));
    }
}

} // namespace orrin
