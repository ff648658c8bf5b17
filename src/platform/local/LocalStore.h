/*
 * Declares a store that reports to one long-lived listener and a wallet that reports to a listener
 * given with each payment. Both read products and outcomes from the shared LocalPlatform, so a
 * change of the script reaches them alike. Each object keeps its own dialog.
 */
#pragma once

#include "platform/local/LocalPlatform.h"

namespace orrin {

/// The local SDK's store: it lists the script's products, and every purchase ends as the script says.
class LocalStore final : public QVRInAppPurchase {
public:
    // Answers from the script alone; Pay and SubscribeTo do not check it.
    bool IsAvailable() const override { return m_Platform.script.storeError.empty(); }
    QVRPurchaseLimit GetPurchaseLimit() const override { return m_Platform.script.purchaseLimit; }
    void SetGameSupportMultipleRoles(bool supports) override {
        m_Platform.record.Add("SetGameSupportMultipleRoles", supports);
    }
    // Null removes the dialog, and purchases then run without one. A purchase under way keeps the
    // dialog it started with.
    void SetPurchaseDialog(std::shared_ptr<QVRPurchaseDialog> dialog) override { m_Dialog = std::move(dialog); }
    void LoadItems(std::shared_ptr<QVRLoadResultListener> listener) override;
    // The restriction is ignored. The name passed to Buy is what the record shows, and the item's
    // type is not compared with the call.
    void Pay(const QVRGameItem& item, const std::optional<QVRPurchaseRestriction>&,
             const QVRPaymentPayload& payload) override {
        Buy("Pay", item, payload);
    }
    void SubscribeTo(const QVRGameItem& item, const std::optional<QVRPurchaseRestriction>&,
                     const QVRPaymentPayload& payload) override {
        Buy("SubscribeTo", item, payload);
    }
    void RestoreCompletedTransactions(QVRCompletion onRestored) override;

    // Receives the result of each purchase. LocalTamrin also takes it as the sign that the store
    // is prepared, and hands the store out while it is set.
    std::shared_ptr<QVRPurchaseListener> purchaseListener;

private:
    void Buy(const char* call, const QVRGameItem& item, const QVRPaymentPayload& payload);
    void ReportOutcome(QVRPurchaseListener& listener, const QVRGameItem& item, const QVRPaymentPayload& payload);
    // Each call uses up a number and saves the state, so it belongs in outcomes that really carry
    // an order.
    QVRPurchase NextOrder();

    LocalPlatform& m_Platform = LocalPlatform::Instance();
    std::shared_ptr<QVRPurchaseDialog> m_Dialog;
};

/// A wallet with the same products and outcomes as the store.
class LocalWallet final : public QVRWalletPayment {
public:
    /// `payCall` is what a payment is recorded as.
    explicit LocalWallet(const char* payCall) : m_PayCall(payCall) {}

    void SetPurchaseDialog(std::shared_ptr<QVRPurchaseDialog> dialog) override { m_Dialog = std::move(dialog); }
    void LoadItems(ItemsCallback onLoaded) override;
    void Pay(const std::string& appId, const QVRGameItem& item,
             const std::optional<QVRPurchaseRestriction>& restriction, const QVRPaymentPayload& payload,
             std::shared_ptr<QVRGeneralPaymentResultListener> listener) override;

private:
    LocalPlatform& m_Platform = LocalPlatform::Instance();
    // The text is not copied, so it has to outlive the wallet, as a string literal does.
    const char* m_PayCall;
    std::shared_ptr<QVRPurchaseDialog> m_Dialog;
};

} // namespace orrin
