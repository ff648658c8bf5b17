/*
 * Tests every standing request against obstacles and entities on the ground plane, in parallel,
 * and then calls the handlers one after another in the end step. A request's slot in the snapshot
 * and its list in `CollisionEventResult` share an index: the job fills the list, the end step
 * hands it over and `FreeContainer` empties it. Requests and handlers are kept in separate sets,
 * joined by the `callBackId` in the request. The job reads the transforms and `PlacedObjects`, so
 * it has to run after the entities' job.
 */
#include "sim/battle/systems/PveBattleSceneCollisionSystem.h"

#include "core/geometry/Collision2D.h"
#include "core/logging/LOG.h"

namespace orrin::PveBattleStatic {
namespace {

using namespace Collision2DUtil;

constexpr int32_t k_InitialCapacity = 100;
constexpr int k_BatchSize = 20;
/// Room for a request's usual hits, taken before any comes, so that a steady frame does not allocate.
constexpr size_t k_UsualHitCount = 32;

Line2D EdgeOf(const PveBattleSceneObstacleJobInfo& obstacle, int32_t index) {
    // The remainder closes the ring: with 4 vertices, edge 3 runs from vertex 3 back to vertex 0.
    return {obstacle.pVertices[index], obstacle.pVertices[(index + 1) % obstacle.VerticesCount]};
}

// Counts the edges that a ray towards +x crosses, an odd count meaning inside. For a square from
// (0, 0) to (2, 2), the ray from (1, 1) crosses the right side only, so the flag ends true; from
// (-1, 1) it crosses two sides and the flag flips back. The bounding circle spares far points the
// loop.
bool ContainsPoint(const PveBattleSceneObstacleJobInfo& obstacle, float2 point) {
    if (Distance(obstacle.Center, point) > obstacle.Radius) {
        return false;
    }
    bool isInside = false;
    for (int32_t i = 0; i < obstacle.VerticesCount; ++i) {
        isInside ^= IsRayLineIntersect(point, {1, 0}, EdgeOf(obstacle, i));
    }
    return isInside;
}

bool CheckCollisionObstacle(const Circle2D& circle, const PveBattleSceneObstacleJobInfo& obstacle) {
    if (!IsCircleIntersect({obstacle.Center, obstacle.Radius}, circle)) {
        return false;
    }
    for (int32_t i = 0; i < obstacle.VerticesCount; ++i) {
        if (IsLineCircleIntersect(circle, EdgeOf(obstacle, i))) {
            return true;
        }
    }
    // No edge touches the circle, but it may still lie wholly within the obstacle, and then its
    // centre does too.
    return ContainsPoint(obstacle, circle.center);
}

/// One request's search for hits.
struct EventCheckJob {
    void Execute() const {
        const PveBattleTransformJobInfo* carrier = FindInSlot(container.TransformInfoArray, request.TransformId);
        if (!carrier) {
            return;
        }
        const float2 origin = XZ(carrier->position);
        // A carrier that faces straight up or down has no heading on the ground, hence the safe
        // normalisation.
        const float2 heading = NormalizeSafe(XZ(carrier->rotation * k_Forward));
        const float4 params = request.Schema.Params;
        // The type decides how `Params` is read. A circle takes x as its radius, a rectangle takes
        // x and y as they stand, and a fan takes y in degrees, so that 90 becomes about 1.57
        // radians. Only a circle is tested against obstacles.
        switch (request.Schema.CollisionType) {
            case PveBattleCollectionType::Circle:
                CheckObstacles({origin, params.x});
                return CheckCollisionSceneObj(Circle2D{origin, params.x}, IsCircleIntersect);
            case PveBattleCollectionType::Rectangle:
                return CheckCollisionSceneObj(RectangleToOBB({origin, {params.x, params.y}, heading}),
                                              IsObbCircleIntersect);
            case PveBattleCollectionType::FanSector:
                return CheckCollisionSceneObj(FanSector2D{origin, params.x, params.y / 180 * k_Pi, heading},
                                              IsFanCircleIntersect);
        }
    }

    void CheckObstacles(const Circle2D& circle) const {
        for (const auto& [id, obstacle] : container.ObstaclesArray) {
            // Any mask but 0 admits every obstacle; which bits are set makes no difference. Each
            // obstacle touched adds an entry of its own, ahead of the entities' entries.
            if (request.ObstacleTypeMask != 0 && CheckCollisionObstacle(circle, obstacle)) {
                hits.push_back({.IsObstacleCollision = true});
            }
        }
    }

