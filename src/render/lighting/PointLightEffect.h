#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "world/culling/FrustumCullingHandle.h"

namespace orrin {

/// A point light for the world's shaders. Of those that the world's culling finds in view, the eight that were enabled
/// first are shown.
class PointLightEffect final : public Component, public IFrustumCullingObejct {
public:
    static void Describe(TypeBuilder<PointLightEffect>& type);

    void OnFrustumCullingChanged(bool cullResult) override { m_CullState = cullResult; }
    /// Lets the culling sphere follow the range.
    void CheckCullChange();
    /// Brings both up to date, as shaders take them, and answers whether either has changed.
    bool GetLightData(float4& color, float4& position) const;

    Color LightColor = k_White;
    float LightRange = 1;
    float LightIntensity = 1;

private:
    class PointLightContainer;

    static PointLightContainer& container();

    void OnEnabled() override;
    void OnDisabled() override;

    bool m_CullState = false;
    FrustumCullingHandle m_CullingHandle;
    float m_CachedRadius = 0;
};

} // namespace orrin
