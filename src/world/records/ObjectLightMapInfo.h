#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace orrin {

/// The baked light of one renderer of an instance.
struct ObjectLightMapInfo {
    static void Describe(TypeBuilder<ObjectLightMapInfo>& type);

    /// `lightmaps` ascend by `renderIndex`; one that is never met blocks those behind it. `lightmapOffset` is where the
    /// scene's lightmaps begin among the layer's. The renderers that get one leave the batched path.
    static void SetupLightMaps(Ref<SceneObject> root, int32_t lightmapOffset,
                               std::span<const ObjectLightMapInfo> lightmaps);
    /// Every renderer below goes back to no lightmap and to the batched path.
    static void ResetLightMaps(Ref<Transform> root);
    /// For exporters: the entries that describe the renderers as they are. Answers whether there is any.
    static bool CollectLightMaps(Ref<SceneObject> root, std::vector<ObjectLightMapInfo>& lightmaps);

    /// Counts the objects that have a renderer, parents before their children.
    int32_t renderIndex = 0;
    /// Into the scene's `lightMaps`.
    int32_t lightMapIndex = 0;
    float4 lightMapScaleOffset{1, 1, 0, 0};
};

} // namespace orrin
