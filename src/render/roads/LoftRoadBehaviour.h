#pragma once

#include "engine/scene/DataAsset.h"
#include "engine/splines/SplineContainer.h"
#include "engine/splines/SplineData.h"

namespace orrin::engine {
class Mesh;
}

namespace orrin {

/// Widths for roads, for tools to keep.
class SplineWidthDataContainer final : public DataAsset {
public:
    static void Describe(TypeBuilder<SplineWidthDataContainer>& type);

    std::vector<SplineData> widths;
};

/// Builds a flat road along each spline of a container, into its object's mesh filter, and again when they change. In a
/// game that plays with the framework's entry object it does nothing by itself, and the stored mesh is used;
/// `LoftAllRoads` works all the same.
class LoftRoadBehaviour final : public Component {
public:
    static void Describe(TypeBuilder<LoftRoadBehaviour>& type);

    /// Half-widths, one entry for each spline. A default of 0 has become 1.
    std::vector<SplineData>& Widths();
    /// The one on its own object, unless it was given another.
    Ref<SplineContainer> Container();
    void SetContainer(Ref<SplineContainer> container) { m_Spline = container; }
    /// Without a container: none, and an error.
    std::span<const Spline> LoftSplines();
    std::span<const Spline> splines() { return LoftSplines(); }
    const AssetRef<Mesh>& LoftMesh();
    int32_t SegmentsPerMeter() const;

    void LoftAllRoads();
    /// Adds one road to the vertices that `LoftAllRoads` collects.
    void Loft(const Spline& spline, int32_t widthDataIndex);

    /// For tools. Each asks for a rebuild in the next frame if what has changed is this road's.
    void OnAfterSplineWasModified(const Spline& spline);
    void OnAfterSplineDataWasModified(const SplineData& splineData);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void OnSplineContainerAdded(Ref<SplineContainer> container);
    void OnSplineContainerRemoved(Ref<SplineContainer> container, int index);
    void OnSplineContainerReordered(Ref<SplineContainer> container);

    float HalfWidthAt(int32_t widthDataIndex, float t) const;
    void AddVertexPair(const Spline& spline, float t, float halfWidth);

    std::vector<SplineData> m_Widths;
    Ref<SplineContainer> m_Spline;
    int32_t m_SegmentsPerMeter = 1;
    AssetRef<Mesh> m_Mesh;
    /// Repeats of the texture over a spline's whole length.
    float m_TextureScale = 1;
    /// Disabling leaves the mesh alone.
    bool m_bHasMesh = false;

    std::vector<float3> m_Positions;
    std::vector<float3> m_Normals;
    std::vector<float2> m_Textures;
    std::vector<uint32_t> m_Indices;
    bool m_LoftRoadsRequested = false;
    SignalToken m_AddedToken{};
    SignalToken m_RemovedToken{};
    SignalToken m_ReorderedToken{};
    SignalToken m_ChangedToken{};
};

} // namespace orrin
