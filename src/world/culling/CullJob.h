#pragma once

#include "core/containers/NonSequenceSetId.h"
#include "world/culling/FrustumCullUtil.h"

namespace orrin {

/// A sphere or a box, relative to its object's position. Either converts to it.
class FrustumCullBoundInfo {
public:
    FrustumCullBoundInfo() = default;
    FrustumCullBoundInfo(const BoundsSphere& sphere)
        : m_BoundsParam1(sphere.center), m_BoundsParam2(sphere.radius, 0, 0), m_UseBoundSphereFlag(true) {}
    FrustumCullBoundInfo(const BoundsBox& box) : m_BoundsParam1(box.min()), m_BoundsParam2(box.max()) {}

    bool UseBoundsSphere() const { return m_UseBoundSphereFlag; }
    BoundsSphere BoundSphere(float3 position) const { return {position + m_BoundsParam1, m_BoundsParam2.x}; }
    BoundsBox BoundBox(float3 position) const { return {position + m_BoundsParam1, position + m_BoundsParam2}; }

private:
    float3 m_BoundsParam1{};
    float3 m_BoundsParam2{};
    bool m_UseBoundSphereFlag = false;
};

/// What the job knows of one registration.
struct FrustumCullingJobInfo {
    int2 SceneIndex{};
    /// Within its cell; in the world for an object that follows a transform.
    float3 PositonSS{};
    /// Empty for a free slot.
    NonSequenceSetId CacheIndex{};
    bool CullWithTransform = false;
    bool CullStateChanged = false;
    bool CullState = false;
    FrustumCullBoundInfo m_LocalBoundInfo{};
};

static_assert(sizeof(FrustumCullingJobInfo) == 64, "One cache line for each record.");

/// Tests records against one view, and marks those whose state changes.
struct CullJob {
    void Execute(int index) const {
        FrustumCullingJobInfo& record = CullObjects[index];
        if (record.CacheIndex.IsVaild() && CullObject(record) != record.CullState) {
            record.CullState = !record.CullState;
            record.CullStateChanged = true;
        }
    }

    /// True when it is visible.
    bool CullObject(const FrustumCullingJobInfo& objInfo) const {
        float3 position = objInfo.PositonSS;
        if (!objInfo.CullWithTransform) {
            const double3 zeroPoint{double{SingleSceneSize.x} * objInfo.SceneIndex.x, 0,
                                    double{SingleSceneSize.y} * objInfo.SceneIndex.y};
            position += float3(WorldOffset + zeroPoint);
        }
        const FrustumCullBoundInfo& bound = objInfo.m_LocalBoundInfo;
        return bound.UseBoundsSphere() ? FrustumCullUtil::Intersects(CullingPlanes, bound.BoundSphere(position))
                                       : FrustumCullUtil::Intersects(CullingPlanes, bound.BoundBox(position));
    }

    float2 SingleSceneSize{};
    double3 WorldOffset{};
    FrustumPlanes CullingPlanes;
    std::span<FrustumCullingJobInfo> CullObjects;
};

} // namespace orrin
