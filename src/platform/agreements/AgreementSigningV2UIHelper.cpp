#include "platform/agreements/AgreementSigningV2UIHelper.h"

#include "analytics/base/BrisleSDK.h"
#include "core/logging/LOG.h"
#include "platform/SDKWrapper.h"
#include "platform/kit/LogUtils.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {
namespace {

using PlatformServices::Call;

constexpr int32_t k_FirstSubscriptionType = 1;
constexpr int32_t k_LastSubscriptionType = 3;

/// It outlives the helper.
std::function<void()>& InitFinishListener() {
    static Immortal<std::function<void()>> listener;
    return *listener;
}

std::string CountOf(const QVRConsents& consents) {
    return consents ? std::to_string(consents->size()) : "";
}

void PrepareSigningUI(QVRCompletion onPrepared, std::shared_ptr<QVRDidSetupAgreementUIListener> uiListener) {
    if (const std::shared_ptr<Tamrin> entry = PlatformServices::tamrin()) {
        entry->PrepareQuorlAgreementSigningUIV2(std::move(onPrepared), std::move(uiListener));
    } else {
        PlatformServices::ReportNotPrepared("entry object");
    }
}

class HelpQVRCheckAgreementPending final : public QVRAgreementSigningCallbackV2 {
public:
    explicit HelpQVRCheckAgreementPending(InformCheckAgreementSigningListener listener)
        : m_Listener(std::move(listener)) {}

    void OnShowAgreementsToSign(const QVRSigningStatus& status, const QVRConsents& agree,
                                const QVRConsents& disagree) override {
        LOG::INFO("sdk OnShowAgreementsToSign");
        LOG::INFO("[QVR_AS_CallbackV2] [发送 AD] [" + status.UserRegion.value_or("") + "] OnShowAgreementsToSign " +
                  fmt::format("agree count : {0} - disagree count : {1}", CountOf(agree), CountOf(disagree)));
        Pass({}, status, agree, disagree);
    }

    void OnSigningFinished(const QVRError& error, const QVRSigningStatus& status, const QVRConsents& agree,
                           const QVRConsents& disagree) override {
        LOG::INFO("OnSigningFinished");
        Pass(error, status, agree, disagree);
        Finish();
    }

    void OnSignedInThePast(const QVRError& error, const QVRSigningStatus& status, const QVRConsents& agree,
                           const QVRConsents& disagree) override {
        LOG::INFO("OnSignedInThePast");
        Pass(error, status, agree, disagree);
        Finish();
    }

private:
    void Pass(const QVRError& error, const QVRSigningStatus& status, const QVRConsents& agree,
              const QVRConsents& disagree) const {
        AgreementSigningV2UIHelper::HandOverConsent(status, agree, disagree);
        if (m_Listener.onPassed) {
            m_Listener.onPassed(error, status, agree, disagree);
        }
    }

    static void Finish() {
        if (const std::function<void()> listener = InitFinishListener()) {
            listener();
        }
    }

    InformCheckAgreementSigningListener m_Listener;
};

class HelpQVRAgreementSigningCallback final : public QVRShowAssignedAgreementsCallback {
public:
    explicit HelpQVRAgreementSigningCallback(InformAssignedAgreementListener listener)
        : m_Listener(std::move(listener)) {}

    void OnShowAssignedAgreements(const QVRSigningStatus& inSetting) override {
        if (m_Listener.onShow) {
            m_Listener.onShow(inSetting);
        }
    }

    void OnSigningFinished(const QVRError& error, const QVRSigningStatus& inSetting, const QVRConsents& agree,
                           const QVRConsents& disagree) override {
        if (m_Listener.onSigningFinished) {
            m_Listener.onSigningFinished(error, inSetting, agree, disagree);
        }
    }

private:
    InformAssignedAgreementListener m_Listener;
};

std::vector<QVRAgreement> OfSubscriptionPage(const std::vector<QVRAgreement>& agreements) {
    std::vector<QVRAgreement> kept;
    for (const QVRAgreement& agreement : agreements) {
        if (agreement.Type >= k_FirstSubscriptionType && agreement.Type <= k_LastSubscriptionType) {
            Console::Info("name:" + agreement.LocalizedName + " - URL : " + agreement.URL);
            kept.push_back(agreement);
        }
    }
    return kept;
}

} // namespace

