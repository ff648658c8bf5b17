/*
 * Culls a renderer for a camera and draws it afterwards. Submit tests the layer and the bounds,
 * asks the derived class for a mesh and keeps it, with the transform, for DrawPart. DrawPart sets
 * up the options, lets AdjustDraw change them, adds the lightmap and hands over to DrawMesh.
 * Values for a single draw go into one block that all renderers share, so draws must not overlap.
 */
#include "engine/gfx/renderers/Renderer.h"

#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/pipeline/SceneUniforms.h"
#include "engine/gfx/pipeline/ScopedKeyword.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

PropertyBlock& TheDrawBlock() {
    static Immortal<PropertyBlock> block;
    return *block;
}

void SetLightmap(PropertyBlock& block, const Lightmap& lightmap, float4 scaleOffset) {
    block.SetTexture(SceneUniforms::k_LightmapColor, lightmap.color);
    block.SetTexture(SceneUniforms::k_LightmapDirection, lightmap.direction);
    block.SetTexture(SceneUniforms::k_LightmapShadowMask, lightmap.shadowMask);
    block.SetVector(SceneUniforms::k_LightmapScaleOffset, scaleOffset);
}

const Lightmap* FindLightmap(int index) {
    const bool isListed = index >= 0 && index < std::ssize(Lightmaps::all());
    // A listed lightmap without a colour texture counts as none, so the draw does without the
    // keyword too.
    return isListed && Lightmaps::all()[index].color ? &Lightmaps::all()[index] : nullptr;
}

} // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("sharedMaterial", &Renderer::sharedMaterial)
        .Property(
            "sortingLayer", [](const Renderer& renderer) { return std::string(renderer.sortingLayerName()); },
            &Renderer::SetSortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Field("castsShadows", &Renderer::castsShadows)
        .Field("receivesShadows", &Renderer::receivesShadows)
        .Field("usesLightProbes", &Renderer::usesLightProbes)
        .Field("usesReflectionProbes", &Renderer::usesReflectionProbes)
        .Field("allowsDynamicOcclusion", &Renderer::allowsDynamicOcclusion);
}

void Renderer::DrawMesh(const Mesh& mesh, const Material& material, DrawOptions& options) {
    Drawing::Draw(mesh, material, options);
}

PropertyBlock& Renderer::AddValues(DrawOptions& options) const {
    PropertyBlock& block = TheDrawBlock();
    // The exchange points the draw at the shared block and tells whether it was there already.
    // Only the first call copies the renderer's values, so a later one keeps what was added in
    // between.
    if (std::exchange(options.block, &block) != &block) {
        block = m_Block;
    }
    return block;
}

void Renderer::Submit(const CullingView& view, std::vector<DrawItem>& items) {
    const int layer = sceneObject()->layer();
    Material* material = sharedMaterial.get();
    if (!material || (view.layerMask & Layers::MaskOf(layer)) == 0) {
        return;
    }
    const Bounds box = bounds();
    // MeshFor may build a mesh, so it is asked only once the bounds pass.
    m_SubmittedMesh = MayBeVisible(view.planes, box) ? MeshFor(view.camera) : nullptr;
    m_SubmittedTransform = transform();
    if (m_SubmittedMesh) {
        items.push_back({.owner = this,
                         .material = material,
                         .queue = material->renderQueue(),
                         .position = box.center,
                         .layer = layer,
                         .sortingLayer = sortingLayerId,
                         .sortingOrder = sortingOrder});
    }
}

void Renderer::DrawPart(int, const Material& material, int pass) {
    const Mesh* mesh = m_SubmittedMesh.get();
    if (!mesh || mesh->subMeshCount() == 0) {
        return;
    }
    // An object whose transform was replaced since the cull draws at its new one.
    const Ref<Transform> pose = m_SubmittedTransform ? m_SubmittedTransform : transform();
    // The draw uses the renderer's own block until AddValues swaps it, so a draw with nothing to
    // add copies nothing.
    DrawOptions options{.objectToWorld = pose->localToWorldMatrix(), .pass = pass, .block = &m_Block};
    AdjustDraw(options);
    // Declared outside the branch because the keyword has to stay on until DrawMesh has chosen its
    // shader variant.
    std::optional<ScopedKeyword> lightmapKeyword;
    if (const Lightmap* lightmap = FindLightmap(lightmapIndex)) {
        lightmapKeyword.emplace(SceneUniforms::k_LightmapKeyword);
        // This follows AdjustDraw, so the lightmap's values replace any that an override set under
        // the same names.
        SetLightmap(AddValues(options), *lightmap, lightmapScaleOffset);
    }
    DrawMesh(*mesh, material, options);
    // It must not keep textures alive.
    TheDrawBlock().Clear();
}

} // namespace orrin::engine
