/*
 * Turns changes of shape, size or enabled state into one call, `Refresh`, which decides whether
 * the obstacle is added to the registry, updated in it or removed. The cached id records whether
 * it is registered. Setters call `Refresh` only when the carved shape can have changed.
 */
#include "world/navigation/NavgationObstacle.h"

#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"
#include "world/navigation/Navgation.h"

namespace orrin {
namespace {

constexpr float k_MinRadius = 0.01f;

} // namespace

void NavgationObstacle::Describe(TypeBuilder<NavgationObstacle>& type) {
    type.Field("m_BoxSize", &NavgationObstacle::m_BoxSize)
        .Field("m_CapsuleSize", &NavgationObstacle::m_CapsuleSize)
        .Field("m_Type", &NavgationObstacle::m_Type);
}

template <class Size>
void NavgationObstacle::Resize(Size& size, Size newSize, bool isInUse) {
    if (NearlyEqual(size, newSize)) {
        return;
    }
    size = newSize;
    // The size of the shape not in use is just stored; `SetType` refreshes when that shape is
    // chosen.
    if (isInUse) {
        Refresh();
    }
}

void NavgationObstacle::SetBoxSize(float3 size) {
    Resize(m_BoxSize, size, !IsCapsule());
}

void NavgationObstacle::SetCapsuleSize(float2 size) {
    Resize(m_CapsuleSize, size, IsCapsule());
}

void NavgationObstacle::SetType(NavgationObstacleType type) {
    if (std::exchange(m_Type, type) != type) {
        Refresh();
    }
}

void NavgationObstacle::Refresh() {
    if (isActiveAndEnabled()) {
        yRadian = transform()->eulerAngles().y * k_DegToRad;
        // Half the diagonal encloses the box at any turn: a size of 2, 2, 1 has length 3, so the
        // radius is 1.5.
        Bounds = {transform()->position(), (IsCapsule() ? Length(m_CapsuleSize) : Length(m_BoxSize)) / 2};
    }
    // Written as a negated comparison so that a NaN radius also counts as too small.
    if (!isActiveAndEnabled() || !(Bounds.radius > k_MinRadius)) {
        Navgation::RemoveActiveObjstacle(std::exchange(m_CacheId, {}), this);
    } else if (m_CacheId.IsVaild()) {
        Navgation::RefreshObstacle(this);
    } else {
        m_CacheId = Navgation::AddActiveObstacle(this);
    }
}

} // namespace orrin