    template <class Shape>
    void CheckCollisionSceneObj(const Shape& shape, bool (*intersects)(const Shape&, const Circle2D&)) const {
        for (const auto& [object, position] : container.PlacedObjects) {
            // The carrier's own entity is not left out: it is reported like any other when it
            // matches the masks and the shape.
            if (object.Matches(request.ObjectTypeMask, request.ObjectCampMask) &&
                intersects(shape, {XZ(position), object.Radius})) {
                hits.push_back({object.objId, position});
            }
        }
    }

    const PveBattleNativeContainer& container;
    const PveBattleCollisionJobInfo& request;
    std::vector<PveBattleCollisionInfo>& hits;
};

} // namespace

// The sets are made here and not in `Create`, and `Release` clears them without dropping them, so
// they are never null.
PveBattleSceneCollisionSystem::PveBattleSceneCollisionSystem()
    : m_TotalCollisionInfo(std::make_shared<NativeNonSequenceSet<PveBattleCollisionJobInfo>>(k_InitialCapacity)),
      m_TotalCollisionEventHandle(std::make_shared<CollisionHandlerSet>(k_InitialCapacity)) {}

PveBattleCollisionHandle PveBattleSceneCollisionSystem::CreatePveBattleCollision(
    PveBattleCollisionJobInfo info, std::shared_ptr<IPveBattleCollisionEventHandle> handle) {
    if (!handle) {
        return {};
    }
    // The handler goes in first, because the request is stored by value and must already carry the
    // id.
    info.callBackId = m_TotalCollisionEventHandle->Add(std::move(handle));
    return {{m_TotalCollisionInfo->Add(info), m_TotalCollisionInfo}, {info.callBackId, m_TotalCollisionEventHandle}};
}

void PveBattleSceneCollisionSystem::AllocContainer(PveBattleNativeContainer& container) {
    container.Collisions = TakeSnapshot(*m_TotalCollisionInfo);
    // Lists are added but never taken away, so they may outnumber the requests. They must all
    // exist before the job starts, since it holds references to them.
    while (container.CollisionEventResult.size() < container.Collisions.size()) {
        container.CollisionEventResult.emplace_back().reserve(k_UsualHitCount);
    }
}

JobHandle PveBattleSceneCollisionSystem::BeginJobSystem(PveBattleNativeContainer& container, float,
                                                        JobHandle preJobHandle) {
    // Each index appends to its own list only, so the workers share nothing that they write.
    const auto check = [&container](int index) {
        EventCheckJob{container, container.Collisions[index].Value, container.CollisionEventResult[index]}.Execute();
    };
    const int count = container.Collisions.length();
    return count > 0 ? Jobs::ScheduleParallelFor(count, k_BatchSize, check, preJobHandle) : preJobHandle;
}

void PveBattleSceneCollisionSystem::EndJobSystem(PveBattleNativeContainer& container) {
    // Walks the snapshot, not the live set, so a request that a handler adds meanwhile is first
    // tested in the next frame.
    for (size_t i = 0; i < container.Collisions.size(); ++i) {
        const std::vector<PveBattleCollisionInfo>& hits = container.CollisionEventResult[i];
        // Looked up afresh and held for the call: a handler may dispose any request, its own too.
        std::shared_ptr<IPveBattleCollisionEventHandle> handler;
        if (hits.empty() ||
            !m_TotalCollisionEventHandle->TryGetValue(container.Collisions[i].Value.callBackId, handler)) {
            continue;
        }
        try {
            handler->OnPveBattleCollisionEvent({static_cast<int32_t>(hits.size()), hits.data()});
        } catch (const std::exception& exception) {
            // Caught inside the loop, so that one handler's failure does not keep the later ones
            // from their hits.
            LOG::EXCEPTION(exception);
        }
    }
}

void PveBattleSceneCollisionSystem::FreeContainer(PveBattleNativeContainer& container) {
    container.Collisions.Dispose();
    for (std::vector<PveBattleCollisionInfo>& hits : container.CollisionEventResult) {
        // The job only appends, so hits left here would be reported again in the next frame.
        // Clearing keeps the reserved room.
        hits.clear();
    }
}

void PveBattleSceneCollisionSystem::Release(PveBattleNativeContainer&) {
    m_TotalCollisionEventHandle->Clear();
    m_TotalCollisionInfo->Clear();
}

} // namespace orrin::PveBattleStatic
