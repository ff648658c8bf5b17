#pragma once

#include "platform/kit/BaseUIHelper.h"
#include "platform/kit/LocalStorage.h"
#include "platform/sdk/QVRAgreements.h"

namespace orrin {

using SigningResultCallback = std::function<void(const QVRError& error, const QVRSigningStatus& status,
                                                 const QVRConsents& agree, const QVRConsents& disagree)>;

/// In both listeners an empty callback is skipped.
struct InformCheckAgreementSigningListener {
    /// Called for each of the SDK's answers, also the one that only says its screens are up.
    SigningResultCallback onPassed;
};

struct InformAssignedAgreementListener {
    std::function<void(const QVRSigningStatus& inSetting)> onShow;
    SigningResultCallback onSigningFinished;
};

/// The gate of the start: nothing goes on until the player has signed. It also gives the module the agreements of a
/// settings screen and of a subscription page.
class AgreementSigningV2UIHelper : public BaseUIHelper {
public:
    static constexpr const char* TAG = "AgreementSigningUIHelper";

    static std::shared_ptr<AgreementSigningV2UIHelper> SharedInstance();
    /// Switches the analytics services on or off by the player's answer.
    static void HandOverConsent(const QVRSigningStatus& status, const QVRConsents& agree, const QVRConsents& disagree);

    void OnDestroy() override { Shared<AgreementSigningV2UIHelper>() = nullptr; }

    virtual void Init();
    /// Those of the types 1 to 3.
    virtual void GetAgreementsOnSubscriptionPage(std::function<void(const std::vector<QVRAgreement>&)> onGetAgreements);
    virtual void ShowAssignedAgreements(InformAssignedAgreementListener listener);
    /// Makes `signedEntranceInSettingButton` under `signedEntranceInSettingBg`.
    virtual void SetStandardUIAgreementEntrance(InformAssignedAgreementListener listener);
    virtual std::shared_ptr<QVRShowAssignedAgreementsCallback> CreateAssignedAgreementsCallback(
        InformAssignedAgreementListener listener);
    /// `initFinishListener` runs once the agreements are signed, even with an error. It replaces that of any earlier
    /// check.
    virtual void CheckAgreementPending(InformCheckAgreementSigningListener listener,
                                       std::shared_ptr<QVRDidSetupAgreementUIListener> agreementUIListener,
                                       std::function<void()> initFinishListener);
    virtual void Sign(QVRCompletion signingDelegate);
    virtual std::shared_ptr<QVRAgreementSigningCallbackV2> CreateCheckAgreementPendingCallback(
        InformCheckAgreementSigningListener listener);

    /// These three are the module's to use.
    LocalStorage localStorage;
    Ref<SceneObject> standardAgreementEntranceButton;
    Ref<SceneObject> signedEntranceInSettingBg;

    Ref<SceneObject> signedEntranceInSettingButton;
};

} // namespace orrin
