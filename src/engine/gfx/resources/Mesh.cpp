/*
 * Holds vertices as one byte stream per attribute and triangles as one index list per sub-mesh,
 * and packs them into a vertex and an index buffer when the geometry is asked for. Changes to
 * either pass through BeginChange, which refuses them once the CPU copy is gone and raises the
 * version. gpuGeometry compares that version with the uploaded one and, if they differ, uploads
 * everything again. Positions set the vertex count that other attributes and indices are checked
 * against.
 */
#include "engine/gfx/resources/Mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

using IndexLists = std::vector<std::vector<uint32_t>>;

// Empty when the attribute is stored in another format, so a UV1 set of float4 shows up under
// "uv1x4" and leaves "uv1" empty.
template <class T, VertexAttribute Attribute>
std::vector<T> CopyOf(const Mesh& mesh) {
    const std::span<const T> values = mesh.values<T>(Attribute);
    return {values.begin(), values.end()};
}

IndexLists CopyOfSubMeshes(const Mesh& mesh) {
    IndexLists lists;
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        lists.emplace_back(mesh.triangles(i).begin(), mesh.triangles(i).end());
    }
    return lists;
}

bool FitsVertices(std::span<const uint32_t> indices, size_t vertexCount) {
    return std::ranges::all_of(indices, [vertexCount](uint32_t index) { return index < vertexCount; });
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    using enum VertexAttribute;
    using Coordinates = std::vector<float2>;
    type.Property("positions", CopyOf<float3, Position>, &Mesh::SetPositions)
        .Property("normals", CopyOf<float3, Normal>, &Mesh::SetNormals)
        .Property("colors", CopyOf<Color32, Color>,
                  [](Mesh& mesh, const std::vector<Color32>& c) { mesh.SetColors(c); })
        .Property("uv", CopyOf<float2, UV0>, [](Mesh& mesh, const Coordinates& uvs) { mesh.SetUVs(0, uvs); })
        .Property("uv1", CopyOf<float2, UV1>, [](Mesh& mesh, const Coordinates& uvs) { mesh.SetUVs(1, uvs); })
        .Property("uv1x4", CopyOf<float4, UV1>,
                  [](Mesh& mesh, const std::vector<float4>& uvs) {
                      // Left empty, it must not remove what "uv1" has given.
                      if (!uvs.empty()) {
                          mesh.SetUVs(1, uvs);
                      }
                  })
        .Property("subMeshes", CopyOfSubMeshes, [](Mesh& mesh, const IndexLists& lists) {
            // The count comes first, because SetTriangles accepts only an existing sub-mesh.
            mesh.SetSubMeshCount(static_cast<int>(lists.size()));
            for (int i = 0; i < mesh.subMeshCount(); ++i) {
                mesh.SetTriangles(lists[i], i);
            }
        });
}

