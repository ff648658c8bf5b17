#pragma once

#include "platform/sdk/QVRPurchase.h"

namespace orrin {

enum class InitStage : int32_t {
    UNINIT,
    OPS_INITED,
    INITED,
    QUICK_LOGIN,
    STARTUP_ITEMS_LOADED,
    STARTUP_PAYMENT_INITED,
    TOTALLY_COMPLETED,
};

/// What payments share. The framework writes only `InitStage`; the rest is the module's to fill.
struct DataCenter {
    static DataCenter& SharedInstance() {
        static Immortal<DataCenter> instance;
        return *instance;
    }

    void Reset() { *this = {}; }

    /// What each payment is made under.
    std::optional<QVRPurchaseRestriction> purchaseRestriction() const {
        return restrictions ? restrictions->PurchaseRestriction : std::nullopt;
    }

    std::optional<QVRComplianceStatus> statue;
    std::optional<QVRComplianceRestrictions> restrictions;
    std::optional<std::vector<QVRGameItem>> products;
    orrin::InitStage InitStage = orrin::InitStage::UNINIT;
};

} // namespace orrin
