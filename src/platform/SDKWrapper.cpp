/*
 * Drives the SDK's start as a chain of callbacks and opens its account, support and agreement
 * screens. `InitSDK` leads to `OnSDKInitialized`, which sets up the modules and asks for
 * agreements; `OnAgreementReady` loads the configuration, `OnSDKConfigCall` starts the sign-in,
 * and `OnSignedIn` starts the notice, the payment and the SDK's own start-up. Steps bound with
 * `UnlessReleased` stop once `Release` has set its flag. The panels fetch their module at the
 * moment of use.
 */
#include "platform/SDKWrapper.h"

#include "core/app/AppSettings.h"
#include "core/logging/LOG.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Format.h"
#include "engine/scene/Scene.h"
#include "platform/account/AccountListeners.h"
#include "platform/agreements/AgreementSigningV2UIHelper.h"
#include "platform/notice/SDK_Config.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {
namespace {

using PlatformServices::Call;
using PlatformServices::Prepared;
using PlatformServices::tamrin;

constexpr int32_t k_IntentModel = 1;

// Registered in `InitOfficial` before `Initialize`; later steps reach the operations module
// through `GetPreparedOperations`.
void PrepareKits() {
    Deref(tamrin()).PrepareClientPerformanceDiagnosis({});
    Deref(tamrin()).PrepareOperations();
}

void OnPassed(const QVRError&, const QVRSigningStatus&, const QVRConsents&, const QVRConsents&) {
    LOG::INFO("sdk OnPassed!");
}

QVRProfileDelegates GetThirdAccountLoginDelegates() {
    return {{QVRLoginType::QVRAccount, QVRProfileDelegate::QVRAccountProfileDelegateImpl},
            {QVRLoginType::Guest, QVRProfileDelegate::QVRDeviceAccountProfileDelegateImpl}};
}

} // namespace

void SDKWrapper::InitSDK() {
    const std::string& gameId = AppSettings::Instance().gameId;
    // Has to be filled before `InitOfficial`, which looks the id up. The English entry must stay,
    // as `GetGameId` falls back on it.
    GameIdDic = {{SystemLanguage::English, gameId}, {SystemLanguage::ChineseSimplified, gameId}};
    InitOfficial();
}

void SDKWrapper::Release() {
    // Set first, so that a callback arriving during the rest of the release already finds the
    // wrapper released.
    m_IsReleased = true;
    m_SDKPayment = nullptr;
    // Null when the release comes before `InitConfig` has run.
    if (m_Config) {
        m_Config->Release();
    }
}

void SDKWrapper::InitOfficial() {
    Tamrin& entry =
        PlatformServices::ReplaceTamrin({GetGameId(Application::device().language), InMainlandChina, weak_from_this()});
    entry.SetGlobalSessionErrorUIListener(std::make_shared<HelperQVRSessionErrorListener>());
    entry.InitializeSubModuleDelegate(PrepareKits);
    // Comes last because the answer may lead straight into `OnSDKInitialized`, so the listener and
    // the delegate must be in place.
    entry.Initialize(UnlessReleased(&SDKWrapper::OnSDKInitialized));
}

const std::string& SDKWrapper::GetGameId(SystemLanguage language) const {
    // A language without an entry, French for example, gets the English id, so `at` does not throw
    // while that entry exists.
    return GameIdDic.at(GameIdDic.contains(language) ? language : SystemLanguage::English);
}

// `InitConfig` has to precede `InitAgreement`: the agreement's answer leads to `LoadConfig`, which
// hands over `m_Config`. The launch measurement started here is ended by `OnSignedIn`.
void SDKWrapper::OnSDKInitialized(const QVRError&) {
    Call(&Tamrin::GetPreparedOperations, &QVROperations::SetIntentModel, k_IntentModel);
    InitAD();
    InitSdkUIModule();
    Call(&Tamrin::GameLaunchDiagnosis, &QVRGameLaunchDiagnosis::Start);
    Console::Info("PrepareAgreementSigningUI");
    InitConfig();
    InitAgreement();
}

void SDKWrapper::InitSdkUIModule() const {
    Console::Info("not PrepareWindowsWebView");
    Deref(tamrin()).PrepareQuorlUIModuleFromResource({ThemeStyle, IsPortrait}, "", Scene::Find(UIRoot()));
    // Looked up after the UI module has been prepared under the same root. When the node is not
    // found, the start goes on without moving it.
    if (const Ref<SceneObject> screens = Scene::Find(Paths::Join(UIRoot(), "qvr_node_ui_root"))) {
        screens->transform()->SetLocalPosition(float3(0));
    }
}

void SDKWrapper::InitConfig() {
    LOG::INFO("SDK InitConfig");
    m_Config = std::make_shared<SDK_Config>(UnlessReleased(&SDKWrapper::OnSDKConfigCall),
                                            UnlessReleased(&SDKWrapper::OnCustomConfigCall));
}

void SDKWrapper::InitAgreement() {
    // `OnPassed` merely logs; it is the last callback, `OnAgreementReady`, that carries the start
    // forward.
    AgreementSigningV2UIHelper::SharedInstance()->CheckAgreementPending(
        {OnPassed}, std::make_shared<AgreementUIListener>(), UnlessReleased(&SDKWrapper::OnAgreementReady));
}

void SDKWrapper::OnAgreementReady() {
    LOG::INFO("sdk OnAgreementReady");
    LoadConfig();
}

void SDKWrapper::LoadConfig() const {
    Deref(tamrin()).LoadAppConf(PrimaryAppConfName, m_Config);
}

