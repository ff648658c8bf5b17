/*
 * Declares the sender that adds the player's id to its events and decides at sign-in which of the
 * due ones to send. Callers reach it through the interface; the private methods split the sign-in
 * into one check for each kind of event, and the shared base holds the player and the debug state.
 */
#pragma once

#include "analytics/base/BrisleBaseEventSender.h"

namespace orrin::QVR::Brisle::Module::Base {

/// The one behind `BrisleSDK::GeneralEventSender`, which is never destroyed.
class BrisleGeneralEventSenderImpl final : public BrisleSender<IBrisleGeneralEventSender> {
public:
    using IBrisleGeneralEventSender::SendEvent;
    using IBrisleGeneralEventSender::SendGeneralEvents;

    // False asks for less than a full initialisation, since consent comes later through
    // `SetQVRUserConsent`.
    void Initialize(const std::string& gameId) override { _baseEventSender.Initialize(gameId, false); }
    // This override would hide the interface's rvalue overload; the using-declaration above keeps
    // it visible for calls with a braced map or no parameters.
    void SendEvent(const std::string& name, EventParams& customParams) override;
    void SetQVRUserConsent(const std::optional<std::string>& userRegion, std::span<const std::string> agree,
                           std::span<const std::string> disagree) override;
    void ExposeFromAndroidVersion(int32_t version) override;
    void ExposeFromiOSVersion(int32_t version) override;
    void SendLevelUp(const std::string& character, int64_t level) override;
    void SendTutorialBegin() override;
    void SendTutorialComplete(const std::string& content, const std::string& contentId, bool success) override;
    void SendJoinGroup(const std::string& groupId) override;
    void SendEarnVirtualCurrency(const std::string& currencyName, double value) override;
    void SendSpendVirtualCurrency(const std::string& content, const std::string& contentId,
                                  const std::string& contentType, double value, const std::string& itemName) override;
    // The using-declaration above does the same for the overload that takes a plain user id.
    void SendGeneralEvents(QVRPlayer player, const std::string& loginType, bool isNewestUser) override;
    void SendAFPurchase(const std::string& contentId, const std::string& currency, const std::string& revenue,
                        const std::string& quantity, const std::string& transactionId) override;

private:
    void AddUserIdIfNeed(EventParams& customParams) const;
    /// The player's id, when it is known, and then `others`.
    EventParams UserIdAnd(const EventParams& others) const;

    void NotifySignUp(const std::string& loginType, bool isNewestUser);
    // Reads and writes the stored launch date, so it sends at most one event until the date check
    // reports another day.
    void NotifyLaunchIfNeed();
    void NotifyFirstLoginedOrDayTwoRetensionIfNeed();
    void NotifyDayTwoRetension();
    void NotifyDayRetension(int day);
    void NotifyOSVersionAboveIfNeed();
    void NotifyCompleteRegistrationIfNeed(const std::string& loginType);
    /// Sends the event, and logs `note`, only once for each installation.
    void SendOnce(const std::string& flagKey, const std::string& timesKey, std::string_view note,
                  const std::string& name, EventParams customParams);

    // Both minimums are compared with the device only at sign-in, and count only on their own
    // platform.
    int32_t requireAndroidVersion = 0;
    int32_t requireiOSVersion = 0;
    /// Empty on a platform that has no such event.
    std::string _requireVersionName;
};

} // namespace orrin::QVR::Brisle::Module::Base
