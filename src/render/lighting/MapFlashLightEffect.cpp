/*
 * Alternates between a pause and a lightning on one countdown, `m_CDTime`; `m_CurrentIndex` tells
 * which of the two is running. `OnLateFrame` moves the countdown and starts or ends a lightning,
 * `TryFlash` claims the light from `MapLightingManager`, and `UpdateLightInfo` applies the pull
 * for the elapsed time.
 */
#include "render/lighting/MapFlashLightEffect.h"

#include "core/app/OrrinTime.h"
#include "engine/scene/types/Describe.h"
#include "fx/audio/SonraAudioManager.h"
#include "render/WeightedDraw.h"
#include "render/features/TerrainShadowPreRenderSetting.h"
#include "render/lighting/DirectionalLightEffect.h"
#include "render/lighting/MapLightingManager.h"

namespace orrin {

using Lightning = MapFlashLightEffect::MapFlashingLightningData;

void Lightning::Describe(TypeBuilder<Lightning>& type) {
    type.Field("LightColor", &Lightning::LightColor)
        .Field("LightIntensity", &Lightning::LightIntensity)
        .Field("ProjectorShadowColor", &Lightning::ProjectorShadowColor)
        .Field("AnimationCurve", &Lightning::AnimationCurve)
        .Field("LifeTime", &Lightning::LifeTime)
        .Field("BeginAudio", &Lightning::BeginAudio)
        .Field("Weight", &Lightning::Weight);
}

bool Lightning::SetRenderInfo(DirectionalLightEffect& mainLight, float timeStep, float alpha) const {
    if (!AnimationCurve || timeStep > LifeTime) {
        return false;
    }
    const float weight = Clamp01(AnimationCurve->Evaluate(timeStep) * alpha);
    // The pull starts from the light's present values, so calls without a fresh base in between
    // compound. At weight 0.5 toward an intensity of 3, a light at 1 goes to 2, and then to 2.5.
    mainLight.SetColor(Lerp(mainLight.color(), LightColor, weight));
    mainLight.SetIntensity(Lerp(mainLight.intensity(), LightIntensity, weight));
    auto& shadows = Deref(RenderFeatureSettings::GetOrCreateFeatureSetting<TerrainShadowPreRenderSetting>(
        RenderFeatureType::TerrainAndShadowPreRender));
    shadows.ShadowProjectorColor = Lerp(shadows.ShadowProjectorColor, ProjectorShadowColor, weight);
    return true;
}

void MapFlashLightEffect::Describe(TypeBuilder<MapFlashLightEffect>& type) {
    type.Field("StartDelayTimeMin", &MapFlashLightEffect::StartDelayTimeMin)
        .Field("StartDelayTimeMax", &MapFlashLightEffect::StartDelayTimeMax)
        .Field("GlobalCDTimeMin", &MapFlashLightEffect::GlobalCDTimeMin)
        .Field("GlobalCDTimeMax", &MapFlashLightEffect::GlobalCDTimeMax)
        .Field("MapFlashingLightnings", &MapFlashLightEffect::MapFlashingLightnings);
}

void MapFlashLightEffect::OnWake() {
    m_Random = Random(Random::ClockSeed());
    for (Lightning& lightning : MapFlashingLightnings) {
        // A weight of at least 1 leaves every entry a chance to be drawn. The total is summed only
        // here, so later changes to the list or its weights would put it out of step with the
        // draw.
        lightning.Weight = Max(lightning.Weight, 1);
        m_TotalWeight += lightning.Weight;
    }
}

void MapFlashLightEffect::OnEnabled() {
    // A countdown still running is kept; `OnDisabled` zeroes it, so enabling again draws a new
    // start delay.
    if (m_CDTime <= 0) {
        m_CDTime = m_Random.NextFloat(StartDelayTimeMin, StartDelayTimeMax);
    }
}

void MapFlashLightEffect::OnDisabled() {
    m_Alpha = 1;
    m_CDTime = 0;
    m_CurrentIndex = k_None;
    MapLightingManager::Instance().RemoveFlashLight(this);
}

void MapFlashLightEffect::OnLateFrame() {
    m_CDTime -= OrrinTime::unscaledDeltaTime;
    if (m_CDTime > 0) {
        return;
    }
    // When a lightning's time runs out the index is still set, so `next` is none and a pause
    // follows. A refused claim also leads to a pause, not to a new try every frame.
    const int32_t next = m_CurrentIndex == k_None ? GetRandomIndex() : k_None;
    if (next != k_None && TryFlash(next, 0)) {
        SonraAudioManager::Instance().PlayAudio(MapFlashingLightnings[next].BeginAudio, sceneObject());
    } else {
        CoolDown();
    }
}

bool MapFlashLightEffect::UpdateLightInfo(DirectionalLightEffect& mainLight) {
    if (m_CurrentIndex == k_None) {
        return false;
    }
    const Lightning& lightning = At(MapFlashingLightnings, m_CurrentIndex);
    // The countdown holds the time left, so a lightning of 0.8 seconds with 0.3 left is evaluated
    // at 0.5.
    const bool isRunning = lightning.SetRenderInfo(mainLight, lightning.LifeTime - m_CDTime, m_Alpha);
    if (!isRunning) {
        CoolDown();
    }
    return isRunning;
}

int32_t MapFlashLightEffect::GetRandomIndex() {
    const auto count = static_cast<int32_t>(MapFlashingLightnings.size());
    if (count <= 1) {
        return count == 1 ? 0 : k_None;
    }
    return DrawByWeight(m_Random, m_TotalWeight, count, [this](int32_t i) { return MapFlashingLightnings[i].Weight; });
}

void MapFlashLightEffect::Simulate(float deltaTime) {
    if (m_CDTime >= deltaTime) {
        m_CDTime -= deltaTime;
        return;
    }
    const int32_t next = GetRandomIndex();
    // Clears the running lightning and draws the pause whose length the line below needs.
    CoolDown();
    if (next == k_None) {
        return;
    }
    const float lifeTime = MapFlashingLightnings[next].LifeTime;
    // Picks a point in one lightning plus one pause. With 2 seconds of lightning and 8 of pause, a
    // draw of 0.1 gives 1 and starts the lightning halfway; a draw of 0.5 gives 5, and the pause
    // stands in full.
    if (const float place = m_Random.NextFloat() * (m_CDTime + lifeTime); place < lifeTime) {
        TryFlash(next, place);
    }
}

bool MapFlashLightEffect::TryFlash(int32_t index, float timeStep) {
    // Claiming comes first, so a refusal leaves the index and the countdown as they were.
    if (!MapLightingManager::Instance().SetFlashLight(this)) {
        return false;
    }
    m_CurrentIndex = index;
    m_CDTime = MapFlashingLightnings[index].LifeTime - timeStep;
    return true;
}

void MapFlashLightEffect::CoolDown() {
    m_CurrentIndex = k_None;
    m_CDTime = m_Random.NextFloat(GlobalCDTimeMin, GlobalCDTimeMax);
}

} // namespace orrin
