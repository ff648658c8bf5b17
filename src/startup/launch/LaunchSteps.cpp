#include "startup/launch/LaunchSteps.h"

#include <fmt/format.h>

#include "core/assets/AssetHandleExt.h"
#include "core/logging/LOG.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalogues.h"
#include "engine/assets/ModuleSignature.h"
#include "engine/base/app/Application.h"
#include "startup/launch/RejectedUpdate.h"
#include "startup/screens/DialogController.h"
#include "startup/screens/EnterGameLoadingProgerss.h"
#include "startup/screens/HotFixTexts.h"
#include "startup/versions/HotfixUtil.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {
namespace {

void ShowFinalDialog(const std::string& titleKey, const std::string& content) {
    DialogController::Instance().Show(PreGameText(titleKey), content, PreGameText("Confirm"), Application::Quit);
}

/// Hands the asset to `use` once it is loaded. A failure of either ends the launch.
template <class T, class Use>
void WhenLoaded(const LoadHandle<T>& handle, Use use) {
    AssetHandleExt::ExtSetComplete(handle, [use](const LoadHandle<T>& loaded) {
        try {
            if (!loaded.succeeded()) {
                throw Error(loaded.error());
            }
            use(*loaded.result());
        } catch (const std::exception& exception) {
            LOG::EXCEPTION(exception);
            ShowFinalDialog("Error", exception.what());
        }
    });
}

/// For content whose module is refused or missing, which no launch can run.
void SetAsideTheUpdate() {
    RejectedUpdate::SetAside(Catalogues::current(), HotfixUtil::GetHeldVersion());
}

/// Answers whether the module may run. Content counts as installed only then, and an update whose module is refused is
/// set aside.
bool TakeModule(const HotUpdateAssemblys& record) {
    try {
        if (!HotUpdateDll::Init(record)) {
            return false;
        }
    } catch (const ModuleRefused&) {
        SetAsideTheUpdate();
        throw;
    }
    // In this order, so that a kill between the two leaves content that is updated again.
    RejectedUpdate::KeepPassedCatalogue();
    HotfixUtil::WriteHeldVersionFile();
    return true;
}

} // namespace

void LaunchStepUIAddress::Begin() {
    m_IsDone = false;
    m_LoadHandle = Assets::Load<TextAsset>("UI/ui_mapping");
    WhenLoaded(m_LoadHandle, [this](const TextAsset& mapping) {
        UIFrameWork::Instance().InitUIAddress(mapping.text());
        m_IsDone = true;
        m_LoadHandle.Release();
    });
}

void LaunchStepLoadDll::Begin() {
    m_IsDone = false;
    const std::string key(ModuleSignature::k_RecordKey);
    if (!Catalogues::current().assets.contains(key)) {
        const std::string message = fmt::format("No module was found: the content has no \"{}\".", key);
        LOG::ERROR(message);
        SetAsideTheUpdate();
        ShowFinalDialog("Error", message);
        return;
    }
    m_Handle = Assets::Load<HotUpdateAssemblys>(key);
    WhenLoaded(m_Handle, [this](const HotUpdateAssemblys& record) {
        m_IsDone = TakeModule(record);
        if (!m_IsDone) {
            ShowFinalDialog("TipsTitle", PreGameText("HotDllChanged"));
            return;
        }
        EnterGameLoadingProgerss::Instance().LoadVersion();
    });
}

void LaunchStepLoadDll::Clear() {
    m_Handle.Release();
    m_IsDone = false;
}

void LaunchStepPreLoading::Begin() {
    m_PreLoadings = HotUpdateDll::GetPreLoading();
    for (const std::shared_ptr<IPreLoading>& preLoading : m_PreLoadings) {
        Deref(preLoading).Enter();
    }
}

void LaunchStepPreLoading::Update() {
    bool allAreDone = true;
    for (const std::shared_ptr<IPreLoading>& preLoading : m_PreLoadings) {
        if (!Deref(preLoading).IsDone()) {
            allAreDone = false;
            preLoading->Update();
        }
    }
    m_IsDone = m_IsDone || allAreDone;
}

void LaunchStepPreLoading::Clear() {
    for (const std::shared_ptr<IPreLoading>& preLoading : m_PreLoadings) {
        Deref(preLoading).Exit();
    }
    m_IsDone = false;
}

} // namespace orrin
