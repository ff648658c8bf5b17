/*
 * Builds the records that need more than a plain copy: an obstacle with its bounding circle, and a
 * shape with its parameters.
 */
#include "sim/battle/PveBattleRecords.h"

#include "engine/base/memory/NativeArray.h"

namespace orrin::PveBattleStatic {

PveBattleSceneObstacleJobInfo::PveBattleSceneObstacleJobInfo(std::span<const float2> vertices)
    : VerticesCount(static_cast<int32_t>(vertices.size())),
      pVertices(NativeArray<float2>(VerticesCount, AllocationKind::Persistent).data()) {
    std::ranges::copy(vertices, pVertices);
    float2 min(k_MaxFloat);
    float2 max(-k_MaxFloat);
    for (const float2 vertex : vertices) {
        min = Min(min, vertex);
        max = Max(max, vertex);
    }
    // The circle goes round the bounding box: corners (0, 0) and (4, 2) give the centre (2, 1) and
    // a radius of about 2.24.
    Center = (min + max) * 0.5f;
    Radius = Distance(Center, max);
}

PveBattleCollisionSchema::PveBattleCollisionSchema(PveBattleCollectionType type, const ReadOnlyArray<float>& paramArray)
    : CollisionType(type) {
    // Components that a shape does not use stay 0.
    if (type == PveBattleCollectionType::Circle) {
        Params.x = paramArray[0];
    } else if (type == PveBattleCollectionType::Rectangle || type == PveBattleCollectionType::FanSector) {
        Params = {paramArray[0], paramArray[1], 0, 0};
    }
}

} // namespace orrin::PveBattleStatic
