/*
 * Brings the modules up and down for the entry object. The prepare calls set a flag or a listener
 * at once, which makes the module available, and post their completion for a later frame.
 * Initialize is the exception: its core flag is set in the posted call. Uninitialize takes back
 * flags and listeners, so the modules have to be prepared anew afterwards.
 */
#include "platform/local/LocalTamrin.h"

#include "engine/base/Names.h"
#include "engine/base/time/WallClock.h"

namespace orrin {

void LocalTamrin::Initialize(QVRCompletion onInitialized) {
    m_Platform.record.Add("Initialize");
    m_Platform.Later([this] {
        // Set before the kits are prepared, because prepareKits may ask for modules that depend on
        // it. It is set even when initializeError is scripted; the error goes to the completion
        // alone.
        m_Prepared.core = true;
        // Emptied before the call, so the action runs once; another Initialize needs a new one
        // from InitializeSubModuleDelegate.
        if (const QVRAction prepareKits = std::exchange(m_PrepareKits, nullptr)) {
            prepareKits();
        }
    });
    m_Platform.Complete(std::move(onInitialized), m_Platform.script.initializeError);
}

void LocalTamrin::Uninitialize() {
    m_Platform.record.Add("Uninitialize");
    // Drops waiting answers and screens first, so none of them reports to a module that is closed
    // below. The session fault has its own queue, which Close empties.
    m_Platform.CancelPending();
    m_Prepared = {};
    m_Accounts.Close();
    // Without a listener the store is no longer handed out.
    m_Store.purchaseListener = nullptr;
}

void LocalTamrin::PrepareClientPerformanceDiagnosis(QVRCompletion onPrepared) {
    m_Prepared.diagnosis = true;
    m_Platform.Complete(std::move(onPrepared));
}

void LocalTamrin::PrepareQuorlUIModuleFromResource(const QVRThemeProvider& theme, const std::string&,
                                                   Ref<SceneObject>) {
    m_Platform.record.Add("PrepareUI", EnumName(theme.style), theme.isPortrait);
}

void LocalTamrin::PrepareQuorlAgreementSigningUIV2(
    QVRCompletion onPrepared, std::shared_ptr<QVRDidSetupAgreementUIListener> agreementUIListener) {
    m_Prepared.agreements = true;
    m_Agreements.preparedUIListener = std::move(agreementUIListener);
    m_Platform.Complete(std::move(onPrepared));
}

void LocalTamrin::PrepareQuorlAccountUI(const QVRProfileDelegates&, std::shared_ptr<QVRAccountUIListener> listener,
                                        QVRCompletion onPrepared) {
    // A null listener leaves the account UI unprepared, although the completion still reports
    // success.
    m_Accounts.uiListener = std::move(listener);
    m_Platform.Complete(std::move(onPrepared));
}

void LocalTamrin::PrepareInAppPurchase(std::shared_ptr<QVRPurchaseListener> listener, QVRCompletion onPrepared) {
    // Set even when storeError is scripted: the store is then handed out, but IsAvailable returns
    // false.
    m_Store.purchaseListener = std::move(listener);
    m_Platform.Complete(std::move(onPrepared), m_Platform.script.storeError);
}

void LocalTamrin::LoadAppConf(const std::string& name, std::shared_ptr<QVRAppConfListener> listener) {
    m_Platform.record.Add("LoadAppConf", name);
    // Whether it fails is settled at the request; the time is taken when the answer runs.
    m_Platform.Later([listener = std::move(listener), fails = m_Platform.script.appConfFails] {
        const int64_t now = WallClock::UnixSeconds();
        fails ? Deref(listener).OnFailback({}, now) : Deref(listener).OnInitialized("{}", now);
    });
}

void LocalTamrin::ContactCustomerService(std::function<void(bool success)> onFinished) {
    // The result is bound to true, so confirming the screen is what reports success.
    m_Platform.ShowScreen("CustomerService", std::bind_front(std::move(onFinished), true));
}

} // namespace orrin
