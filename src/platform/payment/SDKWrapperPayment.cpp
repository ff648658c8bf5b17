/*
 * Connects the SDK's payments with the game's events. `InitPayment` hands over the handlers, and
 * `OnProductsLoaded` stores the products from which `RequestPayByPcid` later picks one by its ID.
 * `RequestPay` passes a one-off item to `InAppPurchaseHelper`. Success, failure, cancellation, a
 * pending purchase and a refusal before the order all end in `DispatchPayResult` as the event
 * `SDK_PayResult`, while the restriction and subscription handlers only write to the log.
 */
#include <algorithm>
#include <array>
#include <charconv>

#include "analytics/base/BrisleSDK.h"
#include "core/events/EventManager.h"
#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"
#include "platform/SDKManager.h"
#include "platform/SDKWrapper.h"
#include "platform/payment/InAppPurchaseHelper.h"
#include "platform/payment/SDK_Payment.h"

// The outcome handlers need no wrapper, so a purchase is reported even if its wrapper has been replaced meanwhile.

namespace orrin {
namespace {

// The context has the same three parts for every result, so a listener can read it in one way.
// Success fills the item ID, `Failed` and `NotInit` fill the error code, and the other results
// leave both texts empty.
void DispatchPayResult(PayResultType result, std::string itemId = {}, std::string errorCode = {}) {
    EventManager::Instance().Dispatch(
        StaticEventID::SDK_PayResult,
        EventContext<PayResultType, std::string, std::string>::Create(result, std::move(itemId), std::move(errorCode)));
}

/// The fewest digits that read back the same, and no exponent.
std::string PlainDecimal(double amount) {
    // Fixed notation writes out every zero: the largest double has 309 digits, and the smallest
    // positive one takes 326 characters.
    constexpr size_t k_LongestDouble = 330;
    std::array<char, k_LongestDouble> digits;
    // `to_chars` writes no terminating zero, so the end of the text comes from the pointer it
    // returns. 4.99 gives "4.99" and 5.0 gives "5".
    return {digits.data(),
            std::to_chars(digits.data(), digits.data() + digits.size(), amount, std::chars_format::fixed).ptr};
}

// All fields are text, so that `ReportFirstGap` can go through them with one kind of member
// pointer and test each for emptiness.
struct Receipt {
    std::string id;
    std::string currency;
    std::string revenue;
    std::string quantity;
    std::string transactionId;
};

// Names only the first empty field, in the order of the array. An item without a store price lacks
// both currency and revenue, but the log mentions just the currency, provided the ID is there.
void ReportFirstGap(const Receipt& receipt) {
    constexpr std::array fields = {std::pair(&Receipt::id, "id"), std::pair(&Receipt::currency, "currency"),
                                   std::pair(&Receipt::revenue, "revenue"), std::pair(&Receipt::quantity, "quantity"),
                                   std::pair(&Receipt::transactionId, "transactionId")};
    for (const auto& [field, name] : fields) {
        if ((receipt.*field).empty()) {
            LOG::ERROR(Format("OnPaymentSuccess:{0} is null!", name));
            return;
        }
    }
}

void OnPaymentSuccess(const QVRPurchase& purchase, const QVRPurchaseResult& result) {
    LOG::INFO("OnPaymentSuccess");
    const QVRGameItem& item = result.item;
    const Receipt receipt{.id = item.ID,
                          .currency = item.inStorePrice ? item.inStorePrice->currency : "",
                          .revenue = item.inStorePrice ? PlainDecimal(item.inStorePrice->amount) : "",
                          .quantity = std::to_string(result.quantity),
                          .transactionId = purchase.orderId};
    // A gap is logged and nothing more: the purchase is still sent and dispatched.
    ReportFirstGap(receipt);
    // Only one-off items go to analytics here. A subscription skips this block and still
    // dispatches its success.
    if (item.type == QVRGameItem::Type::OneOff) {
        LOG::INFO(Format("{0}  {1}   {2}", item.title, item.ID, static_cast<int32_t>(item.type)));
        QVR::Brisle::Module::Base::BrisleSDK::GeneralEventSender().SendAFPurchase(
            receipt.id, receipt.currency, receipt.revenue, receipt.quantity, receipt.transactionId);
    }
    DispatchPayResult(PayResultType::Success, item.ID);
}

void OnPaymentFailed(const std::string& errorCode) {
    LOG::INFO("OnPaymentFailed");
    DispatchPayResult(PayResultType::Failed, {}, errorCode);
}

void OnPaymentCancel() {
    LOG::INFO("OnPaymentCancel");
    DispatchPayResult(PayResultType::Cancel);
}

// The item is not passed on, so listeners learn that a purchase is pending but not which one.
void OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem(const QVRGameItem&) {
    LOG::INFO("OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem");
    DispatchPayResult(PayResultType::Pending);
}

void OnRestrictionRule(const std::string& tips, const QVRRestrictionRule& restrictionRuleImposedOn) {
    LOG::ERROR("支付受到限制！");
    LOG::INFO(tips + "  " + restrictionRuleImposedOn.text);
}

void OnPaymentFailedDueToSubscriptionAlready(const QVRGameItem&, const std::optional<QVRGameItem>&,
                                             const QVRPaymentPayload&) {
    LOG::ERROR("OnPaymentFailedDueToSubscriptionAlready");
}

void OnQVRSubscriptionShouldMakeRecurringPaymentsInstead(const QVRGameItem&, const QVRPaymentPayload&) {
    LOG::ERROR("OnQVRSubscriptionShouldMakeRecurringPaymentsInstead");
}

// Every kind of limit gives the game the same result. The exact kind appears only in the log,
// written by `ReportLimit`.
void OnLimited() {
    DispatchPayResult(PayResultType::Limited);
}

} // namespace

// Only the first callback is bound to this wrapper, and it goes through `UnlessReleased`. The
// others are free functions matched to their listener's slots by position, so their order matters.
void SDKWrapper::InitPayment() {
    m_SDKPayment = std::make_shared<SDK_Payment>(
        UnlessReleased(&SDKWrapper::OnPaymentInited),
        SDK_Payment::OnPurchaseListener{OnPaymentSuccess, OnPaymentFailed, OnPaymentCancel,
                                        OnQVRPurchaseFailedDueToThePendingPurchaseOfTheSameItem},
        SDK_Payment::OnRestrictionPurchaseListener{OnRestrictionRule},
        SDK_Payment::OnSubscriptionPurchaseListener{OnPaymentFailedDueToSubscriptionAlready,
                                                    OnQVRSubscriptionShouldMakeRecurringPaymentsInstead});
}

void SDKWrapper::OnPaymentInited(bool isSuc, const QVRError& error) {
    LOG::INFO(Format("sdk OnPaymentInited:{0}", isSuc));
    // Kept for `RequestPay`, which sends this code with `NotInit` if a purchase is tried while the
    // store is not ready.
    m_InitErrorCode = getErrorCode(error);
    if (!error.IsNone()) {
        LOG::INFO("sdk OnPaymentInited err:" + m_InitErrorCode);
    }
}

bool SDKWrapper::IsPurchaseReady() const {
    return SDK_Payment::IsPurchaseReady();
}

void SDKWrapper::OnProductsLoaded(const std::vector<QVRGameItem>& products) {
    if (m_IsReleased) {
        return;
    }
    // Stored before the price request and the event, since a listener may call `GetPriceList` at
    // once.
    QVRGameItemList = products;
    LOG::INFO(Format("sdk OnProductsLoaded:{0}", products.size()));
    SDKManager::Instance().LoadPaymentPrice();
    EventManager::Instance().Dispatch(StaticEventID::SDK_ProductsLoaded);
}

// Before the products are loaded, `priceList` stays as it was, even with `clear` set. Without
// `clear` the prices are appended, so a second call lists each item twice.
void SDKWrapper::GetPriceList(std::vector<PriceInfo>& priceList, bool clear) const {
    if (!QVRGameItemList) {
        return;
    }
    if (clear) {
        priceList.clear();
    }
    for (const QVRGameItem& item : *QVRGameItemList) {
        priceList.push_back({item.ID, item.priceTag});
    }
}

// An ID that is not in the list, or a call before the products are loaded, ends without a pay
// result event. The comparison is exact, and the first match is taken.
void SDKWrapper::RequestPayByPcid(const std::string& pcid, const std::string& playerId, int32_t serverId) {
    LOG::INFO("sdk RequestPayByPCID" + pcid);
    if (!QVRGameItemList) {
        return;
    }
    const auto item = std::find_if(QVRGameItemList->begin(), QVRGameItemList->end(),
                                   [&pcid](const QVRGameItem& candidate) { return candidate.ID == pcid; });
    if (item == QVRGameItemList->end()) {
        LOG::ERROR("sdk RequestPayByPCID:" + pcid + " not found");
        return;
    }
    RequestPay(*item, playerId, serverId);
    LOG::INFO("sdk Pay");
}

// Accepts one-off items only. Any other type is logged and dropped before the helper is asked,
// again without an event.
void SDKWrapper::RequestPay(const QVRGameItem& item, const std::optional<std::string>& charId, int32_t serverId) {
    if (item.type != QVRGameItem::Type::OneOff) {
        LOG::ERROR(Format("QVRGameItem.Type:{0}", static_cast<int32_t>(item.type)));
        return;
    }
    // These callbacks run only if the store was not asked. The lambda for other limits drops the
    // number, because `OnLimited` takes none. The last one carries its own copy of the error code,
    // so it does not depend on this wrapper.
    InAppPurchaseHelper::SharedInstance()->PayOrSubscribeTo(
        item, charId, serverId,
        {.onLimitedForDeviceAndUser = OnLimited,
         .onLimitedForDevice = OnLimited,
         .onLimitedForUser = OnLimited,
         .onLimitedForRunOutOfQuota = OnLimited,
         .onLimitedForOther = [](int32_t) { OnLimited(); },
         .onPurchaseNotReady = [code = m_InitErrorCode] { DispatchPayResult(PayResultType::NotInit, {}, code); }});
}

} // namespace orrin