// The flag is not looked at, so the sign-in starts with either value. The account UI is prepared
// before the sign-in begins.
void SDKWrapper::OnSDKConfigCall(bool) {
    LOG::INFO("OnSDKConfigCall");
    InitAccountUI();
    StartQuickLogin();
}

void SDKWrapper::InitAccountUI() {
    Deref(tamrin()).PrepareQuorlAccountUI(GetThirdAccountLoginDelegates(), std::make_shared<GameAccountUIListener>(),
                                          {});
    Call(&Tamrin::GetPreparedAccountUI, &QVRAccountUI::SetDidSetupListener,
         std::make_shared<QVRDidSetupAccountUIListenerImpl>());
}

void SDKWrapper::StartQuickLogin() {
    LOG::INFO("SDK QuickLogin");
    // A new listener for each sign-in keeps `GetUserId` from reading the former one's id. It is
    // stored before `QuickLogin` so that an immediate answer finds it, and it holds the wrapper
    // weakly because the wrapper owns it.
    gameQuickLoginListener = std::make_shared<GameQuickLoginListener>(weak_from_this());
    Deref(tamrin()).QuickLogin(gameQuickLoginListener);
}

void SDKWrapper::OnSignedIn() {
    Call(&Tamrin::GameLaunchDiagnosis, &QVRGameLaunchDiagnosis::End);
    DownloadConfig();
    InitPayment();
    // `shared_from_this` throws if no `shared_ptr` owns the wrapper.
    Deref(tamrin()).Startup(shared_from_this());
}

std::optional<std::string> SDKWrapper::GetUserId() const {
    // The id is an empty string, not unset, until `StartQuickLogin` has made a listener; from then
    // on the listener's value is passed on as it is.
    return gameQuickLoginListener ? gameQuickLoginListener->UserId : "";
}

std::string SDKWrapper::GetUDID() const {
    // Tested for null because a caller may ask before `InitOfficial` has created the entry object.
    if (const std::shared_ptr<Tamrin> entry = tamrin()) {
        return entry->UDID();
    }
    LOG::ERROR("SDK Get UDID error!");
    return {};
}

void SDKWrapper::OnSessionOverride() {
    LOG::INFO("OnSessionOverride");
    HelperQVRSessionErrorListener::SignInAfresh();
}

void SDKWrapper::ShowAccountManager() {
    LOG::INFO("QVR ShowAccountManager");
    if (const auto accountUI = Prepared(&Tamrin::GetPreparedAccountUI)) {
        accountUI->SetDidSetupListener(std::make_shared<QVRDidSetupAccountUIListenerImpl>());
        accountUI->ShowProfileManagementPanel();
    }
}

void SDKWrapper::ShowReLoginPanel(SDKReloginType sdkReloginType) {
    LOG::INFO("QVR ShowReLoginPanel");
    if (sdkReloginType == SDKReloginType::Kick) {
        LOG::INFO("QVR ShowReLoginPanel For Session Kicked");
        Application::Quit();
        return;
    }
    if (sdkReloginType == SDKReloginType::Expire) {
        LOG::INFO("QVR ShowReLoginPanel For Session Expired");
    }
    // The UI is fetched before the session is cleared, so a player keeps the session when there is
    // no panel to sign in again with.
    if (const auto accountUI = Prepared(&Tamrin::GetPreparedAccountUI)) {
        Call(&Tamrin::GetPreparedAccountModule, &QVRAccountModule::ClearLoginSession);
        accountUI->ShowReloginPanel(QVRReloginType::Expire);
    }
}

void SDKWrapper::ShowSwitchAccountPanel() {
    LOG::INFO("QVR ShowSwitchAccountPanel");
    Call(&Tamrin::GetPreparedAccountUI, &QVRAccountUI::ShowAccountSwitchPanel);
}

void SDKWrapper::ShowCustomerServicePanel() {
    LOG::INFO("ShowCustomerServicePanel");
    Call(&Tamrin::GetPreparedOperations, &QVROperations::ContactCustomerService,
         [](bool success) { LOG::INFO(Format("ShowCustomerServicePanel {0}", success)); });
}

QVRGameCharacter SDKWrapper::GetGameCharacter() const {
    LOG::ERROR("玩家角色ID为赋值");
    return {"0"};
}

std::string SDKWrapper::GetAgreementText() const {
    const auto agreements = Prepared(&Tamrin::GetPreparedAgreementSigningUI);
    return agreements ? agreements->GetAgreementsEntranceInSettingButtonText() : "";
}

void SDKWrapper::OnClickAgreementFromGame() {
    // The wrapper passes itself as the callback, so the outcome comes back to
    // `OnShowAssignedAgreements` and `OnSigningFinished`.
    Call(&Tamrin::GetPreparedAgreementSigningUI, &QVRAgreementSigningUI::ShowAssignedAgreements, shared_from_this());
}

void SDKWrapper::OnShowAssignedAgreements(const QVRSigningStatus&) {
    LOG::INFO("sdk OnShowAssignedAgreements");
}

void SDKWrapper::OnSigningFinished(const QVRError& error, const QVRSigningStatus& inSetting, const QVRConsents& agree,
                                   const QVRConsents& disagree) {
    LOG::INFO("sdk OnSigningFinished");
    // After an error the consents are not handed over.
    if (error.IsNone()) {
        AgreementSigningV2UIHelper::HandOverConsent(inSetting, agree, disagree);
    }
}

} // namespace orrin
