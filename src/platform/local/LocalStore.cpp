/*
 * Plays purchases for the store and the wallets. Both go through CheckOut, which records the call,
 * opens the purchase screen and, once that is confirmed, hides the dialog and reports. The outcome
 * is read from the script at that last step, so it can still be changed while the screen is open.
 * The store tells its listener each outcome separately; a wallet folds them into success,
 * restriction or failure.
 */
#include "platform/local/LocalStore.h"

namespace orrin {
namespace {

using Outcome = LocalPlatformScript::Outcome;

constexpr const char* k_RestrictionName = "PurchaseRestriction";

/// Keeps the game's dialog up, if it has one, until the player has left the purchase screen.
void CheckOut(const char* call, const QVRGameItem& item, const QVRPaymentPayload& payload,
              const std::shared_ptr<QVRPurchaseDialog>& dialog, QVRAction report) {
    LocalPlatform& platform = LocalPlatform::Instance();
    platform.record.Add(call, item.ID, payload.charId, payload.serverId);
    // The dialog is captured, so the one shown is also the one hidden, even if the game sets
    // another meanwhile. It is hidden before the report, so the listener finds it gone.
    platform.ShowScreen("Purchase", [dialog, report = std::move(report)] {
        if (dialog) {
            dialog->Hide();
        }
        report();
    });
    // Showing it after ShowScreen is still in time: a screen that confirms itself posts its action
    // through Later, so Hide cannot come before Show.
    if (dialog) {
        dialog->Show();
    }
}

} // namespace

void LocalStore::LoadItems(std::shared_ptr<QVRLoadResultListener> listener) {
    // The products are copied at the time of the request. storeError plays no part here;
    // IsAvailable and RestoreCompletedTransactions carry it.
    m_Platform.Later([listener = std::move(listener), products = m_Platform.script.products] {
        Deref(listener).OnProductsLoaded(products);
    });
}

void LocalStore::RestoreCompletedTransactions(QVRCompletion onRestored) {
    m_Platform.record.Add("RestoreCompletedTransactions");
    m_Platform.Complete(std::move(onRestored), m_Platform.script.storeError);
}

void LocalStore::Buy(const char* call, const QVRGameItem& item, const QVRPaymentPayload& payload) {
    // The item and payload are copied because the caller's references may be gone when the player
    // confirms. The listener is the one set at the time of purchase, and clearing purchaseListener
    // later does not change that.
    CheckOut(call, item, payload, m_Dialog,
             [this, listener = purchaseListener, item, payload] { ReportOutcome(Deref(listener), item, payload); });
}

void LocalStore::ReportOutcome(QVRPurchaseListener& listener, const QVRGameItem& item,
                               const QVRPaymentPayload& payload) {
    const LocalPlatformScript& script = m_Platform.script;
    const QVRError error{script.purchaseError};
    // Success and failure take an order number, the other outcomes do not: from orderCount 0, a
    // success, a cancellation and a failure give local-order-1, none, and local-order-2.
    switch (script.purchaseOutcome) {
        case Outcome::Success:
            return listener.OnQVRPurchaseSuccess(script.handleType, NextOrder(), {item}, payload);
        case Outcome::Failed:
            return listener.OnQVRPurchaseFailed(error, script.handleType, item.type, NextOrder(), payload);
        case Outcome::Canceled:
            return listener.OnQVRPurchaseCanceled();
        case Outcome::Pending:
            return listener.OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem(error, item, payload);
        case Outcome::Restricted:
            return listener.OnQVRAquirePurchaseRestrictionAction({error.code},
                                                                 m_Platform.NoticeNamed(k_RestrictionName), payload);
        case Outcome::AlreadySubscribed:
            return listener.OnQVRAlreadySubscribed(item, std::nullopt, payload);
        case Outcome::RecurringInstead:
            return listener.OnQVRSubscriptionShouldMakeRecurringPaymentsInstead(item, payload);
    }
}

QVRPurchase LocalStore::NextOrder() {
    ++m_Platform.state.orderCount;
    // Saved before the id is handed out, so that the next launch goes on counting instead of
    // repeating ids.
    m_Platform.SaveState();
    return {"local-order-" + std::to_string(m_Platform.state.orderCount)};
}

void LocalWallet::LoadItems(ItemsCallback onLoaded) {
    const LocalPlatformScript& script = m_Platform.script;
    // The error travels together with the products and the limit, so the list is filled even when
    // storeError is set.
    m_Platform.Later(
        std::bind_front(std::move(onLoaded), QVRError{script.storeError}, script.products, script.purchaseLimit));
}

void LocalWallet::Pay(const std::string&, const QVRGameItem& item, const std::optional<QVRPurchaseRestriction>&,
                      const QVRPaymentPayload& payload, std::shared_ptr<QVRGeneralPaymentResultListener> listener) {
    // No order number is drawn, so wallet payments leave orderCount alone.
    CheckOut(m_PayCall, item, payload, m_Dialog, [this, listener = std::move(listener)] {
        const LocalPlatformScript& script = m_Platform.script;
        if (script.purchaseOutcome == Outcome::Success) {
            Deref(listener).OnSuccess();
        } else if (script.purchaseOutcome == Outcome::Restricted) {
            Deref(listener).OnRestriction({script.purchaseError}, m_Platform.NoticeNamed(k_RestrictionName));
        } else {
            // Canceled, Pending and the subscription outcomes end here too, with purchaseError as
            // the code.
            Deref(listener).OnFailed({script.purchaseError});
        }
    });
}

} // namespace orrin
