#include "core/logging/LOG.h"

#include <atomic>
#include <memory>
#include <mutex>

#include <fmt/format.h>

#include "core/io/FileUtils.h"
#include "core/logging/Logger.h"
#include "engine/base/Error.h"

namespace orrin::LOG {
namespace {

struct State {
    /// Held during a push, so that `Release` cannot take the logger from under it.
    std::mutex loggerMutex;
    std::unique_ptr<Logger> logger;
    std::atomic<int32_t> frameId = 0;
    Console::ListenerId consoleListener = Console::ListenerId::None;

    std::mutex hookMutex;
    ExceptionHook exceptionHook;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

std::unique_ptr<Logger> ExchangeLogger(std::unique_ptr<Logger> logger) {
    const std::scoped_lock lock(TheState().loggerMutex);
    return std::exchange(TheState().logger, std::move(logger));
}

void Push(LogType type, std::string_view message) {
    State& state = TheState();
    const std::scoped_lock lock(state.loggerMutex);
    if (state.logger) {
        state.logger->Push(type, message, state.frameId);
    }
}

/// Takes exceptions only, so the console output of our own entries does not come back.
void SysLogHandle(const Console::Message& message) {
    if (message.severity == Console::Severity::Exception) {
        Push(LogType::Error, fmt::format("System Handle Exception, {}\n{}", message.text, message.stackTrace));
    }
}

ExceptionHook CurrentExceptionHook() {
    const std::scoped_lock lock(TheState().hookMutex);
    return TheState().exceptionHook;
}

} // namespace

void Create() {
    Release();
    TheState().frameId = 0;
    RunGuarded([] {
        auto logger = std::make_unique<Logger>();
        logger->Start(FileUtils::GetCachePath("Log"));
        ExchangeLogger(std::move(logger));
        TheState().consoleListener = Console::AddListener(SysLogHandle);
    });
}

void Release() {
    if (const std::unique_ptr<Logger> logger = ExchangeLogger(nullptr)) {
        logger->End();
        Console::RemoveListener(TheState().consoleListener);
    }
}

void NextFrame() {
    ++TheState().frameId;
}

void INFO(std::string_view message, const Object* /*context*/) {
    Push(LogType::Normal, message);
}

void DEBUG_INFO(std::string_view message, const Object* context) {
    Console::Info(message, context);
    Push(LogType::Normal, message);
}

void WARN(std::string_view message, const Object* context) {
    Console::Warning(message, context);
    Push(LogType::Warning, message);
}

void DEBUG_WARN(std::string_view message, const Object* context) {
    WARN(message, context);
}

void ERROR(std::string_view message, const Object* context) {
    Console::Error(message, context);
    Push(LogType::Error, message);
}

void DEBUG_ERROR(std::string_view message, const Object* context) {
    ERROR(message, context);
}

void EXCEPTION(const std::exception& ex, std::string_view message, const Object* /*context*/) {
    const std::string text = message.empty() ? fmt::format("LOG Exception, {}\n{}", ex.what(), StackTraceOf(ex))
                                             : fmt::format("{}, {}\n{}", message, ex.what(), StackTraceOf(ex));
    if (const ExceptionHook hook = CurrentExceptionHook()) {
        RunGuarded([&] { hook(text); });
    }
    Push(LogType::Error, text);
    Console::Error(text);
}

void FRAME_LOG(std::string_view message, const Object* /*context*/) {
    Push(LogType::Frame, message);
}

void SetExceptionHook(ExceptionHook hook) {
    const std::scoped_lock lock(TheState().hookMutex);
    TheState().exceptionHook.swap(hook);
}

} // namespace orrin::LOG
