/*
 * Collects the enabled point lights in one shared container, which packs the visible ones into two
 * fixed arrays for the shaders on each loop update. Culling reports into `m_CullState`, and the
 * container reads that on its next pass. The arrays also serve as the record of what was last
 * written, so comparing a light with its slot shows whether an upload is needed.
 */
#include "render/lighting/PointLightEffect.h"

#include "core/loop/Looper.h"
#include "engine/gfx/shading/ShaderValues.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "world/GameWorldManager.h"
#include "world/culling/FrustumCulling.h"

namespace orrin {
namespace {

constexpr float k_RadiusTolerance = 0.01f;
// Keeps the falloff finite: a range of 0 gives 1 / 0.0001 = 10000.
constexpr float k_MinRangeSquared = 0.0001f;

// A nearly equal value is not stored, so small steps are measured from the last stored value and
// still count once they add up.
bool Update(float4& stored, float4 value) {
    const bool hasChanged = !NearlyEqual(stored, value);
    if (hasChanged) {
        stored = value;
    }
    return hasChanged;
}

} // namespace

/// Hands the visible lights to the shaders, writing only what has changed.
class PointLightEffect::PointLightContainer final : public ILoopObject {
public:
    static constexpr int32_t MAX_LIGHT_COUNT = 8;

    PointLightContainer() { Looper::Instance()->RegistLoopObj(this); }

    void AddLight(Ref<PointLightEffect> light) { m_TotalPointLight.push_back(light); }

    void RemoveLight(Ref<PointLightEffect> light) {
        std::erase(m_TotalPointLight, light);
        if (m_TotalPointLight.empty()) {
            SetVisibleLightCount(0);
        }
    }

    LoopUpdateType loopType() const override { return LoopUpdateType::Update; }

    void OnLoopUpdate() override {
        int32_t count = 0;
        bool hasChanged = false;
        for (const Ref<PointLightEffect> light : m_TotalPointLight) {
            // Runs for hidden lights too, and for those past the eighth, since a larger range can
            // bring a light into view.
            light->CheckCullChange();
            if (count < MAX_LIGHT_COUNT && light->m_CullState) {
                // The call also fills the slot, so it must run even when a change is already
                // known; `|=` ensures that, where `||` would skip it. Slots have no gaps: when the
                // first light goes out of view, the second moves into slot 0.
                hasChanged |= light->GetLightData(m_Colors[count], m_Positions[count]);
                ++count;
            }
        }
        // Slots past the count keep old values, so a light that merely disappears from the end
        // needs a new count but no upload.
        SetVisibleLightCount(count);
        if (hasChanged) {
            ShaderGlobals().SetVectorArray(StaticShaderID::ID_PointLightPositions, m_Positions);
            ShaderGlobals().SetVectorArray(StaticShaderID::ID_PointLightColors, m_Colors);
        }
    }

private:
    void SetVisibleLightCount(int32_t count) {
        const int32_t previous = std::exchange(m_VisiblePointLightCount, count);
        if (count != previous) {
            ShaderGlobals().SetInt(StaticShaderID::ID_VisiblePointLightCount, count);
        }
        // The keyword changes only on the way to or from zero: 0 to 3 writes both values, 3 to 2
        // just the count.
        if ((count > 0) != (previous > 0)) {
            ShaderGlobals().SetKeyword("_POINT_LIGHT_EFFECT", count > 0);
        }
    }

    int32_t m_VisiblePointLightCount = 0;
    std::vector<Ref<PointLightEffect>> m_TotalPointLight;
    std::array<float4, MAX_LIGHT_COUNT> m_Positions{};
    std::array<float4, MAX_LIGHT_COUNT> m_Colors{};
};

PointLightEffect::PointLightContainer& PointLightEffect::container() {
    static Immortal<PointLightContainer> container;
    return *container;
}

void PointLightEffect::Describe(TypeBuilder<PointLightEffect>& type) {
    type.Field("LightColor", &PointLightEffect::LightColor)
        .Field("LightRange", &PointLightEffect::LightRange)
        .Field("LightIntensity", &PointLightEffect::LightIntensity);
}

void PointLightEffect::OnEnabled() {
    container().AddLight(this);
    m_CullingHandle = GameWorldManager::FrustumCulling().AddCullObject(this, transform(), BoundsSphere({}, LightRange));
}

void PointLightEffect::OnDisabled() {
    container().RemoveLight(this);
    m_CullingHandle.Release();
    // A light enabled again stays dark until culling reports it in view anew.
    m_CullState = false;
}

void PointLightEffect::CheckCullChange() {
    // Compared with the radius last handed over, not with that of the last frame, so a slow change
    // gets through as well.
    if (std::abs(LightRange - m_CachedRadius) > k_RadiusTolerance) {
        m_CachedRadius = LightRange;
        m_CullingHandle.SetLocalBounds(BoundsSphere({}, LightRange));
    }
}

bool PointLightEffect::GetLightData(float4& color, float4& position) const {
    const float falloff = 1 / Max(LightRange * LightRange, k_MinRangeSquared);
    // Kept in a variable so that both updates run; with `hasMoved` first in the `||`, a light that
    // moved would keep its old colour. A range of 2 gives a falloff of 0.25.
    const bool hasMoved = Update(position, {transform()->position(), falloff});
    return Update(color, {LightColor.r, LightColor.g, LightColor.b, LightIntensity}) || hasMoved;
}

} // namespace orrin
