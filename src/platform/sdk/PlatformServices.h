#pragma once

#include "engine/base/Names.h"
#include "platform/sdk/Tamrin.h"

namespace orrin {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(std::string_view userId) = 0;
};

/// The publisher's SDK and the crash reporter: the local ones, unless a studio installs its own before the first stage.
/// Main thread only.
namespace PlatformServices {

using TamrinFactory = std::function<std::shared_ptr<Tamrin>(const QVRConfigurationProvider& provider)>;

void SetTamrinFactory(TamrinFactory factory);
/// Uninitialises the current entry object, and makes the next.
Tamrin& ReplaceTamrin(const QVRConfigurationProvider& provider);
/// Null before the first stage.
std::shared_ptr<Tamrin> tamrin();

ICrashReporter& crashReporter();
void SetCrashReporter(std::shared_ptr<ICrashReporter> reporter);

/// Logs the error of an operation that came too early.
void ReportNotPrepared(std::string_view what);

/// A module of the current entry object, which it keeps alive, or null.
template <class Module>
std::shared_ptr<Module> Find(Module* (Tamrin::*getter)()) {
    const std::shared_ptr<Tamrin> entry = tamrin();
    Module* module = entry ? std::invoke(getter, *entry) : nullptr;
    return module ? std::shared_ptr<Module>(entry, module) : nullptr;
}

/// The same, and logs an error when there is none.
///
///     if (const auto accountUI = PlatformServices::Prepared(&Tamrin::GetPreparedAccountUI)) {
template <class Module>
std::shared_ptr<Module> Prepared(Module* (Tamrin::*getter)()) {
    std::shared_ptr<Module> module = Find(getter);
    if (!module) {
        ReportNotPrepared(TypeName<Module>());
    }
    return module;
}

/// Calls one operation of a module, or logs an error when there is none.
template <class Module, class Operation, class... Args>
void Call(Module* (Tamrin::*getter)(), Operation operation, Args&&... args) {
    if (const std::shared_ptr<Module> module = Prepared(getter)) {
        std::invoke(operation, *module, std::forward<Args>(args)...);
    }
}

} // namespace PlatformServices

} // namespace orrin
