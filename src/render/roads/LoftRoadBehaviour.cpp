/*
 * Samples splines into strips of quads and gathers them in shared vertex and index buffers, which
 * LoftAllRoads empties, fills through Loft and uploads as one mesh. Adding, removing or reordering
 * splines rebuilds at once, while an edit to a spline or a width sets a flag that OnFrame turns
 * into a single rebuild. Widths pair with splines by index, so both lists have to keep the same
 * order.
 */
#include "render/roads/LoftRoadBehaviour.h"

#include "core/app/Main.h"
#include "core/containers/IndexOf.h"
#include "engine/base/app/Application.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

constexpr int32_t k_MaxSegmentsPerMeter = 10;
constexpr float k_MinLength = 0.001f;
constexpr float k_MinHalfWidth = 0.001f;
constexpr float k_MaxHalfWidth = 10000;
constexpr float k_TangentProbe = 0.01f;

/// Where the spline itself has no tangent, that toward a point close by.
float3 DirectionAt(const Spline& spline, float t, const Spline::Point& point) {
    if (Length(point.tangent) != 0) {
        return point.tangent;
    }
    const float3 ahead = spline.PointAtLinearDistance(t, k_TangentProbe) - point.position;
    const float3 behind = spline.PointAtLinearDistance(t, -k_TangentProbe) - point.position;
    // If the point ahead coincides with this one, the direction away from the point behind serves
    // instead, and k_Forward if that vanishes too.
    return NormalizeSafe(ahead, NormalizeSafe(-behind, k_Forward));
}

template <class List, class T>
bool IsElementOf(const List& list, const T& element) {
    // Compares addresses, not values: a copy with equal contents doesn't count, so callers must
    // pass the element itself.
    return std::ranges::any_of(list, [&](const T& candidate) { return &candidate == &element; });
}

} // namespace

void SplineWidthDataContainer::Describe(TypeBuilder<SplineWidthDataContainer>& type) {
    type.Field("widths", &SplineWidthDataContainer::widths);
}

void LoftRoadBehaviour::Describe(TypeBuilder<LoftRoadBehaviour>& type) {
    // LoftAllRoads dereferences the mesh filter without a test, so the object must have one.
    type.Require<MeshFilter>()
        .Field("m_Widths", &LoftRoadBehaviour::m_Widths)
        .Field("m_Spline", &LoftRoadBehaviour::m_Spline)
        .Field("m_SegmentsPerMeter", &LoftRoadBehaviour::m_SegmentsPerMeter)
        .Field("m_Mesh", &LoftRoadBehaviour::m_Mesh)
        .Field("m_TextureScale", &LoftRoadBehaviour::m_TextureScale)
        .Field("m_bHasMesh", &LoftRoadBehaviour::m_bHasMesh);
}

std::vector<SplineData>& LoftRoadBehaviour::Widths() {
    for (SplineData& width : m_Widths) {
        if (width.defaultValue == 0) {
            width.defaultValue = 1;
        }
    }
    return m_Widths;
}

Ref<SplineContainer> LoftRoadBehaviour::Container() {
    if (!m_Spline) {
        m_Spline = GetComponent<SplineContainer>();
    }
    return m_Spline;
}

std::span<const Spline> LoftRoadBehaviour::LoftSplines() {
    if (!Container()) {
        Console::Error("Cannot loft road mesh because Spline reference is null", this);
        return {};
    }
    return m_Spline->splines();
}

const AssetRef<Mesh>& LoftRoadBehaviour::LoftMesh() {
    if (!m_Mesh) {
        m_Mesh = MakeAsset<Mesh>();
    }
    return m_Mesh;
}

int32_t LoftRoadBehaviour::SegmentsPerMeter() const {
    // Loft divides by this, so a stored 0 or less has to count as 1.
    return Clamp(m_SegmentsPerMeter, 1, k_MaxSegmentsPerMeter);
}

void LoftRoadBehaviour::OnEnabled() {
    if (Application::isPlaying() && Main::Instance()) {
        return;
    }
    // Forgetting the stored mesh makes LoftMesh create a new one, so the build doesn't write into
    // the old. The build also looks up m_Spline if it is empty, and the container handlers compare
    // against that.
    m_Mesh = nullptr;
    LoftAllRoads();
    SplineContainer::Events& events = SplineContainer::events();
    m_AddedToken = events.onAdded.Add([this](auto container, int) { OnSplineContainerAdded(container); });
    m_RemovedToken = events.onRemoved.Add([this](auto container, int i) { OnSplineContainerRemoved(container, i); });
    m_ReorderedToken =
        events.onReordered.Add([this](auto container, int, int) { OnSplineContainerReordered(container); });
    m_ChangedToken = Spline::onChanged().Add(
        [this](const Spline& spline, int, SplineModification) { OnAfterSplineWasModified(spline); });
}

void LoftRoadBehaviour::OnDisabled() {
    if (m_Mesh && !m_bHasMesh) {
        std::exchange(m_Mesh, nullptr)->Destroy();
    }
    SplineContainer::Events& events = SplineContainer::events();
    events.onAdded.Remove(m_AddedToken);
    events.onRemoved.Remove(m_RemovedToken);
    events.onReordered.Remove(m_ReorderedToken);
    Spline::onChanged().Remove(m_ChangedToken);
}

