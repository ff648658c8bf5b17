/*
 * Converts by way of game space: the world offset links it to world space and a cell's zero point
 * links it to scene space, so a step between scene and world applies both. Cells lie on the ground
 * plane, with an index's y running along z.
 */
#pragma once

#include "engine/math/Vector.h"

namespace orrin {

/// Converts between a layer's world, game and scene spaces. The default converts nothing.
class WorldSpace {
public:
    explicit WorldSpace(float2 sceneSize = {}) : m_SceneSize(sceneSize) {}

    /// World space less game space.
    double3 WorldOffset() const { return m_WorldOffset; }

    double3 GetSceneZeroPoint(int2 index) const { return double3(FromXZ(m_SceneSize * float2(index))); }
    /// It may lie outside the grid.
    int2 GetSceneIndex(double3 positionGS) const {
        // Floors, where a cast would truncate: with cells 100 wide, x = 250 falls in cell 2, and x
        // = -1 in cell -1 rather than 0.
        return {FloorToInt(positionGS.x / m_SceneSize.x), FloorToInt(positionGS.z / m_SceneSize.y)};
    }

    double3 TransformWorldToGameSpace(float3 worldPos) const { return double3(worldPos) - m_WorldOffset; }
    // Adds in doubles and narrows last, so a far game position keeps its fine digits once the
    // offset has cancelled most of it.
    float3 TransformGameSpaceToWorld(double3 positionGS) const { return float3(positionGS + m_WorldOffset); }
    double3 TransformSceneToGameSpace(float3 scenePos, int2 sceneIndex) const {
        return double3(scenePos) + GetSceneZeroPoint(sceneIndex);
    }
    float3 TransformGameSpaceToScene(double3 positionGS, int2 sceneIndex) const {
        return float3(positionGS - GetSceneZeroPoint(sceneIndex));
    }
    float3 TransformWorldToScene(float3 worldPos, int2 sceneIndex) const {
        return TransformGameSpaceToScene(TransformWorldToGameSpace(worldPos), sceneIndex);
    }
    float3 TransformSceneToWorld(float3 scenePos, int2 sceneIndex) const {
        return TransformGameSpaceToWorld(TransformSceneToGameSpace(scenePos, sceneIndex));
    }

protected:
    float2 m_SceneSize;
    double3 m_WorldOffset{};
};

} // namespace orrin
