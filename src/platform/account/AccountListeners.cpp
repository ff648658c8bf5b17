#include "platform/account/AccountListeners.h"

#include "analytics/base/BrisleSDK.h"
#include "core/app/Core.h"
#include "core/logging/LOG.h"
#include "core/util/Util.h"
#include "engine/base/strings/Format.h"
#include "platform/SDKWrapper.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {
namespace {

using QVR::Brisle::Module::Base::QVRPlayer;
using QVR::Brisle::Module::Base::BrisleSDK::GeneralEventSender;

bool IsCurrentAccountNewlyCreated() {
    const auto accounts = PlatformServices::Prepared(&Tamrin::GetPreparedAccountModule);
    return accounts && accounts->currentSession().value_or(QVRSession()).isAccountNewlyCreated;
}

void TrackAD(const std::string& userId) {
    QVRPlayer player(userId);
    player.SetCharId(SDKWrapper::k_MockCharId);
    GeneralEventSender().SetPlayer(std::move(player));
    AnalyticsServices::appAnalytics().SetUserId(userId);
    PlatformServices::crashReporter().SetUserId(userId);
}

void SendFixedEvent(const QVRSession& session) {
    const bool isNewAccount = IsCurrentAccountNewlyCreated();
    LOG::INFO("SDK_发送基础事件");
    LOG::INFO(Format("SDK IsAccountNewlyCreated: {0}:", isNewAccount));
    LOG::INFO(Format("SDK IsNewUserInAppLifecycle: {0}:", Deref(PlatformServices::tamrin()).IsNewUserInAppLifecycle()));
    GeneralEventSender().SendGeneralEvents(session.GetUserId(), EnumName(session.loginType), isNewAccount);

    const std::string memory = std::to_string(Util::GetMemorySize());
    LOG::INFO("memory size:" + memory);
    GeneralEventSender().SendEvent("Game_Start", {{"memory", memory}});
}

} // namespace

std::shared_ptr<SDKWrapper> GameQuickLoginListener::liveWrapper() const {
    const std::shared_ptr<SDKWrapper> wrapper = m_SdkWrapper.lock();
    return wrapper && !wrapper->m_IsReleased ? wrapper : nullptr;
}

void GameQuickLoginListener::OnLoggedIn(const QVRSession& session) {
    const std::shared_ptr<SDKWrapper> wrapper = liveWrapper();
    if (!wrapper) {
        return;
    }
    LOG::INFO(Format("SDK IsAccountNewlyCreated OnLoggedIn session: {0}:", session.isAccountNewlyCreated));
    LOG::INFO(Format("SDK IsAccountNewlyCreated OnLoggedIn: {0}:", IsCurrentAccountNewlyCreated()));
    PlatformServices::Call(&Tamrin::GetPreparedAccountManagementGuideline, &QVRAccountManagementGuideline::LoadUser,
                           nullptr);

    UserId = session.GetUserId();
    LOG::INFO("SDK 登录成功 " + *UserId);
    LOG::INFO("QVR userId:" + *UserId);
    TrackAD(*UserId);
    SendFixedEvent(session);
    wrapper->OnSignedIn();
}

void GameQuickLoginListener::OnError(const QVRError& error, const ShowAlert& showLoginFailureAlertAction) {
    if (liveWrapper()) {
        showLoginFailureAlertAction(error, nullptr, nullptr);
    }
}

void GameAccountUIListener::OnLoggedIn(const QVRSession& session, QVRLoginScenario) {
    const bool isNewAccount = IsCurrentAccountNewlyCreated();
    LOG::INFO(Format("SDK scenarioOnLogin IsAccountNewlyCreated: {0} user:{1}:", isNewAccount, session.GetUserId()));
    GeneralEventSender().SendGeneralEvents(QVRPlayer(session.GetUserId()), EnumName(session.loginType), isNewAccount);
    LOG::INFO("QVR-----------> OnLoggedIn");
    Core::SetCurStep(CoreType::SDK);
}

void QVRDidSetupAccountUIListenerImpl::DidSetupUI(QVRProfilePanel& panel) {
    panel.SetHideBindingTypeIcon(SDKWrapper::NeedHidBindingTypeIcon);
    panel.SetIsShowLoggedInDevice(SDKWrapper::NeedShowLoggedInDevice);
    panel.SetIsShowClosingAccount(SDKWrapper::ForceToShowClosingAccount);
}

void HelperQVRSessionErrorListener::SignInAfresh() {
    PlatformServices::Call(&Tamrin::GetPreparedAccountModule, &QVRAccountModule::ClearLoginSession);
    LOG::INFO("重新加载游戏，重新进行初始化并进行登录");
    Core::SetCurStep(CoreType::SDK);
}

void HelperQVRSessionErrorListener::OnSessionInvalidated(const QVRError&, const QVRSession&,
                                                         const QVRShowNotice& showNotice) {
    LOG::INFO("SDK OnSessionInvalidated");
    showNotice(SignInAfresh);
}

void HelperQVRSessionErrorListener::OnBanned(const QVRSession&, const QVRShowNotice& showNotice,
                                             QVRLoginScenario scenario, const std::string&) {
    LOG::INFO("SDK OnBanned");
    if (scenario == QVRLoginScenario::General) {
        showNotice([] {
            LOG::INFO("login OnBanned exit game");
            Application::Quit();
        });
    }
}

} // namespace orrin
