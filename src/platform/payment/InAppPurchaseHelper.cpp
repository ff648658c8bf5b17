/*
 * Sends purchases and subscriptions to the platform's store once the limit and the store's
 * readiness have been checked. The three `PayOrSubscribeTo` overloads form a chain: the first
 * checks the limit, the second builds the payload, and the third checks the store and calls
 * `Order`. A false result travels back up to the first, which tells its listener. The outcome of a
 * purchase that the store has taken on does not pass through here.
 */
#include "platform/payment/InAppPurchaseHelper.h"

#include "core/logging/LOG.h"
#include "platform/SDKManager.h"
#include "platform/payment/DataCenter.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {
namespace {

using LimitationListener = InAppPurchaseHelper::OnPayOrSubscribeLimitationListener;

void Refuse(std::string_view reason, const std::function<void()>& callback) {
    LOG::INFO(reason);
    if (callback) {
        callback();
    }
}

// Expects a limit other than 0. A number outside the four known limits goes to `onLimitedForOther`
// unchanged, so the listener can still tell which it was.
void ReportLimit(int32_t limit, const LimitationListener& listener) {
    switch (static_cast<QVRPurchaseLimit>(limit)) {
        case QVRPurchaseLimit::DeviceAndUser:
            return Refuse("设备跟账号都被限制购买", listener.onLimitedForDeviceAndUser);
        case QVRPurchaseLimit::Device:
            return Refuse("设备被限制购买", listener.onLimitedForDevice);
        case QVRPurchaseLimit::User:
            return Refuse("账号被限制购买", listener.onLimitedForUser);
        case QVRPurchaseLimit::RunOutOfQuota:
            return Refuse("已超出购买配额", listener.onLimitedForRunOutOfQuota);
        default:
            LOG::ERROR("未知限制:" + std::to_string(limit));
            if (listener.onLimitedForOther) {
                listener.onLimitedForOther(limit);
            }
    }
}

// True means that the store was asked, not that anything was paid. The restriction is read afresh
// for each order and is passed on even when unset.
bool Order(QVRInAppPurchase& store, const QVRGameItem& item, const QVRPaymentPayload& payload) {
    const std::optional<QVRPurchaseRestriction> restriction = DataCenter::SharedInstance().purchaseRestriction();
    switch (item.type) {
        case QVRGameItem::Type::Subscription:
            LOG::INFO("Subscribe:" + item.ID);
            store.SubscribeTo(item, restriction, payload);
            return true;
        case QVRGameItem::Type::OneOff:
            LOG::INFO("Pay:" + item.ID);
            if (restriction) {
                LOG::INFO("PurchaseRestriction:" + restriction->Tips);
            }
            store.Pay(item, restriction, payload);
            return true;
    }
    // Both known types return above, so only another value gets here.
    LOG::ERROR("unsupport item type:" + EnumName(item.type));
    return false;
}

} // namespace

// `OnDestroy` empties the shared slot, and the next call then makes a new helper. A pointer kept
// from before still refers to the old one.
std::shared_ptr<InAppPurchaseHelper> InAppPurchaseHelper::SharedInstance() {
    std::shared_ptr<InAppPurchaseHelper>& instance = Shared<InAppPurchaseHelper>();
    if (!instance) {
        instance = std::make_shared<InAppPurchaseHelper>();
    }
    return instance;
}

// The current wrapper is looked up at each call, so the answer follows a replacement. Without a
// wrapper it is false.
bool InAppPurchaseHelper::IsReady() const {
    const std::shared_ptr<SDKWrapperBase> wrapper = SDKManager::Instance().CurSDKWrapper();
    return wrapper && wrapper->IsPurchaseReady();
}

// Reads the stored list without asking the store, and is unset until that list has been filled.
// The overload with a listener asks the store and returns nothing itself.
std::optional<std::vector<QVRGameItem>> InAppPurchaseHelper::LoadItems() const {
    return DataCenter::SharedInstance().products;
}

void InAppPurchaseHelper::LoadItems(std::shared_ptr<QVRLoadResultListener> listener) {
    LOG::INFO("LoadItems for network.");
    PlatformServices::Call(&Tamrin::GetPreparedInAppPurchase, &QVRInAppPurchase::LoadItems, std::move(listener));
}

std::string InAppPurchaseHelper::GetDefaultPriceTagText() const {
    const auto texts = PlatformServices::Find(&Tamrin::GetPreparedTextModule);
    return texts ? texts->GetString("Buy") : "";
}

void InAppPurchaseHelper::PayOrSubscribeTo(const QVRGameItem& item, const std::optional<std::string>& charId,
                                           int32_t serverId, const OnPayOrSubscribeLimitationListener& listener) {
    const int32_t limit = GetPurchaseLimit();
    LOG::INFO("InAppPurchaseHelper.SharedInstance().GetPurchaseLimit()：" + std::to_string(limit));
    // 0 also stands for a store that is not ready. That case passes this test, fails in the
    // overload below and so ends at `onPurchaseNotReady`.
    if (limit != 0) {
        ReportLimit(limit, listener);
    } else if (!PayOrSubscribeTo(item, charId, serverId)) {
        // Every refusal by the other overloads ends here, including an unsupported item type. The
        // log entry written at the point of refusal tells them apart.
        constexpr std::string_view reason = "支付未初始化，无法购买";
        Console::Info(reason);
        Refuse(reason, listener.onPurchaseNotReady);
    }
}

// Fills in what is missing: an unset `charId` with a `serverId` of -1 becomes an empty text and 0.
// The payload is therefore always set on this path.
bool InAppPurchaseHelper::PayOrSubscribeTo(const QVRGameItem& item, const std::optional<std::string>& charId,
                                           int32_t serverId) {
    return PayOrSubscribeTo(item, QVRPaymentPayload{.charId = charId.value_or(""), .serverId = std::max(serverId, 0)});
}

bool InAppPurchaseHelper::PayOrSubscribeTo(const QVRGameItem& item, const std::optional<QVRPaymentPayload>& payload) {
    if (!IsReady()) {
        LOG::ERROR("PayOrSubscribeTo, Purchase is not ready.");
        return false;
    }
    const auto store = PlatformServices::Find(&Tamrin::GetPreparedInAppPurchase);
    // The wrapper's readiness does not settle this: the store is looked up separately, may be
    // absent, and has its own say on availability.
    if (!store || !store->IsAvailable()) {
        LOG::ERROR("PayOrSubscribeTo, GetPreparedInAppPurchase is not ready.");
        return false;
    }
    if (!payload) {
        LOG::ERROR("payload is null, please check it.");
        return false;
    }
    return Order(*store, item, *payload);
}

int32_t InAppPurchaseHelper::GetPurchaseLimit() const {
    if (!IsReady()) {
        LOG::WARN("GetPurchaseLimit, Purchase is not ready.");
        return 0;
    }
    const auto store = PlatformServices::Find(&Tamrin::GetPreparedInAppPurchase);
    if (!store) {
        LOG::WARN("GetPreparedInAppPurchase is null.");
        return 0;
    }
    // Passed on as a plain number, which `ReportLimit` turns back into the enum.
    return static_cast<int32_t>(store->GetPurchaseLimit());
}

void InAppPurchaseHelper::RestoreCompletedTransactions() {
    PlatformServices::Call(&Tamrin::GetPreparedInAppPurchase, &QVRInAppPurchase::RestoreCompletedTransactions, nullptr);
}

} // namespace orrin
