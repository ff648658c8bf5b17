/*
 * Sorts triangles into a binary tree of boxes and finds the nearest front face along a ray. The
 * constructor drops unusable triangles, then Build reorders the rest in place, so that each node
 * covers one unbroken run of them. Intersect walks the nodes with a small fixed stack and shortens
 * its reach at each hit, which lets it skip boxes farther away.
 */
#include "engine/physics/TriangleTree.h"

#include <algorithm>
#include <span>

#include "engine/physics/SlabRay.h"

namespace orrin::engine {
namespace {

using Triangle = TriangleTree::Triangle;

constexpr uint32_t k_MaxLeafSize = 4;
/// Every split halves the triangles, and they are counted in 32 bits.
constexpr size_t k_MaxDepth = 32;
/// Triangles and boxes are taken as a little larger than they are, so that no ray slips between two neighbours.
constexpr float k_Overlap = 1e-5f;

/// Three times the centre.
float3 CornerSum(const Triangle& triangle) {
    return triangle[0] + triangle[1] + triangle[2];
}

bool IsFinite(const Triangle& triangle) {
    // A NaN or infinity in any of the nine coordinates carries into this sum. Such a triangle must
    // go, because a NaN key would break the ordering that the split relies on.
    return std::isfinite(Dot(CornerSum(triangle), float3(1)));
}

uint16_t LongestAxis(float3 size) {
    if (size.x >= size.y && size.x >= size.z) {
        return 0;
    }
    return size.y >= size.z ? 1 : 2;
}

std::optional<float> IntersectFront(const Ray& ray, const Triangle& triangle) {
    const float3 edgeU = triangle[1] - triangle[0];
    const float3 edgeV = triangle[2] - triangle[0];
    const float3 acrossV = Cross(ray.direction, edgeV);
    const float facing = Dot(edgeU, acrossV);
    // Turns away back faces, rays along the triangle's plane and NaNs alike, so the divisions
    // below are by a positive number.
    if (!(facing > 0)) {
        return std::nullopt;
    }
    const float3 offset = ray.origin - triangle[0];
    const float3 acrossU = Cross(offset, edgeU);
    const float u = Dot(offset, acrossV) / facing;
    const float v = Dot(ray.direction, acrossU) / facing;
    const float distance = Dot(edgeV, acrossU) / facing;
    const bool isHit = u >= -k_Overlap && v >= -k_Overlap && u + v <= 1 + k_Overlap && distance >= 0;
    return isHit ? std::optional(distance) : std::nullopt;
}

} // namespace

TriangleTree::TriangleTree(std::vector<Triangle> triangles) : m_Triangles(std::move(triangles)) {
    std::erase_if(m_Triangles, [](const Triangle& triangle) { return !IsFinite(triangle); });
    if (!m_Triangles.empty()) {
        Build(0, static_cast<uint32_t>(m_Triangles.size()));
    }
}

void TriangleTree::Build(uint32_t first, uint32_t count) {
    const std::span triangles(&m_Triangles[first], count);
    Node node;
    for (const Triangle& triangle : triangles) {
        for (const float3 corner : triangle) {
            node.min = Min(node.min, corner);
            node.max = Max(node.max, corner);
        }
    }
    node.axis = LongestAxis(node.max - node.min);
    // Taken from the longest side, so a flat box gains thickness too: a floor of 100 by 0 by 100
    // grows by 0.001 on every side.
    const float margin = (node.max - node.min)[node.axis] * k_Overlap;
    node.min -= margin;
    node.max += margin;

    // An index rather than a reference, since the recursive calls append nodes and may move the
    // array.
    const size_t place = m_Nodes.size();
    m_Nodes.push_back(node);
    if (count <= k_MaxLeafSize) {
        m_Nodes[place].index = first;
        m_Nodes[place].triangleCount = static_cast<uint16_t>(count);
        return;
    }
    const uint32_t half = count / 2;
    std::ranges::nth_element(triangles, triangles.begin() + half, {},
                             [&](const Triangle& triangle) { return CornerSum(triangle)[node.axis]; });
    Build(first, half);
    // Known only once the whole first half is laid out. Ten triangles split 5 and 5, then 2 and 3:
    // the first half takes nodes 1 to 3, so the root's second child is node 4.
    m_Nodes[place].index = static_cast<uint32_t>(m_Nodes.size());
    Build(first + half, count - half);
}

std::optional<float> TriangleTree::Intersect(const Ray& ray, float maxDistance) const {
    const SlabRay slabRay(ray);
    std::optional<float> nearest;
    // Each branch takes one entry and adds two. At most 30 splits bring a 32-bit count down to a
    // leaf of 4, so no more than 31 entries wait at once.
    std::array<uint32_t, k_MaxDepth> pending = {0};
    for (size_t pendingCount = m_Nodes.empty() ? 0 : 1; pendingCount > 0;) {
        const uint32_t place = pending[--pendingCount];
        const Node& node = m_Nodes[place];
        if (!slabRay.Clip(node.min, node.max).IsWithin(maxDistance)) {
            continue;
        }
        if (node.triangleCount == 0) {
            // The nearer child is taken first, so that a hit in it cuts the other short.
            const bool isFirstNearer = ray.direction[node.axis] >= 0;
            // The last one pushed is popped first, so the farther child goes in before the nearer.
            pending[pendingCount++] = isFirstNearer ? node.index : place + 1;
            pending[pendingCount++] = isFirstNearer ? place + 1 : node.index;
            continue;
        }
        for (const Triangle& triangle : std::span(&m_Triangles[node.index], node.triangleCount)) {
            if (const std::optional<float> distance = IntersectFront(ray, triangle);
                distance && *distance <= maxDistance) {
                nearest = maxDistance = *distance;
            }
        }
    }
    return nearest;
}

} // namespace orrin::engine
