#pragma once

#include <map>

#include "engine/scene/types/TypeInfo.h"
#include "platform/sdk/QVRCommon.h"

namespace orrin {

struct QVRStorePrice {
    static void Describe(TypeBuilder<QVRStorePrice>& type);

    std::string currency;
    double amount = 0;
};

struct QVRGameItem {
    static void Describe(TypeBuilder<QVRGameItem>& type);

    enum class Type : int32_t { OneOff = 1, Subscription };

    std::string ID;
    std::string title;
    Type type = Type::OneOff;
    /// The price as the store shows it.
    std::string priceTag;
    std::optional<QVRStorePrice> inStorePrice;
};

/// An SDK may answer other numbers too.
enum class QVRPurchaseLimit : int32_t { None, User, Device, DeviceAndUser, RunOutOfQuota };

struct QVRPurchaseRestriction {
    std::string Tips;
};

struct QVRComplianceRestrictions {
    std::optional<QVRPurchaseRestriction> PurchaseRestriction;
};

struct QVRComplianceStatus {
    int32_t code = 0;
};

struct QVRRestrictionRule {
    std::string text;
};

/// What the game's server gets with the order.
struct QVRPaymentPayload {
    std::string charId;
    int32_t serverId = 0;
    std::map<std::string, std::string> customValues;
};

struct QVRPurchase {
    std::string orderId;
};

struct QVRPurchaseResult {
    QVRGameItem item;
    int32_t quantity = 1;
};

/// Who handled a purchase: the flow that the player is waiting for, or the SDK catching up in the background.
enum class QVRHandleType : int32_t { Processor, Scheduler, Unspecified };

class QVRPurchaseListener : public QVRInterface {
public:
    virtual void OnQVRAquirePurchaseRestrictionAction(const QVRRestrictionRule& restrictionRuleImposedOn,
                                                      const QVRShowNotice& showRestrictionAction,
                                                      const QVRPaymentPayload& paymentPayload) = 0;
    virtual void OnQVRPurchaseSuccess(QVRHandleType handleType, const QVRPurchase& purchase,
                                      const QVRPurchaseResult& result, const QVRPaymentPayload& paymentPayload) = 0;
    virtual void OnQVRPurchaseFailed(const QVRError& error, QVRHandleType handleType, QVRGameItem::Type type,
                                     const QVRPurchase& purchase, const QVRPaymentPayload& paymentPayload) = 0;
    virtual void OnQVRPurchaseCanceled() = 0;
    virtual void OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem(const QVRError& error,
                                                                         const QVRGameItem& currentGameItem,
                                                                         const QVRPaymentPayload& paymentPayload) = 0;
    virtual void OnQVRAlreadySubscribed(const QVRGameItem& gameItem,
                                        const std::optional<QVRGameItem>& insteadConsumableItem,
                                        const QVRPaymentPayload& subscriptionPayload) = 0;
    virtual void OnQVRSubscriptionShouldMakeRecurringPaymentsInstead(const QVRGameItem& gameItem,
                                                                     const QVRPaymentPayload& subscriptionPayload) = 0;
};

class QVRLoadResultListener : public QVRInterface {
public:
    virtual void OnProductsLoaded(const std::vector<QVRGameItem>& products) = 0;
};

/// What the game shows while a purchase is under way.
class QVRPurchaseDialog : public QVRInterface {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The platform's store. Outcomes reach the listener that it was prepared with.
class QVRInAppPurchase : public QVRInterface {
public:
    virtual bool IsAvailable() const = 0;
    virtual QVRPurchaseLimit GetPurchaseLimit() const = 0;
    virtual void SetGameSupportMultipleRoles(bool supports) = 0;
    virtual void SetPurchaseDialog(std::shared_ptr<QVRPurchaseDialog> dialog) = 0;
    virtual void LoadItems(std::shared_ptr<QVRLoadResultListener> listener) = 0;
    virtual void Pay(const QVRGameItem& item, const std::optional<QVRPurchaseRestriction>& restriction,
                     const QVRPaymentPayload& payload) = 0;
    virtual void SubscribeTo(const QVRGameItem& item, const std::optional<QVRPurchaseRestriction>& restriction,
                             const QVRPaymentPayload& payload) = 0;
    virtual void RestoreCompletedTransactions(QVRCompletion onRestored) = 0;
};

class QVRGeneralPaymentResultListener : public QVRInterface {
public:
    virtual void OnSuccess() = 0;
    virtual void OnFailed(const QVRError& error) = 0;
    virtual void OnRestriction(const QVRRestrictionRule& imposedOn, const QVRShowNotice& showPurchaseRestriction) = 0;
};

/// A mobile wallet service, with its own list of items.
class QVRWalletPayment : public QVRInterface {
public:
    using ItemsCallback = std::function<void(const QVRError& error, const std::vector<QVRGameItem>& items,
                                             QVRPurchaseLimit purchaseLimit)>;

    virtual void SetPurchaseDialog(std::shared_ptr<QVRPurchaseDialog> dialog) = 0;
    virtual void LoadItems(ItemsCallback onLoaded) = 0;
    /// `appId` is empty for a service that needs none.
    virtual void Pay(const std::string& appId, const QVRGameItem& item,
                     const std::optional<QVRPurchaseRestriction>& restriction, const QVRPaymentPayload& payload,
                     std::shared_ptr<QVRGeneralPaymentResultListener> listener) = 0;
};

} // namespace orrin
