#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "fx/effects/EffectComponentContainer.h"

namespace orrin {

class DirectionalLightEffect;

/// Lightning over the map: after random pauses it draws one of its lightnings by weight, plays its sound, and has
/// `MapLightingManager` pull the light toward it. It runs on unscaled time.
class MapFlashLightEffect final : public Component, public IEffectControlObj {
public:
    struct MapFlashingLightningData {
        static void Describe(TypeBuilder<MapFlashingLightningData>& type);

        /// Pulls the light and the projected shadows from what they are. False once it is over, or without a curve.
        bool SetRenderInfo(DirectionalLightEffect& mainLight, float timeStep, float alpha) const;

        Color LightColor;
        float LightIntensity = 0;
        Color ProjectorShadowColor;
        /// How far it pulls, from 0 to 1, over the seconds since it began.
        std::optional<Curve> AnimationCurve;
        float LifeTime = 0;
        std::string BeginAudio;
        /// Waking raises it to at least 1.
        int32_t Weight = 0;
    };

    static void Describe(TypeBuilder<MapFlashLightEffect>& type);

    /// For `MapLightingManager`: false when no lightning runs any more.
    bool UpdateLightInfo(DirectionalLightEffect& mainLight);
    /// -1 without lightnings.
    int32_t GetRandomIndex();

    /// Past the end of the current phase it lands at a random place in the cycle, without a sound.
    void Simulate(float deltaTime) override;
    void SetCurrentAlpha(float alpha) override { m_Alpha = alpha; }

    /// Seconds before the first lightning, and between two.
    float StartDelayTimeMin = 1;
    float StartDelayTimeMax = 3;
    float GlobalCDTimeMin = 5;
    float GlobalCDTimeMax = 10;
    std::vector<MapFlashingLightningData> MapFlashingLightnings;

private:
    static constexpr int32_t k_None = -1;

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    /// False when another effect has the light.
    bool TryFlash(int32_t index, float timeStep);
    void CoolDown();

    /// What is left of the pause or of the lightning.
    float m_CDTime = 0;
    int32_t m_CurrentIndex = k_None;
    uint32_t m_TotalWeight = 0;
    float m_Alpha = 1;
    Random m_Random;
};

} // namespace orrin
