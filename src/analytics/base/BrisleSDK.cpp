/*
 * Gives out the two senders, each built on its first use and shared by all callers. Both feed the
 * same vendor list, but each keeps its own player.
 */
#include "analytics/base/BrisleSDK.h"

#include "analytics/base/BrisleGeneralEventSenderImpl.h"

namespace orrin::QVR::Brisle::Module::Base {
namespace {

class BrisleSimpleEventSenderImpl final : public BrisleSender<IBrisleSimpleEventSender> {
public:
    void Initialize(const std::string& gameId) override { _baseEventSender.Initialize(gameId, true); }

    void SendEvent(const std::string& name, EventParams& customParams) override {
        // Names from the three known lists go out without the id. Only its presence is tested, so
        // an empty id is written too.
        if (BrisleBaseEventSender::IsCustomEvent(name) && userId()) {
            customParams["userid"] = *userId();
        }
        BrisleBaseEventSender::SendEvent(name, customParams);
    }
};

} // namespace

IBrisleGeneralEventSender& BrisleSDK::GeneralEventSender() {
    static Immortal<BrisleGeneralEventSenderImpl> sender;
    return *sender;
}

IBrisleSimpleEventSender& BrisleSDK::SimpleEventSender() {
    static Immortal<BrisleSimpleEventSenderImpl> sender;
    return *sender;
}

} // namespace orrin::QVR::Brisle::Module::Base
