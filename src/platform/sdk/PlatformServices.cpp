#include "platform/sdk/PlatformServices.h"

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalTamrin.h"

namespace orrin::PlatformServices {
namespace {

struct Services {
    TamrinFactory tamrinFactory;
    std::shared_ptr<Tamrin> tamrin;
    std::shared_ptr<ICrashReporter> crashReporter;
};

Services& services() {
    static Immortal<Services> installed;
    return *installed;
}

} // namespace

void SetTamrinFactory(TamrinFactory factory) {
    services().tamrinFactory = std::move(factory);
}

Tamrin& ReplaceTamrin(const QVRConfigurationProvider& provider) {
    if (const std::shared_ptr<Tamrin> previous = std::exchange(services().tamrin, nullptr)) {
        previous->Uninitialize();
    }
    const TamrinFactory& factory = services().tamrinFactory;
    services().tamrin = factory ? factory(provider) : std::make_shared<LocalTamrin>(provider);
    return Deref(services().tamrin);
}

std::shared_ptr<Tamrin> tamrin() {
    return services().tamrin;
}

ICrashReporter& crashReporter() {
    if (!services().crashReporter) {
        SetCrashReporter(std::make_shared<LocalCrashReporter>());
    }
    return *services().crashReporter;
}

void SetCrashReporter(std::shared_ptr<ICrashReporter> reporter) {
    services().crashReporter = std::move(reporter);
}

void ReportNotPrepared(std::string_view what) {
    LOG::ERROR(fmt::format("The platform SDK's {} is not prepared.", what));
}

} // namespace orrin::PlatformServices
