#pragma once

#include "platform/sdk/QVRAccount.h"

namespace orrin {

class SDKWrapper;

/// Hears the start's quiet sign-in, and carries the start on from there.
class GameQuickLoginListener final : public QVRStartQuickLoginUIListener {
public:
    explicit GameQuickLoginListener(std::weak_ptr<SDKWrapper> wrapper) : m_SdkWrapper(std::move(wrapper)) {}

    void OnLoggedIn(const QVRSession& session) override;
    void OnError(const QVRError& error, const ShowAlert& showLoginFailureAlertAction) override;

    /// Unset until the player is signed in.
    std::optional<std::string> UserId;

private:
    /// Null once it is released.
    std::shared_ptr<SDKWrapper> liveWrapper() const;

    std::weak_ptr<SDKWrapper> m_SdkWrapper;
};

/// A sign-in through the account screens starts the application over, as that player.
class GameAccountUIListener final : public QVRAccountUIListener {
public:
    void OnLoggedIn(const QVRSession& session, QVRLoginScenario scenarioOnLogin) override;
};

class QVRDidSetupAccountUIListenerImpl final : public QVRDidSetupAccountUIListener {
public:
    void DidSetupUI(QVRProfilePanel& panel) override;
};

/// After the SDK's notice, an invalid session leads back to the first stage, and a general ban quits.
class HelperQVRSessionErrorListener final : public QVRGlobalSessionErrorUIListener {
public:
    /// Clears the session and asks for the first stage.
    static void SignInAfresh();

    void OnSessionInvalidated(const QVRError& error, const QVRSession& previousSession,
                              const QVRShowNotice& showNotice) override;
    void OnBanned(const QVRSession& previousSession, const QVRShowNotice& showNotice, QVRLoginScenario scenario,
                  const std::string& bannedUserId) override;
};

} // namespace orrin
