/*
 * Collects the vertices and triangle indices of a mesh, and converts them to and from a flat
 * stream of three vertices per triangle. Vertices can also be split into parallel lists and joined
 * again. What is added goes after what is there, and indices count from the start of the whole
 * mesh; they are not checked until CheckIndices.
 */
#include "engine/canvas/graphics/VertexHelper.h"

namespace orrin::engine {

void VertexLists::Append(std::span<const CanvasVertex> vertices) {
    // Every list gains one entry per vertex, which keeps them equally long, so that Join can use
    // one index for all.
    for (const CanvasVertex& vertex : vertices) {
        positions.push_back(vertex.position);
        colors.push_back(vertex.color);
        uvs[0].push_back(vertex.uv0);
        uvs[1].push_back(vertex.uv1);
        uvs[2].push_back(vertex.uv2);
        uvs[3].push_back(vertex.uv3);
        normals.push_back(vertex.normal);
        tangents.push_back(vertex.tangent);
    }
}

CanvasVertex VertexLists::Join(int index) const {
    // The values go by position, so their order must follow the members of CanvasVertex; two UV
    // sets swapped here would still compile.
    return {At(positions, index), At(colors, index), At(uvs[0], index),  At(uvs[1], index),
            At(uvs[2], index),    At(uvs[3], index), At(normals, index), At(tangents, index)};
}

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVertex(float2 position, Color32 color, float2 uv) {
    m_Vertices.push_back({.position = {position, 0}, .color = color, .uv0 = {uv, 0, 0}});
}

void VertexHelper::AddTriangle(int32_t a, int32_t b, int32_t c) {
    m_Indices.push_back(a);
    m_Indices.push_back(b);
    m_Indices.push_back(c);
}

void VertexHelper::AddQuad(const std::array<CanvasVertex, 4>& corners) {
    // Taken before the insertion: in a mesh that has 4 vertices, the triangles are 4 5 6 and 6 7
    // 4.
    const int first = vertexCount();
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
    const auto corner = [color](float x, float y, float u, float v) {
        return CanvasVertex{.position = {x, y, 0}, .color = color, .uv0 = {u, v, 0, 0}};
    };
    AddQuad({corner(rect.x, rect.y, uv.x, uv.y), corner(rect.x, rect.yMax(), uv.x, uv.yMax()),
             corner(rect.xMax(), rect.yMax(), uv.xMax(), uv.yMax()), corner(rect.xMax(), rect.y, uv.xMax(), uv.y)});
}

void VertexHelper::GetTriangleStream(std::vector<CanvasVertex>& stream) const {
    stream.clear();
    // Shared vertices are repeated, so a quad's 4 become 6 and each triangle can be changed alone.
    for (const int32_t index : m_Indices) {
        stream.push_back(At(m_Vertices, index));
    }
}

// To put back a stream that was read from this mesh, call Clear first, or the old triangles stay
// beside the new ones.
void VertexHelper::AddTriangleStream(std::span<const CanvasVertex> stream) {
    const int first = vertexCount();
    m_Vertices.insert(m_Vertices.end(), stream.begin(), stream.end());
    // Of 7 vertices, the first 6 make two triangles; the seventh is kept but not drawn.
    for (int corner = first; corner + 2 < vertexCount(); corner += 3) {
        AddTriangle(corner, corner + 1, corner + 2);
    }
}

void VertexHelper::CheckIndices() const {
    for (const int32_t index : m_Indices) {
        CheckIndex(index, m_Vertices.size());
    }
}

} // namespace orrin::engine