void LoftRoadBehaviour::OnFrame() {
    if (std::exchange(m_LoftRoadsRequested, false)) {
        LoftAllRoads();
    }
}

void LoftRoadBehaviour::OnSplineContainerAdded(Ref<SplineContainer> container) {
    if (container == m_Spline) {
        // Grows the list but never shortens it: 2 widths and 3 splines give a third entry with a
        // constant half-width of 1.
        m_Widths.resize(Max(m_Widths.size(), container->splines().size()), {.defaultValue = 1, .keys = {}});
        LoftAllRoads();
    }
}

void LoftRoadBehaviour::OnSplineContainerRemoved(Ref<SplineContainer> container, int index) {
    if (container == m_Spline) {
        if (HasIndex(m_Widths, index)) {
            // Later widths move down with their splines: removing 1 from A, B, C leaves A at 0 and
            // C at 1.
            m_Widths.erase(m_Widths.begin() + index);
        }
        LoftAllRoads();
    }
}

void LoftRoadBehaviour::OnSplineContainerReordered(Ref<SplineContainer> container) {
    if (container == m_Spline) {
        LoftAllRoads();
    }
}

void LoftRoadBehaviour::OnAfterSplineWasModified(const Spline& spline) {
    m_LoftRoadsRequested |= Container() && IsElementOf(m_Spline->splines(), spline);
}

void LoftRoadBehaviour::OnAfterSplineDataWasModified(const SplineData& splineData) {
    m_LoftRoadsRequested |= IsElementOf(m_Widths, splineData);
}

void LoftRoadBehaviour::LoftAllRoads() {
    LoftMesh()->Clear();
    m_Positions.clear();
    m_Normals.clear();
    m_Textures.clear();
    m_Indices.clear();
    for (int32_t index = 0; const Spline& spline : LoftSplines()) {
        // The index advances even when Loft skips a spline, so the widths after it still match.
        Loft(spline, index++);
    }
    m_Mesh->SetPositions(m_Positions);
    m_Mesh->SetNormals(m_Normals);
    m_Mesh->SetUVs(0, m_Textures);
    m_Mesh->SetTriangles(m_Indices);
    m_Mesh->Upload();
    GetComponent<MeshFilter>()->sharedMesh = m_Mesh;
}

void LoftRoadBehaviour::Loft(const Spline& spline, int32_t widthDataIndex) {
    if (spline.knotCount() < 2) {
        return;
    }
    LoftMesh()->Clear();
    const float length = spline.length();
    // A length near 0 would make the step huge, and one that isn't finite gives no usable segment
    // count.
    if (length <= k_MinLength || !std::isfinite(length)) {
        return;
    }
    const auto perMeter = static_cast<float>(SegmentsPerMeter());
    const int32_t segments = CeilToInt(length * perMeter);
    // One segment's share of the spline, whose t runs from 0 to 1. Length 2.5 at 1 segment per
    // meter gives 3 segments and a step of 0.4, so t goes 0, 0.4, 0.8, 1 and the last segment is
    // shorter.
    const float step = 1 / perMeter / length;

    float t = 0;
    AddVertexPair(spline, t, HalfWidthAt(widthDataIndex, t));
    for (int32_t segment = 0; segment < segments; ++segment) {
        // Counted from the whole buffer, as earlier roads may have filled part of it. The newest
        // pair is first and first + 1, and the indices already name the pair added below: with
        // first = 0 the triangles are 2, 1, 0 and 2, 3, 1, which wind the same way.
        const auto first = static_cast<uint32_t>(m_Positions.size() - 2);
        m_Indices.insert(m_Indices.end(), {first + 2, first + 1, first, first + 2, first + 3, first + 1});
        t = Min(t + step, 1.0f);
        AddVertexPair(spline, t, HalfWidthAt(widthDataIndex, t));
    }
}

float LoftRoadBehaviour::HalfWidthAt(int32_t widthDataIndex, float t) const {
    if (!HasIndex(m_Widths, widthDataIndex)) {
        return 1;
    }
    const SplineData& data = m_Widths[widthDataIndex];
    if (data.keys.empty()) {
        return data.defaultValue;
    }
    const float width = data.Evaluate(t);
    // A keyed width of 0 becomes 0.001, which keeps the two edges apart.
    return std::isnan(width) ? k_MaxHalfWidth : Clamp(width, k_MinHalfWidth, k_MaxHalfWidth);
}

void LoftRoadBehaviour::AddVertexPair(const Spline& spline, float t, float halfWidth) {
    const Spline::Point point = spline.Evaluate(t);
    const float3 right = NormalizeSafe(Cross(point.up, DirectionAt(spline, t, point)));
    // The object's scale will stretch the mesh, so it is divided out here: a half-width of 3 at
    // scale 2 gives an offset of 1.5, which is 3 again in the world.
    const float3 offset = right * halfWidth / transform()->lossyScale();
    m_Positions.insert(m_Positions.end(), {point.position - offset, point.position + offset});
    m_Normals.insert(m_Normals.end(), 2, point.up);
    m_Textures.insert(m_Textures.end(), {{0, t * m_TextureScale}, {1, t * m_TextureScale}});
}

} // namespace orrin
