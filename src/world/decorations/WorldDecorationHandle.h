#pragma once

#include <utility>

#include "core/containers/NonSequenceSetId.h"

namespace orrin {

class WorldDecorationManager;

/// What the two handles of `WorldDecorationManager` share.
class WorldDecorationHandleBase {
public:
    WorldDecorationHandleBase() = default;
    WorldDecorationHandleBase(NonSequenceSetId id, WorldDecorationManager* manager) : m_Id(id), m_Manager(manager) {}

    /// Whether it has been given out and not disposed.
    bool IsVaild() const { return m_Manager && m_Id.IsVaild(); }

protected:
    NonSequenceSetId m_Id;
    WorldDecorationManager* m_Manager = nullptr;
};

class WorldDecorationHandle : public WorldDecorationHandleBase {
public:
    using WorldDecorationHandleBase::WorldDecorationHandleBase;

    /// Removes the decoration. Harmless when repeated, and after the manager's release.
    void Dispose();
};

class WorldDecorationObstacleHandle : public WorldDecorationHandleBase {
public:
    using WorldDecorationHandleBase::WorldDecorationHandleBase;

    /// Removes the obstacle. Harmless when repeated, and after the manager's release.
    void Dispose();
};

} // namespace orrin
