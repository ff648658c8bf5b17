#pragma once

#include <cstring>

#include "engine/gfx/device/GraphicsDevice.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

template <class T>
inline constexpr AttributeFormat k_AttributeFormatOf = AttributeFormat::None;
template <>
inline constexpr AttributeFormat k_AttributeFormatOf<float2> = AttributeFormat::Float2;
template <>
inline constexpr AttributeFormat k_AttributeFormatOf<float3> = AttributeFormat::Float3;
template <>
inline constexpr AttributeFormat k_AttributeFormatOf<float4> = AttributeFormat::Float4;
template <>
inline constexpr AttributeFormat k_AttributeFormatOf<Color> = AttributeFormat::Float4;
template <>
inline constexpr AttributeFormat k_AttributeFormatOf<Color32> = AttributeFormat::Color32;

/// Vertices, and triangles in sub-meshes. Set the positions first: they decide how many vertices there are.
///
///     mesh->SetPositions(corners);
///     mesh->SetUVs(0, coordinates);
///     mesh->SetTriangles(indices);
///
/// A change is uploaded when the mesh is next drawn, and rewriting it reuses its memory. Colours are not converted.
/// In JSON too the positions come first:
///
///     { "$type": "Mesh", "positions": [[0, 0, 0], ...], "uv": [[0, 0], ...], "subMeshes": [[0, 1, 2]] }
class Mesh final : public Asset {
public:
    /// What `Drawing` needs of a mesh.
    struct GpuGeometry {
        std::array<AttributeSource, k_VertexAttributeCount> attributes;
        GpuHandle indices = GpuHandle::None;
    };

    struct IndexRange {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    static void Describe(TypeBuilder<Mesh>& type);

    /// Shared: one unit square around the origin in the xy plane, seen from -z.
    static const AssetRef<Mesh>& Quad();

    /// No vertices and one empty sub-mesh.
    void Clear();

    int vertexCount() const { return m_VertexCount; }
    bool HasAttribute(VertexAttribute attribute) const { return formatOf(attribute) != AttributeFormat::None; }
    AttributeFormat formatOf(VertexAttribute attribute) const { return At(m_Streams, attribute).format; }

    /// With another count, the other attributes are cut or padded, and a sub-mesh that no longer fits is emptied.
    void SetPositions(std::span<const float3> positions) { SetAttribute(VertexAttribute::Position, positions); }
    /// These take one value for each vertex, or none to remove the attribute; any other count throws.
    void SetNormals(std::span<const float3> normals) { SetAttribute(VertexAttribute::Normal, normals); }
    void SetTangents(std::span<const float4> tangents) { SetAttribute(VertexAttribute::Tangent, tangents); }
    void SetColors(std::span<const Color> colors) { SetAttribute(VertexAttribute::Color, colors); }
    void SetColors(std::span<const Color32> colors) { SetAttribute(VertexAttribute::Color, colors); }
    /// The sets are 0 to 3.
    void SetUVs(int set, std::span<const float2> uvs) { SetAttribute(UVAttribute(set), uvs); }
    void SetUVs(int set, std::span<const float3> uvs) { SetAttribute(UVAttribute(set), uvs); }
    void SetUVs(int set, std::span<const float4> uvs) { SetAttribute(UVAttribute(set), uvs); }

    /// Takes an attribute from one member of interleaved vertices.
    template <class Vertex, class T>
    void SetAttribute(VertexAttribute attribute, std::type_identity_t<std::span<const Vertex>> vertices,
                      T Vertex::*member) {
        static_assert(k_AttributeFormatOf<T> != AttributeFormat::None);
        std::byte* out = BeginAttribute(attribute, k_AttributeFormatOf<T>, vertices.size());
        for (const Vertex& vertex : vertices) {
            std::memcpy(std::exchange(out, out + sizeof(T)), &(vertex.*member), sizeof(T));
        }
    }

