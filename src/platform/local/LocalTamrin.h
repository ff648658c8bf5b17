/*
 * Ties the local modules into one entry object. The getters return a pointer to a member or to
 * this object once the matching flag or listener is set, and null before that and after
 * Uninitialize. What must last longer, such as the script, the saved state and the open screens,
 * lives in the shared LocalPlatform, so a new entry object carries on from it. The diagnosis,
 * operations and text interfaces are private bases, reached through their getters.
 */
#pragma once

#include "platform/local/LocalAccounts.h"
#include "platform/local/LocalAgreements.h"
#include "platform/local/LocalStore.h"

namespace orrin {

/// The entry object of the local SDK; see `LocalPlatform`. A module is there from the call that prepares it until
/// `Uninitialize`.
class LocalTamrin final : public Tamrin, private QVRGameLaunchDiagnosis, private QVROperations, private QVRTextModule {
public:
    explicit LocalTamrin(QVRConfigurationProvider provider) : m_Provider(std::move(provider)) {}

    const QVRConfigurationProvider& Configuration() const override { return m_Provider; }
    std::string UDID() const override { return "local-device"; }
    // Fixed when LocalPlatform is created, so it stays the same through Uninitialize and a new
    // entry object.
    bool IsNewUserInAppLifecycle() const override { return m_Platform.isFirstLaunch; }

    // May be set before Initialize. Uninitialize drops it, so it has to be set again for the next
    // round.
    void SetGlobalSessionErrorUIListener(std::shared_ptr<QVRGlobalSessionErrorUIListener> listener) override {
        m_Accounts.sessionErrorListener = std::move(listener);
    }
    // Kept until the posted part of Initialize runs it; a second call before then replaces the
    // first.
    void InitializeSubModuleDelegate(QVRAction prepareKits) override { m_PrepareKits = std::move(prepareKits); }
    void Initialize(QVRCompletion onInitialized) override;
    void Uninitialize() override;

    void PrepareClientPerformanceDiagnosis(QVRCompletion onPrepared) override;
    // Has no completion to wait for: GetPreparedOperations returns the object right after this
    // call.
    void PrepareOperations() override { m_Prepared.operations = true; }
    void PrepareQuorlUIModuleFromResource(const QVRThemeProvider& theme, const std::string& name,
                                          Ref<SceneObject> parent) override;
    void PrepareQuorlAgreementSigningUIV2(QVRCompletion onPrepared,
                                          std::shared_ptr<QVRDidSetupAgreementUIListener> agreementUIListener) override;
    void PrepareQuorlAccountUI(const QVRProfileDelegates& delegates, std::shared_ptr<QVRAccountUIListener> listener,
                               QVRCompletion onPrepared) override;
    void PrepareInAppPurchase(std::shared_ptr<QVRPurchaseListener> listener, QVRCompletion onPrepared) override;

    void LoadAppConf(const std::string& name, std::shared_ptr<QVRAppConfListener> listener) override;
    void QuickLogin(std::shared_ptr<QVRStartQuickLoginUIListener> listener) override {
        m_Accounts.QuickLogin(std::move(listener));
    }
    // Loads the products and nothing else; purchases still need the listener from
    // PrepareInAppPurchase.
    void Startup(std::shared_ptr<QVRLoadResultListener> loadListener) override {
        m_Store.LoadItems(std::move(loadListener));
    }

    // The conversion to a private base works inside this class, which makes the getter the way in
    // for callers.
    QVRGameLaunchDiagnosis* GameLaunchDiagnosis() override { return m_Prepared.diagnosis ? this : nullptr; }
    QVROperations* GetPreparedOperations() override { return m_Prepared.operations ? this : nullptr; }
    QVRTextModule* GetPreparedTextModule() override { return m_Prepared.core ? this : nullptr; }
    QVRAgreementSigningUI* GetPreparedAgreementSigningUI() override {
        return m_Prepared.agreements ? &m_Agreements : nullptr;
    }
    QVRAccountModule* GetPreparedAccountModule() override { return accounts(); }
    // Depends on the listener and not on core, so it can be there before Initialize has been
    // answered.
    QVRAccountUI* GetPreparedAccountUI() override { return m_Accounts.uiListener ? &m_Accounts : nullptr; }
    QVRAccountManagementGuideline* GetPreparedAccountManagementGuideline() override { return accounts(); }
    QVRModuleMocker* GetPreparedModuleMocker() override { return accounts(); }
    QVRInAppPurchase* GetPreparedInAppPurchase() override { return m_Store.purchaseListener ? &m_Store : nullptr; }
    // Both wallets come with core; they have no prepare call of their own.
    QVRWalletPayment* alipayPayment() override { return m_Prepared.core ? &m_FirstWallet : nullptr; }
    QVRWalletPayment* wxPayment() override { return m_Prepared.core ? &m_SecondWallet : nullptr; }

private:
    // Resetting this to its defaults unprepares the four groups at once. The account UI and the
    // store are not listed, as their listeners serve as the flag.
    struct PreparedModules {
        bool core = false;
        bool diagnosis = false;
        bool operations = false;
        bool agreements = false;
    };

    // Serves three getters, which return the same object through different interfaces, so they
    // appear and vanish together.
    LocalAccounts* accounts() { return m_Prepared.core ? &m_Accounts : nullptr; }

    void Start() override { m_Platform.record.Add("StartDiagnosis"); }
    void Push(const std::string& name, bool result) override { m_Platform.record.Add("PushDiagnosis", name, result); }
    void End() override { m_Platform.record.Add("EndDiagnosis"); }
    void SetIntentModel(int32_t model) override { m_Platform.record.Add("SetIntentModel", model); }
    void ContactCustomerService(std::function<void(bool success)> onFinished) override;
    // The key comes back as the text, so a caller gets a string for any key, with no lookup that
    // could fail.
    std::string GetString(const std::string& key) const override { return key; }

    LocalPlatform& m_Platform = LocalPlatform::Instance();
    QVRConfigurationProvider m_Provider;
    QVRAction m_PrepareKits;
    PreparedModules m_Prepared;
    // The current session is held in here, so a new entry object has none until a login, even
    // though the id of the last account is still in the saved state.
    LocalAccounts m_Accounts;
    LocalAgreements m_Agreements;
    LocalStore m_Store;
    // The two wallets differ in the name under which a payment is recorded, which tells them apart
    // in the record.
    LocalWallet m_FirstWallet{"PayForAlipay"};
    LocalWallet m_SecondWallet{"PayForWechat"};
};

} // namespace orrin
