#pragma once

#include "platform/local/LocalPlatform.h"

namespace orrin {

/// The local SDK's agreements: the player answers as the script says, and is not asked again.
class LocalAgreements final : public QVRAgreementSigningUI {
public:
    void CheckAgreementsPendingSigning(std::shared_ptr<QVRDidSetupAgreementUIListener> uiListener,
                                       std::shared_ptr<QVRAgreementSigningCallbackV2> callback) override;
    void ShowAssignedAgreements(std::shared_ptr<QVRShowAssignedAgreementsCallback> callback) override;

    std::string GetAgreementsEntranceInSettingButtonText() const override { return "Agreements"; }
    /// An empty object: there is nothing to click.
    Ref<SceneObject> CreateEntrance(Ref<SceneObject> parent, QVRThemeStyle style) override;
    void UpdateEntrance(Ref<SceneObject> entrance, std::shared_ptr<QVRShowAssignedAgreementsCallback>) override {
        m_Platform.record.Add("UpdateEntrance", entrance->name());
    }

    void RestoreAllAgreements(AgreementsCallback callback) override;
    void Sign(QVRCompletion signingDelegate) override { m_Platform.Complete(std::move(signingDelegate), Keep().code); }

    std::shared_ptr<QVRDidSetupAgreementUIListener> preparedUIListener;

private:
    QVRSigningStatus status() const { return {m_Platform.script.region}; }
    /// Stores the player's answer, unless the script has an error.
    QVRError Keep();

    /// Shows the screen, and tells the callback what the player answers there.
    template <class Callback>
    void AskToSign(const std::string& screen, std::shared_ptr<Callback> callback);

    LocalPlatform& m_Platform = LocalPlatform::Instance();
};

} // namespace orrin
