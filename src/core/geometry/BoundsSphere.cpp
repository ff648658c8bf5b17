/*
 * Lists the sphere's centre and radius as named fields of its type description.
 */
#include "core/geometry/BoundsSphere.h"

#include "engine/scene/types/Describe.h"

namespace orrin {

void BoundsSphere::Describe(TypeBuilder<BoundsSphere>& type) {
    type.Field("center", &BoundsSphere::center).Field("radius", &BoundsSphere::radius);
}

} // namespace orrin