const AssetRef<Mesh>& Mesh::Quad() {
    static Immortal<AssetRef<Mesh>> shared;
    AssetRef<Mesh>& quad = *shared;
    if (!quad) {
        quad = MakeAsset<Mesh>();
        quad->SetName("Quad");
        quad->SetPositions(std::vector<float3>{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        quad->SetUVs(0, std::vector<float2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quad->SetTriangles(std::vector<uint32_t>{0, 1, 2, 2, 3, 0});
        // Needs both the positions and the triangles, so it comes last.
        quad->RecalculateNormals();
    }
    return quad;
}

void Mesh::Clear() {
    m_IsReadable = true;
    // Going through 0 runs SetTriangles on each sub-mesh, which also resets an index count that
    // outlived the CPU copy. SetPositions alone would leave that count, since an empty list fits
    // any number of vertices. BeginChange would throw here if the mesh were not marked readable
    // first.
    SetSubMeshCount(0);
    SetSubMeshCount(1);
    SetPositions({});
}

float4 Mesh::GetValue(VertexAttribute attribute, int vertex) const {
    const Stream& stream = At(m_Streams, attribute);
    if (stream.format == AttributeFormat::Color32) {
        return ToFloat4(ToColor(At(values<Color32>(attribute), vertex)));
    }
    const size_t size = SizeOf(stream.format);
    float4 value{};
    // The other formats are plain floats, copied over the front of a zeroed vector: a float2 of
    // (3, 4) gives (3, 4, 0, 0).
    std::memcpy(&value[0], &At(stream.bytes, CheckIndex(vertex, m_VertexCount) * size), size);
    return value;
}

VertexAttribute Mesh::UVAttribute(int set) {
    using enum VertexAttribute;
    static constexpr VertexAttribute k_Sets[] = {UV0, UV1, UV2, UV3};
    return At(k_Sets, set);
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) {
        throw ArgumentOutOfRangeError("A mesh cannot have a negative number of sub-meshes.");
    }
    BeginChange();
    // Empties the sub-meshes that fall away while the old count still admits their indices.
    for (int i = count; i < m_SubMeshCount; ++i) {
        SetTriangles({}, i);
    }
    // Grows but does not shrink: going from 3 sub-meshes to 1 and back finds the three lists
    // again, empty but with their memory.
    m_SubMeshes.resize(Max<size_t>(m_SubMeshes.size(), count));
    m_SubMeshCount = count;
}

void Mesh::SetTriangles(std::span<const uint32_t> indices, int subMesh) {
    SubMesh& target = At(subMeshes(), subMesh);
    // Checked before BeginChange, so a rejected list leaves the triangles and the version as they
    // were.
    if (indices.size() % 3 != 0 || !FitsVertices(indices, m_VertexCount)) {
        throw ArgumentOutOfRangeError(
            fmt::format("The indices are not triangles of the {} vertices of {}.", m_VertexCount, ToString()));
    }
    BeginChange();
    target.indices.assign(indices.begin(), indices.end());
    target.range.count = static_cast<uint32_t>(indices.size());
}

const Bounds& Mesh::bounds() const {
    if (!m_Bounds) {
        const std::span<const float3> points = positions();
        // Starts from a real point, as starting from zero would pull the origin into the box. A
        // mesh without positions gets an empty box at the origin.
        float3 min = points.empty() ? float3{} : points[0];
        float3 max = min;
        for (const float3 point : points) {
            min = Min(min, point);
            max = Max(max, point);
        }
        m_Bounds = Bounds::FromMinMax(min, max);
    }
    return *m_Bounds;
}

void Mesh::RecalculateBounds() {
    // Without the CPU copy there are no positions to measure, so the known box is kept.
    if (m_IsReadable) {
        m_Bounds.reset();
    }
}

void Mesh::RecalculateNormals() {
    std::byte* bytes = BeginAttribute(VertexAttribute::Normal, AttributeFormat::Float3, m_VertexCount);
    const std::span sums(reinterpret_cast<float3*>(bytes), m_VertexCount);
    // The stream may still hold the previous normals, which would otherwise be added in.
    std::ranges::fill(sums, float3{});
    const std::span<const float3> points = positions();
    for (const SubMesh& subMesh : subMeshes()) {
        for (size_t i = 0; i < subMesh.indices.size(); i += 3) {
            const std::span corners = std::span(subMesh.indices).subspan(i, 3);
            const float3 origin = points[corners[0]];
            // The cross product is twice as long as the triangle's area, which gives the
            // weighting. For the quad's corners 0, 1, 2 it is (0, 1, 0) x (1, 1, 0) = (0, 0, -1),
            // towards -z.
            const float3 normal = Cross(points[corners[1]] - origin, points[corners[2]] - origin);
            for (const uint32_t corner : corners) {
                sums[corner] += normal;
            }
        }
    }
    for (float3& sum : sums) {
        // A vertex that no triangle uses arrives here with a zero sum, which has no direction.
        sum = NormalizeSafe(sum);
    }
}

void Mesh::Upload(bool keepsCpuCopy) {
    gpuGeometry();
    if (!keepsCpuCopy) {
        // Computed while the positions still exist. The version is not raised by dropping them, so
        // the uploaded buffers are not overwritten with nothing.
        m_Bounds = bounds();
        DropCpuCopy();
    }
}

const Mesh::GpuGeometry& Mesh::gpuGeometry() const {
    if (!m_VertexBuffer) {
        m_VertexBuffer.Reset(Gpu::device().CreateBuffer(BufferKind::Vertex));
        m_IndexBuffer.Reset(Gpu::device().CreateBuffer(BufferKind::Index));
        // Makes the versions differ, so that new buffers are filled even if this version was
        // uploaded to earlier ones.
        m_UploadedVersion = m_Version - 1;
    }
    if (std::exchange(m_UploadedVersion, m_Version) != m_Version) {
        UploadVertices();
        UploadIndices();
    }
    return m_Geometry;
}

void Mesh::OnUnload() {
    DropCpuCopy();
    m_VertexBuffer.Reset();
    m_IndexBuffer.Reset();
}

void Mesh::BeginChange() {
    if (!m_IsReadable) {
        throw InvalidOperationError(ToString() + " has no CPU copy to change.");
    }
    ++m_Version;
}

// Returns room for `count` values, which the caller must fill. A count of 0 removes the attribute.
std::byte* Mesh::BeginAttribute(VertexAttribute attribute, AttributeFormat format, size_t count) {
    BeginChange();
    if (attribute == VertexAttribute::Position) {
        if (format != AttributeFormat::Float3) {
            throw InvalidCastError("Positions have three components.");
        }
        // Fits the other streams and the sub-meshes to the new count. The bounds are dropped too,
        // including any given through SetBounds.
        SetVertexCount(count);
        m_Bounds.reset();
    } else if (count != 0 && std::cmp_not_equal(count, m_VertexCount)) {
        throw ArgumentOutOfRangeError(fmt::format("{} has {} vertices, not {}.", ToString(), m_VertexCount, count));
    }
    Stream& stream = At(m_Streams, attribute);
    stream.format = count == 0 ? AttributeFormat::None : format;
    stream.bytes.resize(count * SizeOf(format));
    return stream.bytes.data();
}

void Mesh::SetVertexCount(size_t count) {
    for (Stream& stream : m_Streams) {
        stream.format = count == 0 ? AttributeFormat::None : stream.format;
        // New vertices get zero bytes: from 4 to 6 vertices, a float2 stream grows from 32 to 48
        // bytes. At a count of 0 the formats are forgotten as well, so the attributes must be set
        // again.
        stream.bytes.resize(count * SizeOf(stream.format));
    }
    // Only a smaller count can strand an index, and m_VertexCount must hold the old count until
    // this loop ends. Going from 8 to 4, a sub-mesh that uses vertex 5 loses all its triangles,
    // not just that one.
    for (int i = 0; i < m_SubMeshCount && std::cmp_less(count, m_VertexCount); ++i) {
        if (!FitsVertices(triangles(i), count)) {
            SetTriangles({}, i);
        }
    }
    m_VertexCount = static_cast<int>(count);
}

void Mesh::DropCpuCopy() {
    m_IsReadable = false;
    for (Stream& stream : m_Streams) {
        // Assigning a new vector gives up the memory, which clear() would keep. Formats, vertex
        // count and index ranges stay, so the mesh can still be described and drawn.
        stream.bytes = std::vector<std::byte>();
    }
    for (SubMesh& subMesh : m_SubMeshes) {
        subMesh.indices = std::vector<uint32_t>();
    }
}

// Lays the streams end to end: 4 vertices with float3 positions and one float2 set take 48 + 32 =
// 80 bytes. The offsets are found first, because the buffer needs its full size before the writes.
void Mesh::UploadVertices() const {
    const GpuHandle buffer = m_VertexBuffer.handle();
    uint32_t size = 0;
    for (int i = 0; i < k_VertexAttributeCount; ++i) {
        const Stream& stream = m_Streams[i];
        m_Geometry.attributes[i] =
            stream.bytes.empty() ? AttributeSource{} : AttributeSource{buffer, size, 0, stream.format};
        size += static_cast<uint32_t>(stream.bytes.size());
    }
    Gpu::device().ResizeBuffer(buffer, size);
    for (int i = 0; i < k_VertexAttributeCount; ++i) {
        if (!m_Streams[i].bytes.empty()) {
            Gpu::device().WriteBuffer(buffer, m_Geometry.attributes[i].offset, m_Streams[i].bytes);
        }
    }
}

void Mesh::UploadIndices() const {
    const GpuHandle buffer = m_Geometry.indices = m_IndexBuffer.handle();
    uint32_t count = 0;
    for (const SubMesh& subMesh : m_SubMeshes) {
        // Lists of 6 and 3 indices get the ranges {0, 6} and {6, 3}, and the second is written at
        // byte 24. Sub-meshes beyond the count are empty and add nothing.
        subMesh.range = {count, static_cast<uint32_t>(subMesh.indices.size())};
        count += subMesh.range.count;
    }
    Gpu::device().ResizeBuffer(buffer, count * sizeof(uint32_t));
    for (const SubMesh& subMesh : m_SubMeshes) {
        if (!subMesh.indices.empty()) {
            Gpu::device().WriteBuffer(buffer, subMesh.range.first * sizeof(uint32_t),
                                      std::as_bytes(std::span(subMesh.indices)));
        }
    }
}

} // namespace orrin::engine
