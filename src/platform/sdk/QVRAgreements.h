#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/types/TypeInfo.h"
#include "platform/sdk/QVRCommon.h"

namespace orrin {

struct QVRAgreement {
    static void Describe(TypeBuilder<QVRAgreement>& type);

    int32_t Type = 0;
    std::string LocalizedName;
    std::string URL;
};

struct QVRSigningStatus {
    /// Must be "eu", in either case, for a player in the EU: with any other text, a member state's code too, or with
    /// none, analytics count as agreed to.
    std::optional<std::string> UserRegion;
};

/// Names of consents, such as "GOOGLE_ANALYTICS_SDK".
using QVRConsents = std::optional<std::vector<std::string>>;

/// The answer to a check: `OnSignedInThePast`, or `OnShowAgreementsToSign` and later `OnSigningFinished`.
class QVRAgreementSigningCallbackV2 : public QVRInterface {
public:
    virtual void OnShowAgreementsToSign(const QVRSigningStatus& status, const QVRConsents& agree,
                                        const QVRConsents& disagree) = 0;
    virtual void OnSigningFinished(const QVRError& error, const QVRSigningStatus& status, const QVRConsents& agree,
                                   const QVRConsents& disagree) = 0;
    virtual void OnSignedInThePast(const QVRError& error, const QVRSigningStatus& status, const QVRConsents& agree,
                                   const QVRConsents& disagree) = 0;
};

/// Hears of the agreements page that a settings screen opens.
class QVRShowAssignedAgreementsCallback : public QVRInterface {
public:
    virtual void OnShowAssignedAgreements(const QVRSigningStatus& inSetting) = 0;
    virtual void OnSigningFinished(const QVRError& error, const QVRSigningStatus& inSetting, const QVRConsents& agree,
                                   const QVRConsents& disagree) = 0;
};

class QVRDidSetupAgreementUIListener : public QVRInterface {
public:
    /// Each time the signing screen is about to be shown.
    virtual void DidSetupUI() {}
};

class QVRAgreementSigningUI : public QVRInterface {
public:
    using AgreementsCallback = std::function<void(const QVRError& error, const std::vector<QVRAgreement>& agreements)>;

    /// `uiListener` may be null.
    virtual void CheckAgreementsPendingSigning(std::shared_ptr<QVRDidSetupAgreementUIListener> uiListener,
                                               std::shared_ptr<QVRAgreementSigningCallbackV2> callback) = 0;
    virtual void ShowAssignedAgreements(std::shared_ptr<QVRShowAssignedAgreementsCallback> callback) = 0;

    virtual std::string GetAgreementsEntranceInSettingButtonText() const = 0;
    /// The object of a settings screen that leads to the agreements page.
    virtual Ref<SceneObject> CreateEntrance(Ref<SceneObject> parent, QVRThemeStyle style) = 0;
    virtual void UpdateEntrance(Ref<SceneObject> entrance,
                                std::shared_ptr<QVRShowAssignedAgreementsCallback> callback) = 0;

    virtual void RestoreAllAgreements(AgreementsCallback callback) = 0;
    /// Signs without a screen.
    virtual void Sign(QVRCompletion signingDelegate) = 0;
};

} // namespace orrin
