/*
 * Collects vertices in parallel lists, one for each channel, beside a list of triangle indices,
 * and copies them all into a `Mesh` at the end. What is added ends in an append to these lists,
 * which `lists()` borrows at first use and `Dispose` gives back. The per-vertex lists run in step:
 * entry i of each belongs to vertex i, so whatever shortens them goes through `ForEach`. Added
 * indices are not checked against the vertex count.
 */
#include "ui/effects/UIVertexHelper.h"

#include "core/containers/ObjectPool.h"
#include "engine/gfx/resources/Mesh.h"

namespace orrin {
namespace {

constexpr int32_t k_VertexLimit = 65000;
constexpr int32_t k_QuadVertices = 4;
constexpr int32_t k_QuadIndices = 6;

} // namespace

// `indices` is not visited, since it has a length of its own. The lists differ in element type, so
// `visit` has to be generic.
template <class Visit>
void UIVertexHelper::Lists::ForEach(Visit visit) {
    visit(positions);
    visit(colors);
    std::ranges::for_each(uvs, visit);
    visit(normals);
    visit(tangents);
}

UIVertexHelper::UIVertexHelper(const Mesh& m) {
    for (int i = 0; i < m.vertexCount(); ++i) {
        const auto read = [&](VertexAttribute attribute, float4 otherwise = float4(0)) {
            return m.HasAttribute(attribute) ? m.GetValue(attribute, i) : otherwise;
        };
        AddVert(CanvasVertex{float3(read(VertexAttribute::Position)),
                             ToColor32(ToColor(read(VertexAttribute::Color, float4(1)))), read(Mesh::UVAttribute(0)),
                             read(Mesh::UVAttribute(1)), read(Mesh::UVAttribute(2)), read(Mesh::UVAttribute(3)),
                             float3(read(VertexAttribute::Normal, {s_DefaultNormal, 0})),
                             read(VertexAttribute::Tangent, s_DefaultTangent)});
    }
    lists().indices.assign(m.triangles().begin(), m.triangles().end());
}

UIVertexHelper::Lists& UIVertexHelper::lists() {
    if (!m_Lists) {
        m_Lists = ObjectPool<Lists>::Get();
    }
    return *m_Lists;
}

void UIVertexHelper::Dispose() {
    if (m_Lists) {
        // The lists go back empty, so the next borrower does not start with this mesh's vertices.
        Clear();
        ObjectPool<Lists>::Recycle(std::exchange(m_Lists, nullptr));
    }
}

void UIVertexHelper::Clear() {
    if (m_Lists) {
        m_Lists->ForEach([](auto& list) { list.clear(); });
        m_Lists->indices.clear();
    }
}

void UIVertexHelper::SetUIVertex(const CanvasVertex& vertex, int32_t i) {
    // Checked before the append, so that a bad index changes nothing. With 4 vertices and i = 1,
    // the new one is appended as entry 4, copied over entry 1 and popped, which leaves 4 again.
    const size_t index = CheckIndex(i, lists().positions.size());
    m_Lists->Append({&vertex, 1});
    m_Lists->ForEach([index](auto& list) {
        list[index] = list.back();
        list.pop_back();
    });
}

void UIVertexHelper::RemoveUIVertex(int32_t i) {
    CheckIndex(i, lists().positions.size());
    // Later vertices move down one place: once vertex 2 is gone, an index of 2 means the former
    // vertex 3.
    m_Lists->ForEach([i](auto& list) { list.erase(list.begin() + i); });
}

void UIVertexHelper::AddVert(float3 position, Color32 color, float2 uv0, float2 uv1, float2 uv2, float2 uv3,
                             float3 normal, float4 tangent) {
    const CanvasVertex vertex{position, color, {uv0, 0, 0}, {uv1, 0, 0}, {uv2, 0, 0}, {uv3, 0, 0}, normal, tangent};
    lists().Append({&vertex, 1});
}

void UIVertexHelper::AddVert(const CanvasVertex& v) {
    AddVert(v.position, v.color, float2(v.uv0), float2(v.uv1), float2(v.uv2), float2(v.uv3), v.normal, v.tangent);
}

void UIVertexHelper::AddTriangle(int32_t idx0, int32_t idx1, int32_t idx2) {
    AddUIVertexStream({}, std::array{idx0, idx1, idx2});
}

void UIVertexHelper::AddUIVertexQuad(const std::array<CanvasVertex, 4>& verts) {
    // Taken before the vertices are added. With 8 present, the triangles are 8, 9, 10 and 10, 11,
    // 8, so the corners must come in order around the outline.
    const int32_t first = currentVertCount();
    for (const CanvasVertex& v : verts) {
        AddVert(v.position, v.color, float2(v.uv0), float2(v.uv1), v.normal, v.tangent);
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UIVertexHelper::RemoveQuad(int32_t index) {
    std::vector<uint32_t>& indices = Deref(m_Lists).indices;
    // `index` is a place in the index list, not the number of a quad. With 12 indices 6 passes, as
    // 6 + 6 - 1 = 11 is the last place, and 7 does not.
    CheckIndex(CheckIndex(index, indices.size()) + k_QuadIndices - 1, indices.size());
    const auto later = indices.erase(indices.begin() + index, indices.begin() + index + k_QuadIndices);
    std::for_each(later, indices.end(), [](uint32_t& vertex) { vertex -= k_QuadVertices; });
}

void UIVertexHelper::AddUIVertexStream(std::span<const CanvasVertex> verts, std::span<const int32_t> indices) {
    // Calling `lists()` first also makes sure that `m_Lists` is set for the next line.
    lists().Append(verts);
    m_Lists->indices.insert(m_Lists->indices.end(), indices.begin(), indices.end());
}

void UIVertexHelper::AddUIVertexTriangleStream(std::span<const CanvasVertex> verts) {
    const int32_t first = currentVertCount();
    lists().Append(verts);
    // One or two vertices left over at the end stay in the lists without a triangle: 7 vertices
    // from 0 on give triangles at 0 and 3 only.
    for (int32_t corner = first; corner + 2 < currentVertCount(); corner += 3) {
        AddTriangle(corner, corner + 1, corner + 2);
    }
}

void UIVertexHelper::GetUIVertexStream(std::vector<CanvasVertex>& stream) {
    stream.clear();
    for (const uint32_t index : lists().indices) {
        // Vertices shared between triangles are repeated: a quad of 4 vertices and 6 indices gives
        // 6 entries.
        stream.push_back(m_Lists->Join(static_cast<int>(index)));
    }
}

void UIVertexHelper::FillMesh(Mesh& mesh) {
    mesh.Clear();
    if (currentVertCount() >= k_VertexLimit) {
        throw ArgumentOutOfRangeError("Mesh can not have more than 65000 vertices");
    }
    const Lists& source = lists();
    mesh.SetPositions(source.positions);
    mesh.SetColors(source.colors);
    for (int set = 0; set < std::ssize(source.uvs); ++set) {
        mesh.SetUVs(set, source.uvs[set]);
    }
    mesh.SetNormals(source.normals);
    mesh.SetTangents(source.tangents);
    mesh.SetTriangles(source.indices);
    mesh.RecalculateBounds();
}

} // namespace orrin
