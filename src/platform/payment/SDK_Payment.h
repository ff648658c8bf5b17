#pragma once

#include "platform/sdk/QVRPurchase.h"

namespace orrin {

/// Prepares the SDK's store, and sorts its purchase callbacks into those of three listeners, all of which must be set.
class SDK_Payment : NonCopyable {
public:
    struct OnPurchaseListener {
        std::function<void(const QVRPurchase& purchase, const QVRPurchaseResult& result)> onPaymentSuccess;
        std::function<void(const std::string& errorCode)> onPaymentFailed;
        std::function<void()> onPaymentCancel;
        std::function<void(const QVRGameItem& item)> onQvrPurchaseFailedDueToThePendingPurchaseOfTheSameItem;
    };

    /// No callback of the SDK leads here: it shows a restriction itself.
    struct OnRestrictionPurchaseListener {
        std::function<void(const std::string& tips, const QVRRestrictionRule& restrictionRuleImposedOn)> onRestriction;
    };

    struct OnSubscriptionPurchaseListener {
        std::function<void(const QVRGameItem& gameItem, const std::optional<QVRGameItem>& insteadConsumableItem,
                           const QVRPaymentPayload& subscriptionPayload)>
            onPaymentFailedDueToSubscriptionAlready;
        std::function<void(const QVRGameItem& gameItem, const QVRPaymentPayload& subscriptionPayload)>
            onQvrSubscriptionShouldMakeRecurringPaymentsInstead;
    };

    using InitCallback = std::function<void(bool isSuc, const QVRError& error)>;

    /// Once this object is gone the preparation's answer is ignored, but the listeners still hear the SDK.
    SDK_Payment(InitCallback initCallBack, OnPurchaseListener purchaseListener,
                OnRestrictionPurchaseListener restrictionListener, OnSubscriptionPurchaseListener subscriptionListener);

    /// The answer of the process's latest preparation.
    static bool IsPurchaseReady() { return isPurchaseReady; }

private:
    class HelpPurchaseListener;

    static void OnPrepared(const QVRError& error, const InitCallback& initCallBack);

    static inline bool isPurchaseReady = false;
    const std::shared_ptr<const InitCallback> m_InitCallBack;
};

} // namespace orrin
