/*
 * Turns a list of points into a strip of triangles that faces the camera, rebuilt in place for
 * each camera that sees the bounds. WorldPoints brings the points into world space and drops
 * repeats; the bounds and the mesh both start from it. Each point kept yields a right and a left
 * vertex, and each pair of neighbours one quad. The lists of points, vertices and indices are
 * shared by all lines, so a result in them must be used up before another line is asked for its
 * points.
 */
#include "engine/gfx/renderers/LineRenderer.h"

#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/renderers/ColoredVertex.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

/// A corner is widened so that its segments keep their width, but a sharp one by no more than this.
constexpr float k_MaxMiter = 2;

struct Scratch {
    std::vector<float3> points;
    std::vector<ColoredVertex> vertices;
    std::vector<uint32_t> indices;
};

Scratch& TheScratch() {
    static Immortal<Scratch> scratch;
    return *scratch;
}

float LengthOf(std::span<const float3> points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += Distance(points[i - 1], points[i]);
    }
    return length;
}

/// From a point to the strip's left edge as the camera sees it, for a half width of 1.
float3 LeftOf(std::span<const float3> points, size_t index, const Camera& camera) {
    const Transform& eye = *camera.transform();
    // An orthographic camera looks the same way everywhere; any other sees each point along its
    // own ray.
    const float3 sight = camera.orthographic ? eye.forward() : points[index] - eye.position();
    const auto leftOfSegment = [&](size_t end) { return NormalizeSafe(Cross(sight, points[end] - points[end - 1])); };
    // The ends have only one segment, so the clamps make both sides use it. This needs at least
    // two points.
    const float3 before = leftOfSegment(Max<size_t>(index, 1));
    const float3 after = leftOfSegment(Min(index + 1, points.size() - 1));
    const float3 between = NormalizeSafe(before + after, after);
    // At a right-angle turn the dot is about 0.71, so the edge moves out 1.41 half widths and both
    // segments keep their width. The floor of 1 / 2 stops sharper corners at 2.
    return between / Max(Dot(between, after), 1 / k_MaxMiter);
}

void SetStripTriangles(Mesh& mesh) {
    std::vector<uint32_t>& indices = TheScratch().indices;
    indices.clear();
    // Vertices alternate right and left, so quads start at even indices: four vertices give one
    // quad, 0 1 3 and 3 2 0.
    for (uint32_t right = 0; std::cmp_less(right + 2, mesh.vertexCount()); right += 2) {
        indices.insert(indices.end(), {right, right + 1, right + 3, right + 3, right + 2, right});
    }
    mesh.SetTriangles(indices);
}

} // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("positions", &LineRenderer::m_Positions)
        .Field("width", &LineRenderer::width)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        throw ArgumentOutOfRangeError("A line cannot have a negative number of points.");
    }
    m_Positions.resize(count, float3{});
}

Bounds LineRenderer::bounds() {
    const std::span<const float3> points = WorldPoints();
    Bounds box{points.empty() ? transform()->position() : points.front()};
    for (const float3 point : points) {
        box.Merge(point);
    }
    // A corner reaches at most k_MaxMiter half widths from its point, in a direction that depends
    // on the camera, so every axis gets that margin.
    box.extents += halfWidth() * k_MaxMiter;
    return box;
}

std::span<const float3> LineRenderer::WorldPoints() const {
    const float4x4& toWorld = useWorldSpace ? k_IdentityMatrix : transform()->localToWorldMatrix();
    std::vector<float3>& points = TheScratch().points;
    points.clear();
    for (const float3 position : m_Positions) {
        // Compared with the last point kept, not the last one read, so tiny steps add up until
        // they count. A segment without length would give LeftOf no direction.
        if (const float3 point = TransformPoint(toWorld, position);
            points.empty() || !NearlyEqual(point, points.back())) {
            points.push_back(point);
        }
    }
    return points;
}

Mesh* LineRenderer::MeshFor(const Camera& camera) {
    const std::span<const float3> points = WorldPoints();
    if (points.size() < 2) {
        return nullptr;
    }
    std::vector<ColoredVertex>& vertices = TheScratch().vertices;
    vertices.clear();
    const float length = LengthOf(points);
    float along = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The share of the length covered so far: points at 0, 1 and 4 on an axis give 0, 0.25 and
        // 1.
        along += i == 0 ? 0 : Distance(points[i - 1], points[i]) / length;
        const float3 left = LeftOf(points, i, camera) * halfWidth();
        const Color color = GammaToLinear(Lerp(startColor, endColor, along));
        vertices.push_back({points[i] - left, {along, 0}, color});
        vertices.push_back({points[i] + left, {along, 1}, color});
    }
    if (!m_Mesh) {
        m_Mesh = MakeAsset<Mesh>();
    }
    // The vertices go first, because SetStripTriangles works from the mesh's vertex count.
    SetVertices(*m_Mesh, vertices);
    SetStripTriangles(*m_Mesh);
    return m_Mesh.get();
}

void LineRenderer::AdjustDraw(DrawOptions& options) {
    // The vertices are in world space already; the object's matrix would move them twice.
    options.objectToWorld = k_IdentityMatrix;
}

} // namespace orrin::engine
