/*
 * Sets up what the engine and `Core` need before any stage runs. `InstallFramework` clears
 * leftovers of earlier runs, registers the types and applies settings. The stages and the loading
 * screen are handed over as functions, so they are made or looked up when asked for, not here.
 */
#include "startup/Framework.h"

#include "core/CoreTypes.h"
#include "core/app/AppSettings.h"
#include "core/app/Core.h"
#include "core/io/FileUtils.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/host/EngineTypes.h"
#include "engine/io/Http.h"
#include "fx/FxTypes.h"
#include "platform/SDKCore.h"
#include "render/RenderTypes.h"
#include "render/features/DefaultPipeline.h"
#include "sim/SimTypes.h"
#include "startup/GameCore.h"
#include "startup/hotfix/HotfixCore.h"
#include "startup/launch/GameLaunchCore.h"
#include "startup/launch/RejectedUpdate.h"
#include "startup/screens/LoadingController.h"
#include "ui/UITypes.h"
#include "ui/forms/UIFrameWork.h"
#include "world/WorldTypes.h"

namespace orrin {
namespace {

std::unique_ptr<CoreBase> MakeStage(CoreType type) {
    switch (type) {
        case CoreType::SDK:
            return std::make_unique<SDKCore>();
        case CoreType::HotFix:
            return std::make_unique<HotfixCore>();
        case CoreType::GameLaunch:
            return std::make_unique<GameLaunchCore>();
        case CoreType::Game:
            return std::make_unique<GameCore>();
        default:
            return nullptr;
    }
}

void TrustPackagedRoots() {
    // The current settings are copied, changed in one field and set again, so the other HTTP
    // settings survive. With no file named they stay untouched.
    if (const std::string& caFile = AppSettings::Instance().caFile; !caFile.empty()) {
        Http::Settings settings = Http::settings();
        settings.caFile = FileUtils::GetStreamingAssetsPath(caFile);
        Http::SetSettings(std::move(settings));
    }
}

} // namespace

void RegisterFrameworkTypes() {
    engine::RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterUITypes();
    RegisterRenderTypes();
    RegisterWorldTypes();
    RegisterFxTypes();
    RegisterSimTypes();
    TypeRegistry::Register<HotUpdateAssemblys>();
}

void InstallFramework() {
    Files::DeleteStaleTemporaryFiles(Application::folders().persistent);
    RejectedUpdate::FinishSettingAside();
    RegisterFrameworkTypes();
    TrustPackagedRoots();
    RenderPipeline::SetAsset(MakeDefaultPipeline());
    // The controller is looked up on each call, so the source never holds on to an object that has
    // since been replaced.
    UIFrameWork::Instance().SetLoadingScreenSource([] { return LoadingController::Instance().gameObject(); });
    Core::SetStageFactory(MakeStage);
}

} // namespace orrin
