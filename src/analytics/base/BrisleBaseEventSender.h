#pragma once

#include "analytics/base/BrisleSDK.h"

namespace orrin::QVR::Brisle::Module::Base {

/// The fan-out to the attached vendors, in the order of their attaching. What one throws goes to the console, and the
/// next is called.
class BrisleBaseEventSender {
public:
    static void UnInitialize();
    void Initialize(const std::string& gameId, bool fullInitialize) const;
    static void AttachVendor(std::shared_ptr<QVRADVendor> eventSender);
    static void NotifyVendorIfNeeded(const QVRPlayer& player);
    void SetIsDebug(bool debug);

    static void SendEvent(const std::string& name, const EventParams& customParams);
    /// A copy with the pseudo user key.
    static EventParams GeneralSendParam(EventParams customParams);
    static bool IsCustomEvent(std::string_view eventName);

    static void SetQVRUserConsent(const std::optional<std::string>& userRegion, std::span<const std::string> agree,
                                  std::span<const std::string> disagree);
    /// Names that stand for no vendor are skipped.
    static std::vector<QVRADVendorType> generateVendorTypes(std::span<const std::string> types);

    /// The first vendor that is one, or null.
    static std::shared_ptr<IOptionInfoTask> GetOptionInfoTaskInstance();

private:
    bool _isDebug = false;
};

/// What the two senders do alike.
template <class Interface>
class BrisleSender : public Interface {
public:
    void UnInitialize() final {
        BrisleBaseEventSender::UnInitialize();
        _baseEventSender = {};
    }

    void AttachVendor(std::shared_ptr<QVRADVendor> eventSender) final {
        BrisleBaseEventSender::AttachVendor(std::move(eventSender));
    }
    void SetPlayer(std::optional<QVRPlayer> player) final { _currentPlayer = std::move(player); }
    void SetIsDebug(bool debug) final { _baseEventSender.SetIsDebug(debug); }

protected:
    std::optional<std::string> userId() const { return _currentPlayer ? _currentPlayer->userId : std::nullopt; }

    BrisleBaseEventSender _baseEventSender;
    std::optional<QVRPlayer> _currentPlayer;
};

} // namespace orrin::QVR::Brisle::Module::Base