    /// Views of the CPU copy, valid until the next change; empty without it or without the attribute.
    std::span<const float3> positions() const { return values<float3>(VertexAttribute::Position); }
    std::span<const float3> normals() const { return values<float3>(VertexAttribute::Normal); }
    std::span<const float4> tangents() const { return values<float4>(VertexAttribute::Tangent); }
    /// Also empty when the attribute was set as a type of another format.
    template <class T>
    std::span<const T> values(VertexAttribute attribute) const {
        const Stream& stream = At(m_Streams, attribute);
        return {reinterpret_cast<const T*>(stream.bytes.data()),
                stream.format == k_AttributeFormatOf<T> ? stream.bytes.size() / sizeof(T) : 0};
    }
    /// One vertex's value in any format, padded with zeros.
    float4 GetValue(VertexAttribute attribute, int vertex) const;
    static VertexAttribute UVAttribute(int set);

    int subMeshCount() const { return m_SubMeshCount; }
    void SetSubMeshCount(int count);
    /// Three indices to a triangle, clockwise from the front. Throws for an index that has no vertex.
    void SetTriangles(std::span<const uint32_t> indices, int subMesh = 0);
    std::span<const uint32_t> triangles(int subMesh = 0) const { return subMeshAt(subMesh).indices; }
    /// Also without the CPU copy.
    uint32_t indexCount(int subMesh = 0) const { return subMeshAt(subMesh).range.count; }

    /// Around the positions, unless they have been set since the positions were.
    const Bounds& bounds() const;
    void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }
    void RecalculateBounds();
    /// Each vertex gets the mean of the triangles that use it, weighted by area.
    void RecalculateNormals();

    /// Uploads now. Without its CPU copy a mesh can only be drawn or cleared.
    void Upload(bool keepsCpuCopy = true);
    bool isReadable() const { return m_IsReadable; }

    /// Changes whenever the vertices or the triangles do.
    uint32_t version() const { return m_Version; }

    /// Uploads what has changed.
    const GpuGeometry& gpuGeometry() const;
    /// Where a sub-mesh lies in the index buffer, once that is uploaded.
    IndexRange gpuRange(int subMesh) const { return subMeshAt(subMesh).range; }

private:
    struct Stream {
        AttributeFormat format = AttributeFormat::None;
        std::vector<std::byte> bytes;
    };

    struct SubMesh {
        std::vector<uint32_t> indices;
        mutable IndexRange range;
    };

    template <class T>
    void SetAttribute(VertexAttribute attribute, std::span<const T> values) {
        std::byte* out = BeginAttribute(attribute, k_AttributeFormatOf<T>, values.size());
        if (!values.empty()) {
            std::memmove(out, values.data(), values.size_bytes());
        }
    }

    void OnUnload() override;

    const SubMesh& subMeshAt(int index) const { return m_SubMeshes[CheckIndex(index, m_SubMeshCount)]; }
    std::span<SubMesh> subMeshes() { return std::span(m_SubMeshes).first(m_SubMeshCount); }
    void BeginChange();
    std::byte* BeginAttribute(VertexAttribute attribute, AttributeFormat format, size_t count);
    void SetVertexCount(size_t count);
    void DropCpuCopy();
    void UploadVertices() const;
    void UploadIndices() const;

    std::array<Stream, k_VertexAttributeCount> m_Streams;
    int m_VertexCount = 0;
    /// Those beyond the count are empty, and kept for their memory.
    std::vector<SubMesh> m_SubMeshes = std::vector<SubMesh>(1);
    int m_SubMeshCount = 1;
    bool m_IsReadable = true;
    uint32_t m_Version = 1;

    mutable std::optional<Bounds> m_Bounds;
    mutable uint32_t m_UploadedVersion = 0;
    mutable GpuGeometry m_Geometry;
    mutable GpuObject m_VertexBuffer;
    mutable GpuObject m_IndexBuffer;
};

} // namespace orrin::engine
