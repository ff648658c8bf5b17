#pragma once

#include <memory>

#include "analytics/base/QVRADVendor.h"

namespace orrin::QVR::Brisle::Module::Base {

struct QVRPlayer {
    explicit QVRPlayer(std::optional<std::string> id) : userId(std::move(id)) {}

    const std::optional<std::string>& GetUserId() const { return userId; }
    void SetCharId(std::string id) { charId = std::move(id); }

    std::optional<std::string> userId;
    std::string charId;
};

class IBrisleSender {
public:
    /// Detaches every vendor; all senders share the one list.
    virtual void UnInitialize() = 0;
    virtual void Initialize(const std::string& gameId) = 0;
    /// One that is attached twice gets every event twice.
    virtual void AttachVendor(std::shared_ptr<QVRADVendor> eventSender) = 0;
    virtual void SetPlayer(std::optional<QVRPlayer> player) = 0;
    virtual void SetIsDebug(bool debug) = 0;

    /// May write "userid" into the caller's map. Each vendor gets a copy, with "brisle_pseudo_key" added.
    virtual void SendEvent(const std::string& name, EventParams& customParams) = 0;
    void SendEvent(const std::string& name, EventParams&& customParams = {}) { SendEvent(name, customParams); }

protected:
    ~IBrisleSender() = default;
};

/// Initialises its vendors in full, and adds the player's id to custom events only.
class IBrisleSimpleEventSender : public IBrisleSender {};

/// Leaves its vendors waiting for consent, and adds the player's id to every event.
class IBrisleGeneralEventSender : public IBrisleSender {
public:
    /// The lists hold the names of services, such as "GOOGLE_ANALYTICS_SDK".
    virtual void SetQVRUserConsent(const std::optional<std::string>& userRegion, std::span<const std::string> agree,
                                   std::span<const std::string> disagree) = 0;

    /// The lowest major version whose devices report themselves, once, at sign-in.
    virtual void ExposeFromAndroidVersion(int32_t version) = 0;
    virtual void ExposeFromiOSVersion(int32_t version) = 0;

    virtual void SendLevelUp(const std::string& character, int64_t level) = 0;
    virtual void SendTutorialBegin() = 0;
    virtual void SendTutorialComplete(const std::string& content, const std::string& contentId, bool success) = 0;
    virtual void SendJoinGroup(const std::string& groupId) = 0;
    virtual void SendEarnVirtualCurrency(const std::string& currencyName, double value) = 0;
    virtual void SendSpendVirtualCurrency(const std::string& content, const std::string& contentId,
                                          const std::string& contentType, double value,
                                          const std::string& itemName) = 0;

    /// Makes this the player, and sends whichever of the sign-up, launch, retention and once-only events are due.
    virtual void SendGeneralEvents(QVRPlayer player, const std::string& loginType, bool isNewestUser) = 0;
    void SendGeneralEvents(const std::string& userId, const std::string& loginType, bool isNewestUser) {
        SendGeneralEvents(QVRPlayer(userId), loginType, isNewestUser);
    }

    virtual void SendAFPurchase(const std::string& contentId, const std::string& currency, const std::string& revenue,
                                const std::string& quantity, const std::string& transactionId) = 0;
};

/// The way into the layer.
namespace BrisleSDK {

IBrisleGeneralEventSender& GeneralEventSender();
IBrisleSimpleEventSender& SimpleEventSender();

} // namespace BrisleSDK

} // namespace orrin::QVR::Brisle::Module::Base
