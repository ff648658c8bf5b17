/*
 * Holds a table with one slot for each kind of feature and fills a slot when its setting is first
 * asked for. Release empties the slots but leaves the table usable, so a later request makes a new
 * setting with default values. The camera tests that the settings share are here too, and both
 * refuse overlays.
 */
#include "render/features/RenderFeatureSettings.h"

#include <array>

#include "core/app/Main.h"
#include "engine/gfx/pipeline/RenderPass.h"
#include "render/features/CaptureScreenSetting.h"
#include "render/features/CustomFunctionRenderFeatureSetting.h"
#include "render/features/OutlineRenderFeatureSetting.h"
#include "render/features/TerrainShadowPreRenderSetting.h"
#include "world/camera/CameraManager.h"

namespace orrin {
namespace {

// As a local static, the table is built on first use and is ready for callers that run during
// static initialisation.
auto& TotalSettings() {
    constexpr size_t k_KindCount = static_cast<size_t>(RenderFeatureType::TypeMax);
    static Immortal<std::array<std::unique_ptr<RenderFeatureSettingBase>, k_KindCount>> settings;
    return *settings;
}

} // namespace

bool RenderFeatureSettingBase::IsEnable(const CameraData& cameraData) const {
    return enabled() && RenderFeatureSettings::NeedDrawFeatures(featureType(), cameraData);
}

bool RenderFeatureSettingBase::IsEnableForWorld(const CameraData& cameraData) const {
    // With an entry object but no main camera yet, no existing camera passes, whereas
    // NeedDrawFeatures then accepts any base camera.
    return enabled() && cameraData.renderType == CameraRenderType::Base &&
           (!Main::Instance() || cameraData.camera == CameraManager::Instance().mainCamera);
}

RenderFeatureSettingBase* RenderFeatureSettings::FindSetting(RenderFeatureType type) {
    return At(TotalSettings(), type).get();
}

RenderFeatureSettingBase& RenderFeatureSettings::FindOrCreateSetting(RenderFeatureType type) {
    std::unique_ptr<RenderFeatureSettingBase>& setting = At(TotalSettings(), type);
    if (!setting) {
        // A type outside the table has already thrown in At, and CreateSetting has a case for each
        // of the four kinds, so the slot is not null afterwards.
        setting = CreateSetting(type);
    }
    return *setting;
}

std::unique_ptr<RenderFeatureSettingBase> RenderFeatureSettings::CreateSetting(RenderFeatureType type) {
    switch (type) {
        case RenderFeatureType::CaptureScreenRender:
            return std::make_unique<CaptureScreenSetting>();
        case RenderFeatureType::TerrainAndShadowPreRender:
            return std::make_unique<TerrainShadowPreRenderSetting>();
        case RenderFeatureType::Outline:
            return std::make_unique<OutlineRenderFeatureSetting>();
        case RenderFeatureType::CustomFunctionRender:
            return std::make_unique<CustomFunctionRenderFeatureSetting>();
        default:
            return nullptr;
    }
}

bool RenderFeatureSettings::NeedDrawFeatures(RenderFeatureType, const CameraData& cameraData) {
    const Ref<Camera> mainCamera = CameraManager::Instance().mainCamera;
    return cameraData.renderType == CameraRenderType::Base && (!mainCamera || cameraData.camera == mainCamera);
}

void RenderFeatureSettings::Release() {
    for (std::unique_ptr<RenderFeatureSettingBase>& slot : TotalSettings()) {
        // The slot is emptied before the setting's own Release runs, and the setting is destroyed
        // at the end of this round.
        if (const auto setting = std::move(slot)) {
            setting->Release();
        }
    }
}

} // namespace orrin