std::shared_ptr<AgreementSigningV2UIHelper> AgreementSigningV2UIHelper::SharedInstance() {
    std::shared_ptr<AgreementSigningV2UIHelper>& instance = Shared<AgreementSigningV2UIHelper>();
    if (!instance) {
        instance = std::make_shared<AgreementSigningV2UIHelper>();
        instance->Init();
    }
    return instance;
}

void AgreementSigningV2UIHelper::HandOverConsent(const QVRSigningStatus& status, const QVRConsents& agree,
                                                 const QVRConsents& disagree) {
    const std::vector<std::string> none;
    QVR::Brisle::Module::Base::BrisleSDK::GeneralEventSender().SetQVRUserConsent(
        status.UserRegion, agree ? *agree : none, disagree ? *disagree : none);
}

void AgreementSigningV2UIHelper::Init() {
    LogUtils::Info(TAG, "Init");
    PrepareSigningUI(nullptr, nullptr);
}

void AgreementSigningV2UIHelper::GetAgreementsOnSubscriptionPage(
    std::function<void(const std::vector<QVRAgreement>&)> onGetAgreements) {
    Call(&Tamrin::GetPreparedAgreementSigningUI, &QVRAgreementSigningUI::RestoreAllAgreements,
         [callback = std::move(onGetAgreements)](const QVRError&, const std::vector<QVRAgreement>& agreements) {
             callback(OfSubscriptionPage(agreements));
         });
}

void AgreementSigningV2UIHelper::ShowAssignedAgreements(InformAssignedAgreementListener listener) {
    LogUtils::Info(TAG, "ShowAssignedAgreements");
    Call(&Tamrin::GetPreparedAgreementSigningUI, &QVRAgreementSigningUI::ShowAssignedAgreements,
         CreateAssignedAgreementsCallback(std::move(listener)));
}

void AgreementSigningV2UIHelper::SetStandardUIAgreementEntrance(InformAssignedAgreementListener listener) {
    if (const auto signingUI = PlatformServices::Prepared(&Tamrin::GetPreparedAgreementSigningUI)) {
        signedEntranceInSettingButton = signingUI->CreateEntrance(signedEntranceInSettingBg, SDKWrapper::ThemeStyle);
        signedEntranceInSettingButton->SetActive(true);
        signingUI->UpdateEntrance(signedEntranceInSettingButton, CreateAssignedAgreementsCallback(std::move(listener)));
    }
}

std::shared_ptr<QVRShowAssignedAgreementsCallback> AgreementSigningV2UIHelper::CreateAssignedAgreementsCallback(
    InformAssignedAgreementListener listener) {
    return std::make_shared<HelpQVRAgreementSigningCallback>(std::move(listener));
}

void AgreementSigningV2UIHelper::CheckAgreementPending(
    InformCheckAgreementSigningListener listener, std::shared_ptr<QVRDidSetupAgreementUIListener> agreementUIListener,
    std::function<void()> initFinishListener) {
    LOG::INFO("QD CheckAgreementPending");
    InitFinishListener() = std::move(initFinishListener);
    const auto check = [callback = CreateCheckAgreementPendingCallback(std::move(listener))](const QVRError&) {
        LOG::INFO("QD PrepareQuorlAgreementSigningUIV2");
        Call(&Tamrin::GetPreparedAgreementSigningUI, &QVRAgreementSigningUI::CheckAgreementsPendingSigning, nullptr,
             callback);
    };
    PrepareSigningUI(check, std::move(agreementUIListener));
}

void AgreementSigningV2UIHelper::Sign(QVRCompletion signingDelegate) {
    Call(&Tamrin::GetPreparedAgreementSigningUI, &QVRAgreementSigningUI::Sign, std::move(signingDelegate));
}

std::shared_ptr<QVRAgreementSigningCallbackV2> AgreementSigningV2UIHelper::CreateCheckAgreementPendingCallback(
    InformCheckAgreementSigningListener listener) {
    return std::make_shared<HelpQVRCheckAgreementPending>(std::move(listener));
}

} // namespace orrin
