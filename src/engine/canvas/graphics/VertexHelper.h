#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Error.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace orrin::engine {

/// A corner of a graphic, in its local space. Position, colour and UV sets 0 and 1 reach the shader.
struct CanvasVertex {
    float3 position{};
    Color32 color{255, 255, 255, 255};
    float4 uv0{};
    float4 uv1{};
    float4 uv2{};
    float4 uv3{};
    float3 normal{0, 0, -1};
    float4 tangent{1, 0, 0, -1};
};

/// The same vertices as parallel lists.
struct VertexLists {
    /// Splits the vertices onto the ends of the lists.
    void Append(std::span<const CanvasVertex> vertices);
    /// Joins entry `index` of each list.
    CanvasVertex Join(int index) const;

    std::vector<float3> positions;
    std::vector<Color32> colors;
    std::array<std::vector<float4>, 4> uvs;
    std::vector<float3> normals;
    std::vector<float4> tangents;
};

/// The triangles of a graphic while they are built and modified. It keeps its capacity, and draws both sides.
class VertexHelper {
public:
    void Clear();

    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }
    int indexCount() const { return static_cast<int>(m_Indices.size()); }
    /// To read or to write.
    CanvasVertex& vertex(int index) { return At(m_Vertices, index); }
    std::span<CanvasVertex> vertices() { return m_Vertices; }
    std::span<const CanvasVertex> vertices() const { return m_Vertices; }
    std::span<const int32_t> indices() const { return m_Indices; }

    void AddVertex(const CanvasVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddVertex(float2 position, Color32 color, float2 uv);
    /// The vertices may follow later; the rebuild fails if they never do.
    void AddTriangle(int32_t a, int32_t b, int32_t c);
    /// As the triangles 0 1 2 and 2 3 0.
    void AddQuad(const std::array<CanvasVertex, 4>& corners);
    /// With the corners bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& rect, Color32 color, const Rect& uv);

    /// Empties `stream` and gives it three vertices for each triangle.
    void GetTriangleStream(std::vector<CanvasVertex>& stream) const;
    /// Vertices that are left over at the end make no triangle.
    void AddTriangleStream(std::span<const CanvasVertex> stream);

    /// Throws `IndexOutOfRangeError` if a triangle names a vertex that is not there.
    void CheckIndices() const;

private:
    std::vector<CanvasVertex> m_Vertices;
    std::vector<int32_t> m_Indices;
};

} // namespace orrin::engine
