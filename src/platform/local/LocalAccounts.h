#pragma once

#include "platform/local/LocalPlatform.h"

namespace orrin {

/// The local SDK's accounts: one guest for each installation, and another account to switch to.
class LocalAccounts final : public QVRAccountModule,
                            public QVRAccountUI,
                            public QVRAccountManagementGuideline,
                            public QVRModuleMocker,
                            private QVRProfilePanel {
public:
    void QuickLogin(std::shared_ptr<QVRStartQuickLoginUIListener> listener);
    /// Drops the listeners and the fault that is still to come.
    void Close();

    std::optional<QVRSession> currentSession() const override { return m_Session; }
    void ClearLoginSession() override;

    void SetDidSetupListener(std::shared_ptr<QVRDidSetupAccountUIListener> listener) override {
        m_SetupListener = std::move(listener);
    }
    void ShowProfileManagementPanel() override;
    void ShowAccountSwitchPanel() override;
    void ShowReloginPanel(QVRReloginType type) override;

    void LoadUser(QVRCompletion onLoaded) override { m_Platform.Complete(std::move(onLoaded)); }
    void RequestVirtualToken(const std::string& loginTypeName, TokenCallback onToken) override;

    std::shared_ptr<QVRGlobalSessionErrorUIListener> sessionErrorListener;
    std::shared_ptr<QVRAccountUIListener> uiListener;

private:
    void SetHideBindingTypeIcon(bool hides) override { m_Platform.record.Add("SetHideBindingTypeIcon", hides); }
    void SetIsShowLoggedInDevice(bool shows) override { m_Platform.record.Add("SetIsShowLoggedInDevice", shows); }
    void SetIsShowClosingAccount(bool shows) override { m_Platform.record.Add("SetIsShowClosingAccount", shows); }

    /// No id means the guest.
    QVRSession SignIn(std::string userId);
    void SignInFromPanel(const std::string& userId, QVRLoginScenario scenario);
    void RefuseLogin(const std::shared_ptr<QVRStartQuickLoginUIListener>& listener);
    void RaiseSessionFault(const QVRSession& session);

    LocalPlatform& m_Platform = LocalPlatform::Instance();
    std::optional<QVRSession> m_Session;
    std::shared_ptr<QVRDidSetupAccountUIListener> m_SetupListener;
    /// Apart from the answers, which would queue up behind a fault that is far off.
    DeferredCalls m_Faults;
};

} // namespace orrin
