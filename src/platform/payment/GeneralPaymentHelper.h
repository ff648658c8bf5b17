#pragma once

#include "platform/sdk/QVRPurchase.h"

namespace orrin {

/// Payment through the two mobile wallets, for the game-rules module. It asks the SDK for a wallet at each call, since
/// a re-login replaces them.
class GeneralPaymentHelper : public QVRGeneralPaymentResultListener,
                             public std::enable_shared_from_this<GeneralPaymentHelper> {
public:
    /// `code` is "1" after a success, "-2" with the other two arguments after a restriction, else the SDK's error code.
    using PaidCallback = std::function<void(const std::string& code, const std::optional<QVRRestrictionRule>& imposedOn,
                                            const QVRShowNotice& showPurchaseRestriction)>;

    static std::shared_ptr<GeneralPaymentHelper> SharedInstance();

    /// For the store too.
    virtual void SetPurchaseDialog(const std::shared_ptr<QVRPurchaseDialog>& purchaseDialog);
    /// Both payments share one callback: the latest.
    virtual void PayForAlipay(const QVRGameItem& gameItem, PaidCallback onPaidResult);
    virtual QVRPaymentPayload GetPaymentPayload() const;
    virtual void PayForWechat(const QVRGameItem& gameItem,
                              const std::optional<QVRPurchaseRestriction>& purchaseRestriction,
                              PaidCallback onPaidResult);
    virtual void LoadAlipayItems(QVRWalletPayment::ItemsCallback onLoadedItems);
    virtual void LoadWechatItems(QVRWalletPayment::ItemsCallback onLoadedItems);

    void OnSuccess() override { Report("1"); }
    void OnFailed(const QVRError& error) override { Report(error.code); }
    void OnRestriction(const QVRRestrictionRule& imposedOn, const QVRShowNotice& showPurchaseRestriction) override;

private:
    void Report(const std::string& code, const std::optional<QVRRestrictionRule>& imposedOn = {},
                const QVRShowNotice& showPurchaseRestriction = {}) const;

    PaidCallback m_OnPaidResult;
};

} // namespace orrin
