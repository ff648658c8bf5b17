#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/base/Prelude.h"

namespace orrin::engine {

class Object;

/// The platform's message stream. Messages are printed to standard error and handed to the listeners. Any thread.
namespace Console {

enum class Severity { Error, Assert, Warning, Log, Exception };

/// Valid only during the call that hands it over.
struct Message {
    Severity severity;
    std::string_view text;
    std::string_view stackTrace;
    /// What the message is about; may be null.
    const Object* context;
};

enum class ListenerId : uint32_t { None };

void Info(std::string_view text, const Object* context = nullptr);
void Warning(std::string_view text, const Object* context = nullptr);
void Error(std::string_view text, const Object* context = nullptr);
/// Reports "Type: message" with the exception's stack trace, after `where` and a colon when that is given.
void Exception(const std::exception& exception, const Object* context = nullptr, std::string_view where = {});
/// For a `catch (...)` block: reports whatever was caught.
void CurrentException(const Object* context = nullptr, std::string_view where = {});

/// The listener runs on the thread of each message, one message at a time. It may itself log, add and remove.
ListenerId AddListener(std::function<void(const Message&)> listener);
/// Once this returns, the listener is not running on another thread and will not be called again.
void RemoveListener(ListenerId id);

/// Turns the printing off or on; listeners hear every message either way.
void SetPrinting(bool printing);

} // namespace Console

/// Calls `action`, and reports to the console what it throws. Answers whether it returned normally.
template <class Action>
bool RunGuarded(Action&& action, const Object* context = nullptr) {
    try {
        action();
        return true;
    } catch (...) {
        Console::CurrentException(context);
        return false;
    }
}

} // namespace orrin::engine
