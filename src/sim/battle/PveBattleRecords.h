#pragma once

// The plain records that the battle's sub-systems keep, and hand to their jobs.

#include <span>

#include "core/containers/NonSequenceSetId.h"
#include "core/containers/ReadOnlyArray.h"
#include "engine/math/Quaternion.h"

namespace orrin::PveBattleStatic {

struct PveBattleTransformJobInfo {
    PveBattleTransformJobInfo() = default;
    PveBattleTransformJobInfo(float3 pos, quaternion rot) : position(pos), rotation(rot), targetRotation(rot) {}

    /// `angleSpeed` takes no part.
    bool Equals(const PveBattleTransformJobInfo& other) const {
        return position == other.position && rotation == other.rotation && targetRotation == other.targetRotation &&
               rotateWithAgent == other.rotateWithAgent;
    }

    float3 position{};
    quaternion rotation;
    quaternion targetRotation;
    /// Degrees of heading per second; with none it turns at once. Only an entity's transform turns.
    float angleSpeed = 0;
    /// Kept for the game; no job reads it.
    bool rotateWithAgent = true;
};

/// A combat entity.
struct PveBattleSceneObjectJobInfo {
    PveBattleSceneObjectJobInfo() = default;
    PveBattleSceneObjectJobInfo(int32_t type, int32_t camp, float radius)
        : objType(type), campType(camp), Radius(radius) {}

    /// Whether the bit of its type and the bit of its camp are both set.
    bool Matches(int32_t typeMask, int32_t campMask) const {
        return (typeMask >> (objType & 31) & campMask >> (campType & 31) & 1) != 0;
    }

    /// The game's own id, which searches and collisions report.
    NonSequenceSetId objId;
    /// The `ArrayId().Index` of the agent that it follows, or -1.
    int32_t agentIndex = -1;
    int32_t objType = 0;
    int32_t campType = 0;
    float Radius = 0;
    NonSequenceSetId transformId;
};

struct PveBattleObjectFindRequest {
    int32_t targetObjTypeMask = 0;
    int32_t targetObjCampMask = 0;
    /// The searcher's.
    NonSequenceSetId transformId;
};

struct PveBattleNearObjFindResult {
    NonSequenceSetId RequestId;
    /// Empty when there is none.
    NonSequenceSetId nearTargetObjId;
    /// Between the two transforms. The largest float when there is none, and 0 before the first search.
    float nearTargetObjDistance = 0;
};

/// A polygon on the ground, convex or not, with a circle around it.
struct PveBattleSceneObstacleJobInfo {
    PveBattleSceneObstacleJobInfo() = default;
    /// Copies the vertices into a persistent block, which the obstacle sub-system frees.
    explicit PveBattleSceneObstacleJobInfo(std::span<const float2> vertices);

    float Radius = 0;
    float2 Center{};
    int32_t VerticesCount = 0;
    float2* pVertices = nullptr;
};

enum class PveBattleCollectionType : int32_t { Circle, Rectangle, FanSector };

/// A shape that starts at its carrier and follows its heading.
struct PveBattleCollisionSchema {
    PveBattleCollisionSchema() = default;
    /// Throws when there are too few parameters.
    PveBattleCollisionSchema(PveBattleCollectionType type, const ReadOnlyArray<float>& paramArray);

    PveBattleCollectionType CollisionType = PveBattleCollectionType::Circle;
    /// A circle's radius; a rectangle's width and length; a sector's radius and half its angle in degrees.
    float4 Params{};
};

/// A standing collision request.
struct PveBattleCollisionJobInfo {
    /// Anything but 0 tests the obstacles, which only a circle can.
    int32_t ObstacleTypeMask = 0;
    /// The entities that are tested, the carrier's own among them.
    int32_t ObjectTypeMask = 0;
    int32_t ObjectCampMask = 0;
    PveBattleCollisionSchema Schema;
    /// The carrier's.
    NonSequenceSetId TransformId;
    /// Filled in by the collision sub-system.
    NonSequenceSetId callBackId;
};

/// One hit. That of an obstacle has no id and no position.
struct PveBattleCollisionInfo {
    NonSequenceSetId ObjId;
    float3 objPosition{};
    bool IsObstacleCollision = false;
};

/// One request's hits of one frame: obstacles first, then entities in the order of their slots.
struct PveBattleCollisionsResultPerObject {
    const PveBattleCollisionInfo* begin() const { return pEventResults; }
    const PveBattleCollisionInfo* end() const { return pEventResults + EventCount; }

    int32_t EventCount = 0;
    const PveBattleCollisionInfo* pEventResults = nullptr;
};

} // namespace orrin::PveBattleStatic
