#include "world/records/ObjectLightMapInfo.h"

#include "engine/gfx/renderers/Renderer.h"
#include "render/batched/CustomMeshRenderer.h"
#include "world/ForEachBelow.h"

namespace orrin {
namespace {

void SetBaked(const Renderer& renderer, bool isBaked) {
    if (const Ref<CustomMeshRenderer> custom = renderer.GetComponent<CustomMeshRenderer>()) {
        custom->SetBRGRenderVaild(!isBaked);
    }
    renderer.sceneObject()->isStatic = isBaked;
}

} // namespace

void ObjectLightMapInfo::SetupLightMaps(Ref<SceneObject> root, int32_t lightmapOffset,
                                        std::span<const ObjectLightMapInfo> lightmaps) {
    int32_t ordinal = 0;
    ForEachBelow<Renderer>(root->transform(), [&](Renderer& renderer) {
        if (lightmaps.empty()) {
            return;
        }
        const ObjectLightMapInfo& next = lightmaps.front();
        if (next.renderIndex != ordinal++) {
            renderer.sceneObject()->isStatic = false;
            return;
        }
        SetBaked(renderer, true);
        renderer.lightmapIndex = static_cast<int>(int64_t{lightmapOffset} + next.lightMapIndex);
        renderer.lightmapScaleOffset = next.lightMapScaleOffset;
        lightmaps = lightmaps.subspan(1);
    });
}

void ObjectLightMapInfo::ResetLightMaps(Ref<Transform> root) {
    ForEachBelow<Renderer>(root, [](Renderer& renderer) {
        renderer.lightmapIndex = Renderer::k_NoLightmap;
        SetBaked(renderer, false);
    });
}

bool ObjectLightMapInfo::CollectLightMaps(Ref<SceneObject> root, std::vector<ObjectLightMapInfo>& lightmaps) {
    lightmaps.clear();
    int32_t ordinal = 0;
    ForEachBelow<Renderer>(root->transform(), [&](const Renderer& renderer) {
        if (renderer.lightmapIndex >= 0) {
            lightmaps.push_back({ordinal, renderer.lightmapIndex, renderer.lightmapScaleOffset});
        }
        ++ordinal;
    });
    return !lightmaps.empty();
}

} // namespace orrin
