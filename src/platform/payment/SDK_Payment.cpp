#include "platform/payment/SDK_Payment.h"

#include "core/logging/LOG.h"
#include "platform/payment/DataCenter.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {

class SDK_Payment::HelpPurchaseListener final : public QVRPurchaseListener {
public:
    HelpPurchaseListener(OnPurchaseListener purchase, OnRestrictionPurchaseListener restriction,
                         OnSubscriptionPurchaseListener subscription)
        : m_PurchaseListener(std::move(purchase)),
          m_RestrictionPurchaseListener(std::move(restriction)),
          m_SubscriptionPurchaseListener(std::move(subscription)) {}

    void OnQVRAquirePurchaseRestrictionAction(const QVRRestrictionRule&, const QVRShowNotice& showRestrictionAction,
                                              const QVRPaymentPayload&) override {
        if (showRestrictionAction) {
            showRestrictionAction(nullptr);
        }
    }

    void OnQVRPurchaseSuccess(QVRHandleType handleType, const QVRPurchase& purchase, const QVRPurchaseResult& result,
                              const QVRPaymentPayload&) override {
        if (handleType != QVRHandleType::Scheduler) {
            m_PurchaseListener.onPaymentSuccess(purchase, result);
        }
    }

    void OnQVRPurchaseFailed(const QVRError& error, QVRHandleType handleType, QVRGameItem::Type, const QVRPurchase&,
                             const QVRPaymentPayload&) override {
        LOG::ERROR("OnQVRPurchaseFailed : " + error.GetReadableUniqueCode());
        if (handleType == QVRHandleType::Processor) {
            m_PurchaseListener.onPaymentFailed(error.GetReadableUniqueCode());
        }
    }

    void OnQVRPurchaseCanceled() override { m_PurchaseListener.onPaymentCancel(); }

    void OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem(const QVRError& error,
                                                                 const QVRGameItem& currentGameItem,
                                                                 const QVRPaymentPayload&) override {
        LOG::ERROR("OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem : " + error.GetReadableUniqueCode());
        m_PurchaseListener.onQvrPurchaseFailedDueToThePendingPurchaseOfTheSameItem(currentGameItem);
    }

    void OnQVRAlreadySubscribed(const QVRGameItem& gameItem, const std::optional<QVRGameItem>& insteadConsumableItem,
                                const QVRPaymentPayload& subscriptionPayload) override {
        LOG::INFO("onPaymentFailedDueToSubscriptionAlready");
        m_SubscriptionPurchaseListener.onPaymentFailedDueToSubscriptionAlready(gameItem, insteadConsumableItem,
                                                                               subscriptionPayload);
    }

    void OnQVRSubscriptionShouldMakeRecurringPaymentsInstead(const QVRGameItem& gameItem,
                                                             const QVRPaymentPayload& subscriptionPayload) override {
        LOG::INFO("OnQVRSubscriptionShouldMakeRecurringPaymentsInstead");
        m_SubscriptionPurchaseListener.onQvrSubscriptionShouldMakeRecurringPaymentsInstead(gameItem,
                                                                                           subscriptionPayload);
    }

private:
    OnPurchaseListener m_PurchaseListener;
    OnRestrictionPurchaseListener m_RestrictionPurchaseListener;
    OnSubscriptionPurchaseListener m_SubscriptionPurchaseListener;
};

SDK_Payment::SDK_Payment(InitCallback initCallBack, OnPurchaseListener purchaseListener,
                         OnRestrictionPurchaseListener restrictionListener,
                         OnSubscriptionPurchaseListener subscriptionListener)
    : m_InitCallBack(std::make_shared<InitCallback>(std::move(initCallBack))) {
    const auto qvrPaymentListener = std::make_shared<HelpPurchaseListener>(
        std::move(purchaseListener), std::move(restrictionListener), std::move(subscriptionListener));
    const auto onPrepared = [weak = std::weak_ptr(m_InitCallBack)](const QVRError& error) {
        if (const auto callback = weak.lock()) {
            OnPrepared(error, *callback);
        }
    };
    Deref(PlatformServices::tamrin()).PrepareInAppPurchase(qvrPaymentListener, onPrepared);
}

void SDK_Payment::OnPrepared(const QVRError& error, const InitCallback& initCallBack) {
    DataCenter::SharedInstance().InitStage = InitStage::STARTUP_PAYMENT_INITED;
    isPurchaseReady = error.IsNone();
    if (isPurchaseReady) {
        PlatformServices::Call(&Tamrin::GetPreparedInAppPurchase, &QVRInAppPurchase::SetGameSupportMultipleRoles,
                               false);
        LOG::INFO("PrepareInAppPurchase Success");
    } else {
        LOG::ERROR("PrepareInAppPurchase Failed");
    }
    DataCenter::SharedInstance().InitStage = InitStage::TOTALLY_COMPLETED;
    PlatformServices::Call(&Tamrin::GameLaunchDiagnosis, &QVRGameLaunchDiagnosis::End);
    initCallBack(isPurchaseReady, error);
}

} // namespace orrin
