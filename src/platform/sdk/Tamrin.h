#pragma once

#include "platform/sdk/QVRAccount.h"
#include "platform/sdk/QVRAgreements.h"
#include "platform/sdk/QVRPurchase.h"

namespace orrin {

struct QVRGameCharacter {
    std::string id;
};

struct QVRGameServer {
    int32_t id = 0;
    std::string lineId;
};

/// Tells the SDK where in the game the player is.
class QVRGameDelegate : public QVRInterface {
public:
    virtual QVRGameCharacter GetGameCharacter() const = 0;
    virtual QVRGameServer GetGameServer() const = 0;
};

struct QVRConfigurationProvider {
    std::string GameId;
    bool InMainlandChina = false;
    std::weak_ptr<QVRGameDelegate> gameDelegate;
};

struct QVRThemeProvider {
    QVRThemeStyle style = QVRThemeStyle::None;
    bool isPortrait = false;
};

/// Gets one of the two calls, once. The times are Unix seconds.
class QVRAppConfListener : public QVRInterface {
public:
    virtual void OnInitialized(const std::string& primaryConfig, int64_t serverTime) = 0;
    virtual void OnFailback(const std::string& confBackup, int64_t clientDatetime) = 0;
};

class QVRGameLaunchDiagnosis : public QVRInterface {
public:
    virtual void Start() = 0;
    virtual void Push(const std::string& name, bool result) = 0;
    virtual void End() = 0;
};

class QVROperations : public QVRInterface {
public:
    virtual void SetIntentModel(int32_t model) = 0;
    virtual void ContactCustomerService(std::function<void(bool success)> onFinished) = 0;
};

class QVRTextModule : public QVRInterface {
public:
    virtual std::string GetString(const std::string& key) const = 0;
};

/// The entry object of the publisher's SDK; `PlatformServices` holds the current one. Every call and callback is on the
/// main thread. A callback comes in a later frame, and the SDK keeps it alive until then. A `QVRCompletion` may be
/// empty.
class Tamrin : public QVRInterface {
public:
    virtual const QVRConfigurationProvider& Configuration() const = 0;
    virtual std::string UDID() const = 0;
    /// Whether this is the first launch since the installation.
    virtual bool IsNewUserInAppLifecycle() const = 0;

    virtual void SetGlobalSessionErrorUIListener(std::shared_ptr<QVRGlobalSessionErrorUIListener> listener) = 0;
    /// `Initialize` runs it before its own callback.
    virtual void InitializeSubModuleDelegate(QVRAction prepareKits) = 0;
    virtual void Initialize(QVRCompletion onInitialized) = 0;
    /// Cancels the callbacks that are pending. The object is dropped next, possibly inside one of its callbacks.
    virtual void Uninitialize() = 0;

    virtual void PrepareClientPerformanceDiagnosis(QVRCompletion onPrepared) = 0;
    virtual void PrepareOperations() = 0;
    /// The SDK's screens hang under `parent`, which may be none.
    virtual void PrepareQuorlUIModuleFromResource(const QVRThemeProvider& theme, const std::string& name,
                                                  Ref<SceneObject> parent) = 0;
    /// `agreementUIListener` may be null.
    virtual void PrepareQuorlAgreementSigningUIV2(
        QVRCompletion onPrepared, std::shared_ptr<QVRDidSetupAgreementUIListener> agreementUIListener) = 0;
    virtual void PrepareQuorlAccountUI(const QVRProfileDelegates& delegates,
                                       std::shared_ptr<QVRAccountUIListener> listener, QVRCompletion onPrepared) = 0;
    virtual void PrepareInAppPurchase(std::shared_ptr<QVRPurchaseListener> listener, QVRCompletion onPrepared) = 0;

    virtual void LoadAppConf(const std::string& name, std::shared_ptr<QVRAppConfListener> listener) = 0;
    virtual void QuickLogin(std::shared_ptr<QVRStartQuickLoginUIListener> listener) = 0;
    /// Fetches the store's items.
    virtual void Startup(std::shared_ptr<QVRLoadResultListener> loadListener) = 0;

    /// Each of these may answer null. The entry object owns what they answer.
    virtual QVRGameLaunchDiagnosis* GameLaunchDiagnosis() = 0;
    virtual QVROperations* GetPreparedOperations() = 0;
    virtual QVRTextModule* GetPreparedTextModule() = 0;
    virtual QVRAgreementSigningUI* GetPreparedAgreementSigningUI() = 0;
    virtual QVRAccountModule* GetPreparedAccountModule() = 0;
    virtual QVRAccountUI* GetPreparedAccountUI() = 0;
    virtual QVRAccountManagementGuideline* GetPreparedAccountManagementGuideline() = 0;
    virtual QVRModuleMocker* GetPreparedModuleMocker() = 0;
    virtual QVRInAppPurchase* GetPreparedInAppPurchase() = 0;
    virtual QVRWalletPayment* alipayPayment() = 0;
    virtual QVRWalletPayment* wxPayment() = 0;
};

} // namespace orrin
