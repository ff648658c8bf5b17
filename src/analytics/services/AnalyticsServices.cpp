#include "analytics/services/AnalyticsServices.h"

#include "analytics/services/LocalAppAnalytics.h"
#include "analytics/services/LocalAttribution.h"

namespace orrin::AnalyticsServices {
namespace {

template <class Client>
std::shared_ptr<Client>& Installed() {
    static Immortal<std::shared_ptr<Client>> client;
    return *client;
}

template <class Client, class Local>
Client& InstalledOrLocal() {
    std::shared_ptr<Client>& client = Installed<Client>();
    if (!client) {
        client = std::make_shared<Local>();
    }
    return *client;
}

} // namespace

IAppAnalyticsClient& appAnalytics() {
    return InstalledOrLocal<IAppAnalyticsClient, LocalAppAnalytics>();
}

void SetAppAnalytics(std::shared_ptr<IAppAnalyticsClient> client) {
    Installed<IAppAnalyticsClient>() = std::move(client);
}

IAttributionClient& attribution() {
    return InstalledOrLocal<IAttributionClient, LocalAttribution>();
}

void SetAttribution(std::shared_ptr<IAttributionClient> client) {
    Installed<IAttributionClient>() = std::move(client);
}

} // namespace orrin::AnalyticsServices
