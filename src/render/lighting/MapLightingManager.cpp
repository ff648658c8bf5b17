/*
 * Keeps a start light and a target light, and works out the light to show from these two and the
 * real time since the blend began. Outside a blend the start light is the light itself, which is
 * why `EndBlend` copies the target over it. The two indices may be set before the data: they are
 * remembered, and `RefreshLightGroup` uses them once the data is there.
 */
#include "render/lighting/MapLightingManager.h"

#include "core/app/OrrinTime.h"
#include "engine/gfx/shading/Shader.h"
#include "render/lighting/DirectionalLightEffect.h"
#include "render/lighting/MapFlashLightEffect.h"

namespace orrin {

void MapLightingManager::OnCreate() {
    m_MainLight = DirectionalLightEffect::Instance();
    m_CurLightGroupIndex = 0;
}

void MapLightingManager::OnRelease() {
    Clear();
    m_FogShader = nullptr;
}

void MapLightingManager::Clear() {
    m_LightData = nullptr;
    m_LightGroup.reset();
    EndBlend();
}

void MapLightingManager::SetLightData(AssetRef<MapLightingData> data) {
    m_LightData = std::move(data);
    RefreshLightGroup();
}

void MapLightingManager::SetLightGroupIndex(int32_t groupIndex) {
    m_CurLightGroupIndex = groupIndex;
    RefreshLightGroup();
}

void MapLightingManager::RefreshLightGroup() {
    if (m_LightData) {
        m_LightGroup = At(m_LightData->LightingGroups, m_CurLightGroupIndex);
        m_LightGroup->InitGlobalTexture();
        // Passing on the length of the running blend starts it again in full; when none runs, the
        // length is `k_NoBlend` and the light is applied at once.
        SetLightInfo(m_CurLightIndex, m_LightInfoLerpTimeLen);
    }
}

void MapLightingManager::SetLightInfo(int32_t lightIndex, float timeLen) {
    m_CurLightIndex = lightIndex;
    if (!m_LightGroup) {
        m_LightInfoLerpTimeLen = k_NoBlend;
        return;
    }
    // Looked up before the lights and times change, so an index that throws leaves a running blend
    // as it was.
    const MapLightDataSingleGroup& target = At(m_LightGroup->LightDatas, lightIndex);
    // Has to come before the new target, length and time, because it reads the old ones. A blend
    // of 2 seconds cut off after 0.5 hands over the light a quarter of the way along.
    m_CurrentLightInfo = GetCurrentLightInfo();
    m_TargetLightInfo = target;
    m_LightInfoLerpTimeLen = timeLen;
    m_LightInfoSetTime = OrrinTime::realtimeSinceStartup;
    if (!isBlending()) {
        EndBlend();
        Apply();
    }
}

MapLightDataSingleGroup MapLightingManager::GetCurrentLightInfo() const {
    MapLightDataSingleGroup light = m_CurrentLightInfo;
    if (isBlending()) {
        light.GetRuntimeData(m_CurrentLightInfo, m_TargetLightInfo, elapsed() / m_LightInfoLerpTimeLen);
    }
    return light;
}

void MapLightingManager::LateUpdate() {
    // A lightning pulls the light from what it is, so it needs a fresh one each frame.
    if (!isBlending() && !m_FlashLighting) {
        return;
    }
    // Ended before the light is applied, as rotations would overshoot: 2.1 seconds into a blend of
    // 2 the fraction is 1.05.
    if (isBlending() && elapsed() > m_LightInfoLerpTimeLen) {
        EndBlend();
    }
    Apply();
    // Comes after `Apply`, which would otherwise overwrite what the lightning does. An effect that
    // answers false is let go.
    if (m_FlashLighting && !m_FlashLighting->UpdateLightInfo(mainLight())) {
        m_FlashLighting = nullptr;
    }
}

bool MapLightingManager::SetFlashLight(Ref<MapFlashLightEffect> flashLight) {
    const bool isFree = !m_FlashLighting;
    if (isFree) {
        m_FlashLighting = flashLight;
    }
    return isFree;
}

void MapLightingManager::RemoveFlashLight(Ref<MapFlashLightEffect> flashLight) {
    if (m_FlashLighting && m_FlashLighting == flashLight) {
        m_FlashLighting = nullptr;
        // During a blend the next `LateUpdate` writes the light anyway; without one, nothing else
        // would take the flash off the screen.
        if (!isBlending()) {
            Apply();
        }
    }
}

void MapLightingManager::OnFogShaderLoadDone(const AssetHandlerPtr<Shader>& handler) {
    m_FogShader = handler ? handler->mAsset() : nullptr;
    if (m_LightData) {
        isBlending() ? LateUpdate() : Apply();
    }
}

float MapLightingManager::elapsed() const {
    return OrrinTime::realtimeSinceStartup - m_LightInfoSetTime;
}

void MapLightingManager::EndBlend() {
    m_CurrentLightInfo = m_TargetLightInfo;
    m_LightInfoLerpTimeLen = k_NoBlend;
}

void MapLightingManager::Apply() {
    GetCurrentLightInfo().SetRenderInfo(mainLight());
}

DirectionalLightEffect& MapLightingManager::mainLight() {
    // It goes with the scene or the template that it came in.
    if (!m_MainLight) {
        m_MainLight = DirectionalLightEffect::Instance();
    }
    return *m_MainLight;
}

} // namespace orrin
