#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace orrin::engine {
class Light;
class SkinnedMeshRenderer;
} // namespace orrin::engine

namespace orrin {

/// Fits the pipeline's custom shadow, every frame, tightly around the skinned meshes that were under one caster at the
/// start. Without a light, or without any of those meshes, it writes nothing.
class HighQualityShadow final : public Component {
public:
    static void Describe(TypeBuilder<HighQualityShadow>& type);

    /// The first in the scene that casts shadows.
    static Ref<Light> FindMainDirectionalLight();

    Ref<Transform> shadowCaster;
    /// Found when it is missing.
    Ref<Light> mainLight;
    /// Depth behind the caster that still gets its shadow, scaled by the caster's local x scale.
    float shadowClipDistance = 10;

    /// As last fitted.
    float4x4 viewMatrix{};
    float4x4 projMatrix{};

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroying() override;

    /// In world space.
    std::optional<Bounds> CasterBounds() const;
    void Fit(const Bounds& bounds);

    std::vector<Ref<SkinnedMeshRenderer>> skinmeshes;
};

} // namespace orrin
