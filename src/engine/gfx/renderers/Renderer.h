#pragma once

#include "engine/gfx/pipeline/Drawable.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/scene/Component.h"

namespace orrin::engine {

class Mesh;
struct DrawOptions;

/// The base of the components that draw a mesh with a material while they are enabled. Without either, or once either
/// has been destroyed, it draws nothing.
///
/// A derived class gives `bounds` and `MeshFor`; the base culls, sorts and draws the mesh's first sub-mesh.
class Renderer : public Component, public Drawable {
public:
    static constexpr int k_NoLightmap = -1;

    static void Describe(TypeBuilder<Renderer>& type);

    /// In world space.
    virtual Bounds bounds() = 0;

    /// Empty when it has none.
    const PropertyBlock& propertyBlock() const { return m_Block; }
    /// Keeps a copy, in place of the block it had.
    void SetPropertyBlock(const PropertyBlock& block) { m_Block = block; }
    void ClearPropertyBlock() { m_Block.Clear(); }

    std::string_view sortingLayerName() const { return SortingLayers::NameOf(sortingLayerId); }
    void SetSortingLayerName(std::string_view name) { sortingLayerId = SortingLayers::IdOf(name); }

    AssetRef<Material> sharedMaterial;
    int sortingLayerId = SortingLayers::k_Default;
    int32_t sortingOrder = 0;
    /// Into `Lightmaps::all`.
    int lightmapIndex = k_NoLightmap;
    /// xy is the scale, zw the offset.
    float4 lightmapScaleOffset{1, 1, 0, 0};

    /// Kept for features and tools; the pipeline's own draws do not look at them.
    bool castsShadows = true;
    bool receivesShadows = true;
    bool usesLightProbes = true;
    bool usesReflectionProbes = true;
    bool allowsDynamicOcclusion = true;

protected:
    /// An override calls these.
    void OnEnabled() override { SetVisibleToCameras(true); }
    void OnDisabled() override { SetVisibleToCameras(false); }

    /// Once for each camera that sees the bounds, so the mesh may be made to face it. Null draws nothing.
    virtual Mesh* MeshFor(const Camera& camera) = 0;

    /// The last word on a draw, which comes with the object's matrix and the renderer's block: the place to draw in
    /// world space, to add instances, or to `AddValues`.
    virtual void AdjustDraw(DrawOptions& /*options*/) {}

    /// Makes the draw. One that has several sub-meshes to show calls this for each.
    virtual void DrawMesh(const Mesh& mesh, const Material& material, DrawOptions& options);

    /// The block of this one draw, which starts as a copy of the renderer's.
    PropertyBlock& AddValues(DrawOptions& options) const;

private:
    void Submit(const CullingView& view, std::vector<DrawItem>& items) final;
    void DrawPart(int part, const Material& material, int pass) final;

    PropertyBlock m_Block;
    Ref<Mesh> m_SubmittedMesh;
    /// Kept from the cull, so that drawing in material order need not go through the scene object again.
    Ref<Transform> m_SubmittedTransform;
};

} // namespace orrin::engine
