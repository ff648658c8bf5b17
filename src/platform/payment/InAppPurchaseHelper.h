#pragma once

#include "platform/kit/BaseHelper.h"
#include "platform/sdk/QVRPurchase.h"

namespace orrin {

/// Purchases and subscriptions in the platform's store. Their outcomes come as the event `SDK_PayResult`.
class InAppPurchaseHelper : public BaseHelper {
public:
    /// Hears why a purchase was not even tried. An empty callback is skipped.
    struct OnPayOrSubscribeLimitationListener {
        std::function<void()> onLimitedForDeviceAndUser;
        std::function<void()> onLimitedForDevice;
        std::function<void()> onLimitedForUser;
        std::function<void()> onLimitedForRunOutOfQuota;
        std::function<void(int32_t limit)> onLimitedForOther;
        std::function<void()> onPurchaseNotReady;
    };

    static std::shared_ptr<InAppPurchaseHelper> SharedInstance();

    void OnDestroy() override { Shared<InAppPurchaseHelper>() = nullptr; }

    virtual bool IsReady() const;
    /// The list that the module has put into `DataCenter`.
    virtual std::optional<std::vector<QVRGameItem>> LoadItems() const;
    virtual void LoadItems(std::shared_ptr<QVRLoadResultListener> listener);
    virtual std::string GetDefaultPriceTagText() const;

    /// Checks the purchase limit first.
    virtual void PayOrSubscribeTo(const QVRGameItem& item, const std::optional<std::string>& charId, int32_t serverId,
                                  const OnPayOrSubscribeLimitationListener& listener);
    /// These two answer whether the store has been asked.
    virtual bool PayOrSubscribeTo(const QVRGameItem& item, const std::optional<std::string>& charId, int32_t serverId);
    virtual bool PayOrSubscribeTo(const QVRGameItem& item, const std::optional<QVRPaymentPayload>& payload);

    /// A `QVRPurchaseLimit` as a number; 0, with a warning, while the store is not ready.
    virtual int32_t GetPurchaseLimit() const;
    void RestoreCompletedTransactions();
};

} // namespace orrin
