#pragma once

#include <memory>

#include "engine/canvas/graphics/VertexHelper.h"

namespace orrin::engine {
class Mesh;
}

namespace orrin {

/// Builds a mesh in parallel lists, which it borrows from a pool at first need: in steady use it allocates nothing.
class UIVertexHelper : NonCopyable {
public:
    static constexpr float4 s_DefaultTangent{1, 0, 0, -1};
    static constexpr float3 s_DefaultNormal{0, 0, -1};

    UIVertexHelper() = default;
    /// Takes the first sub-mesh. Channels that the mesh lacks get the values of a new `CanvasVertex`.
    explicit UIVertexHelper(const Mesh& m);
    ~UIVertexHelper() { Dispose(); }

    /// Gives the lists back; it can be used again.
    void Dispose();
    void Clear();

    int32_t currentVertCount() const { return m_Lists ? static_cast<int32_t>(m_Lists->positions.size()) : 0; }
    int32_t currentIndexCount() const { return m_Lists ? static_cast<int32_t>(m_Lists->indices.size()) : 0; }

    void PopulateUIVertex(CanvasVertex& vertex, int32_t i) { vertex = lists().Join(i); }
    void SetUIVertex(const CanvasVertex& vertex, int32_t i);
    void SetUIVertexPosition(float3 position, int32_t i) { At(lists().positions, i) = position; }
    /// Leaves the indices as they are.
    void RemoveUIVertex(int32_t i);

    void AddVert(float3 position, Color32 color, float2 uv0, float2 uv1, float2 uv2, float2 uv3, float3 normal,
                 float4 tangent);
    void AddVert(float3 position, Color32 color, float2 uv0, float2 uv1, float3 normal, float4 tangent) {
        AddVert(position, color, uv0, uv1, {0, 0}, {0, 0}, normal, tangent);
    }
    void AddVert(float3 position, Color32 color, float2 uv0) {
        AddVert(position, color, uv0, {0, 0}, s_DefaultNormal, s_DefaultTangent);
    }
    /// Keeps only x and y of each UV set.
    void AddVert(const CanvasVertex& v);

    void AddTriangle(int32_t idx0, int32_t idx1, int32_t idx2);
    /// Drops UV sets 2 and 3.
    void AddUIVertexQuad(const std::array<CanvasVertex, 4>& verts);
    /// Removes the six indices from `index` on, and lowers the later ones by 4, for when the quad's vertices go too.
    void RemoveQuad(int32_t index);

    /// The indices are taken as they are.
    void AddUIVertexStream(std::span<const CanvasVertex> verts, std::span<const int32_t> indices);
    void AddUIVertexTriangleStream(std::span<const CanvasVertex> verts);
    /// Empties `stream` and gives it a vertex for each index.
    void GetUIVertexStream(std::vector<CanvasVertex>& stream);

    /// Clears the mesh, and then throws if there are 65000 vertices or more.
    void FillMesh(Mesh& mesh);

private:
    struct Lists : VertexLists {
        /// Calls `visit` with each per-vertex list.
        template <class Visit>
        void ForEach(Visit visit);

        std::vector<uint32_t> indices;
    };

    Lists& lists();

    std::shared_ptr<Lists> m_Lists;
};

} // namespace orrin
