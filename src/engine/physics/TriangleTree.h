#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Ray.h"

namespace orrin::engine {

/// A bounding-volume tree over a copy of some triangles, for ray casts in logarithmic time.
class TriangleTree {
public:
    /// Clockwise seen from the front.
    using Triangle = std::array<float3, 3>;

    TriangleTree() = default;
    /// Triangles with a corner that is not finite are dropped.
    explicit TriangleTree(std::vector<Triangle> triangles);

    /// How far along the ray, in lengths of its direction, it first meets a front face.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

private:
    /// A branch is followed by its first child, which holds the lower half along `axis`.
    struct Node {
        float3 min{k_Infinity};
        float3 max{-k_Infinity};
        /// A leaf's first triangle, or a branch's second child.
        uint32_t index = 0;
        /// 0 for a branch.
        uint16_t triangleCount = 0;
        uint16_t axis = 0;
    };
    static_assert(sizeof(Node) == 32);

    void Build(uint32_t first, uint32_t count);

    std::vector<Triangle> m_Triangles;
    std::vector<Node> m_Nodes;
};

} // namespace orrin::engine
