/*
 * Passes payments and item requests to the SDK's two wallets and brings the outcomes back to one
 * stored callback. A payment first stores its callback, then gives the wallet this helper as the
 * listener. The wallet's answer arrives in `OnSuccess`, `OnFailed` or `OnRestriction`, and
 * `Report` forwards it.
 */
#include "platform/payment/GeneralPaymentHelper.h"

#include "core/app/AppSettings.h"
#include "core/logging/LOG.h"
#include "engine/base/strings/Format.h"
#include "platform/SDKWrapper.h"
#include "platform/payment/DataCenter.h"
#include "platform/sdk/PlatformServices.h"

namespace orrin {

using PlatformServices::Call;

// Created at the first call and kept in a shared pointer, which `shared_from_this` needs in both
// payment methods.
std::shared_ptr<GeneralPaymentHelper> GeneralPaymentHelper::SharedInstance() {
    static const Immortal<std::shared_ptr<GeneralPaymentHelper>> instance(std::make_shared<GeneralPaymentHelper>());
    return *instance;
}

void GeneralPaymentHelper::SetPurchaseDialog(const std::shared_ptr<QVRPurchaseDialog>& purchaseDialog) {
    Call(&Tamrin::alipayPayment, &QVRWalletPayment::SetPurchaseDialog, purchaseDialog);
    Call(&Tamrin::wxPayment, &QVRWalletPayment::SetPurchaseDialog, purchaseDialog);
    if (const auto store = PlatformServices::Find(&Tamrin::GetPreparedInAppPurchase)) {
        store->SetPurchaseDialog(purchaseDialog);
    }
}

// The restriction comes from `DataCenter` here, while `PayForWechat` takes it from its caller.
void GeneralPaymentHelper::PayForAlipay(const QVRGameItem& gameItem, PaidCallback onPaidResult) {
    // Stored before the wallet is asked, so that even an immediate answer finds it. If a second
    // payment starts before the first is answered, both outcomes go to the second callback.
    m_OnPaidResult = std::move(onPaidResult);
    const std::optional<QVRPurchaseRestriction> restriction = DataCenter::SharedInstance().purchaseRestriction();
    LOG::INFO(Format("PayForAlipay purchaseRestriction :{0}", restriction.has_value()));
    Call(&Tamrin::alipayPayment, &QVRWalletPayment::Pay, "", gameItem, restriction, GetPaymentPayload(),
         shared_from_this());
}

// Both wallets get their payload from here, so an override changes both payments.
QVRPaymentPayload GeneralPaymentHelper::GetPaymentPayload() const {
    return {.charId = SDKWrapper::k_MockCharId,
            .serverId = 0,
            .customValues = {{"custom1", "custom_value1"}, {"custom2", "custom_value2"}}};
}

void GeneralPaymentHelper::PayForWechat(const QVRGameItem& gameItem,
                                        const std::optional<QVRPurchaseRestriction>& purchaseRestriction,
                                        PaidCallback onPaidResult) {
    m_OnPaidResult = std::move(onPaidResult);
    Call(&Tamrin::wxPayment, &QVRWalletPayment::Pay, AppSettings::Instance().walletAppId, gameItem, purchaseRestriction,
         GetPaymentPayload(), shared_from_this());
}

void GeneralPaymentHelper::LoadAlipayItems(QVRWalletPayment::ItemsCallback onLoadedItems) {
    Call(&Tamrin::alipayPayment, &QVRWalletPayment::LoadItems, std::move(onLoadedItems));
}

void GeneralPaymentHelper::LoadWechatItems(QVRWalletPayment::ItemsCallback onLoadedItems) {
    Call(&Tamrin::wxPayment, &QVRWalletPayment::LoadItems, std::move(onLoadedItems));
}

// With no callback stored, the restriction is neither logged nor reported.
void GeneralPaymentHelper::OnRestriction(const QVRRestrictionRule& imposedOn,
                                         const QVRShowNotice& showPurchaseRestriction) {
    if (m_OnPaidResult) {
        Console::Info(Format("############################# imposedOn:{0}", imposedOn.text));
        Report("-2", imposedOn, showPurchaseRestriction);
    }
}

// The stored callback is not cleared afterwards, so a further answer from the SDK calls it again
// until another payment replaces it.
void GeneralPaymentHelper::Report(const std::string& code, const std::optional<QVRRestrictionRule>& imposedOn,
                                  const QVRShowNotice& showPurchaseRestriction) const {
    // A copy, because the callback may start the next payment.
    if (const PaidCallback callback = m_OnPaidResult) {
        callback(code, imposedOn, showPurchaseRestriction);
    }
}

} // namespace orrin
