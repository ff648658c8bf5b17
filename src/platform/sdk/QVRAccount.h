#pragma once

#include <map>

#include "platform/sdk/QVRCommon.h"

namespace orrin {

/// An enumerator's name is what the SDK and the analytics events call it.
enum class QVRLoginType { Guest, QVRAccount, Facebook, GameCenter, GooglePlus };

struct QVRSession {
    const std::string& GetUserId() const { return userId; }

    std::string userId;
    QVRLoginType loginType = QVRLoginType::Guest;
    bool isAccountNewlyCreated = false;
};

/// The proof of an account on another platform.
struct QVRThirdPartyAuthorizationProfile {
    QVRLoginType platform = QVRLoginType::Guest;
    std::string token;
};

struct QVRGoogleAccountAuthenticationProfile : QVRThirdPartyAuthorizationProfile {
    enum class TokenType : int32_t { IdToken };

    TokenType tokenType = TokenType::IdToken;
};

/// The SDK's own ways of getting the profile of a login type.
enum class QVRProfileDelegate { QVRAccountProfileDelegateImpl, QVRDeviceAccountProfileDelegateImpl };
using QVRProfileDelegates = std::map<QVRLoginType, QVRProfileDelegate>;

enum class QVRLoginScenario : int32_t { Switching, General, None };
enum class QVRReloginType { Expire };

class QVRStartQuickLoginUIListener : public QVRInterface {
public:
    using ShowAlert = std::function<void(const QVRError& error, QVRAction onRetry, QVRAction onCancel)>;

    virtual void OnLoggedIn(const QVRSession& session) = 0;
    /// The sign-in may still succeed afterwards, from the alert.
    virtual void OnError(const QVRError& error, const ShowAlert& showLoginFailureAlertAction) = 0;
};

/// Hears what the player does in the account screens.
class QVRAccountUIListener : public QVRInterface {
public:
    virtual void OnLoggedIn(const QVRSession& session, QVRLoginScenario scenarioOnLogin) = 0;
    virtual void OnLoginFailed(const QVRError&) {}
    virtual void OnBinded(QVRLoginType) {}
    virtual void OnBindingFailed(const QVRError&) {}
    virtual void OnRealNameVerificationStateUpdated() {}
};

class QVRGlobalSessionErrorUIListener : public QVRInterface {
public:
    virtual void OnSessionInvalidated(const QVRError& error, const QVRSession& previousSession,
                                      const QVRShowNotice& showNotice) = 0;
    virtual void OnBanned(const QVRSession& previousSession, const QVRShowNotice& showNotice, QVRLoginScenario scenario,
                          const std::string& bannedUserId) = 0;
};

class QVRProfilePanel : public QVRInterface {
public:
    virtual void SetHideBindingTypeIcon(bool hides) = 0;
    virtual void SetIsShowLoggedInDevice(bool shows) = 0;
    virtual void SetIsShowClosingAccount(bool shows) = 0;
};

class QVRDidSetupAccountUIListener : public QVRInterface {
public:
    /// Each time the profile panel is about to be shown.
    virtual void DidSetupUI(QVRProfilePanel& panel) = 0;
};

class QVRAccountUI : public QVRInterface {
public:
    virtual void SetDidSetupListener(std::shared_ptr<QVRDidSetupAccountUIListener> listener) = 0;
    virtual void ShowProfileManagementPanel() = 0;
    /// A sign-in in these two panels reaches the `QVRAccountUIListener`.
    virtual void ShowAccountSwitchPanel() = 0;
    virtual void ShowReloginPanel(QVRReloginType type) = 0;
};

class QVRAccountModule : public QVRInterface {
public:
    virtual std::optional<QVRSession> currentSession() const = 0;
    /// The next quick login signs in afresh.
    virtual void ClearLoginSession() = 0;
};

class QVRAccountManagementGuideline : public QVRInterface {
public:
    virtual void LoadUser(QVRCompletion onLoaded) = 0;
};

/// Makes up accounts of other platforms, for development.
class QVRModuleMocker : public QVRInterface {
public:
    using TokenCallback = std::function<void(const QVRError& error, const std::string& token)>;

    virtual void RequestVirtualToken(const std::string& loginTypeName, TokenCallback onToken) = 0;
};

} // namespace orrin
