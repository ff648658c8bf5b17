/*
 * Merges the bounds of the caster's meshes into one world box, measures that box in the light's
 * space and builds an orthographic view and projection from it. The result goes to
 * `PipelineValues`, where it stays until the next fit or until the component is destroyed.
 */
#include "render/lighting/HighQualityShadow.h"

#include "engine/gfx/device/GraphicsDevice.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void HighQualityShadow::Describe(TypeBuilder<HighQualityShadow>& type) {
    type.Field("shadowCaster", &HighQualityShadow::shadowCaster)
        .Field("mainLight", &HighQualityShadow::mainLight)
        .Field("shadowClipDistance", &HighQualityShadow::shadowClipDistance);
}

Ref<Light> HighQualityShadow::FindMainDirectionalLight() {
    std::vector<Ref<Light>> lights;
    Scene::FindAll(lights);
    const auto found = std::ranges::find_if(
        lights, [](Ref<Light> light) { return light->lightType == LightType::Directional && light->castsShadows; });
    return found != lights.end() ? *found : nullptr;
}

void HighQualityShadow::OnStart() {
    // The list is gathered once, so assigning another caster later does not change the meshes that
    // are fitted.
    if (shadowCaster) {
        shadowCaster->GetComponentsBelow(skinmeshes);
    }
}

void HighQualityShadow::OnFrame() {
    const std::optional<Bounds> bounds = shadowCaster ? CasterBounds() : std::nullopt;
    // The light is kept once found; while there is none, the scene is searched again every frame.
    if (bounds && !mainLight) {
        mainLight = FindMainDirectionalLight();
    }
    if (bounds && mainLight) {
        Fit(*bounds);
    }
}

void HighQualityShadow::OnDestroying() {
    PipelineValues::current().customShadow.enabled = false;
}

std::optional<Bounds> HighQualityShadow::CasterBounds() const {
    std::optional<Bounds> bounds;
    for (const Ref<SkinnedMeshRenderer> mesh : skinmeshes) {
        if (mesh && bounds) {
            bounds->Merge(mesh->bounds());
        } else if (mesh) {
            // The first mesh starts the box, so the world origin is not drawn into it.
            bounds = mesh->bounds();
        }
    }
    return bounds;
}

void HighQualityShadow::Fit(const Bounds& bounds) {
    viewMatrix = mainLight->transform()->worldToLocalMatrix();
    const Bounds seen = TransformBounds(viewMatrix, bounds);
    // The box was measured before this mirroring, so in `min` and `max` depth still grows away
    // from the light.
    if (Gpu::device().capabilities.usesReversedDepth) {
        viewMatrix = TRS({}, {}, {1, 1, -1}) * viewMatrix;
    }

    const float3 min = seen.min();
    const float3 max = seen.max() + k_Forward * (shadowClipDistance * shadowCaster->localScale().x);
    // Maps the box to -1 to 1 across. For x from 2 to 6 the scale is 0.5 and the offset -2, so 2
    // lands on -1 and 6 on 1.
    projMatrix = TRS(-(max + min) / (max - min), {}, float3(2, 2, -2) / (max - min));
    PipelineValues::current().customShadow = {.enabled = true, .view = viewMatrix, .projection = projMatrix};
}

} // namespace orrin
