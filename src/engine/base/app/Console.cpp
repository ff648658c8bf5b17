/*
 * Turns each report into a `Message` and passes it through `Send`, which prints it and then calls
 * the listeners, all under one mutex. The message only borrows its text, so the strings built here
 * have to live until `Send` returns.
 */
#include "engine/base/app/Console.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Names.h"
#include "engine/base/Signal.h"

namespace orrin::engine::Console {
namespace {

// The mutex is recursive because a listener may log, add or remove from inside its own call, on
// the thread that already holds it. It also guards the signal, which has no locking of its own.
struct Stream {
    std::recursive_mutex mutex;
    Signal<const Message&> listeners;
    std::atomic<bool> printing = true;
};

Stream& TheStream() {
    static Immortal<Stream> stream;
    return *stream;
}

void Print(const Message& message) {
    const std::string line = fmt::format("[{}] {}{}{}\n", EnumeratorName(message.severity), message.text,
                                         message.stackTrace.empty() ? "" : "\n", message.stackTrace);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Send(const Message& message) {
    Stream& stream = TheStream();
    const std::scoped_lock lock(stream.mutex);
    if (stream.printing) {
        Print(message);
    }
    // Not `EmitGuarded`: that reports to this same console, so a listener that throws on every
    // message would be called again without end. What it throws reaches whoever logged.
    stream.listeners.Emit(message);
}

/// "where: text", or the text alone when it is nowhere in particular.
std::string Placed(std::string_view where, std::string_view text) {
    return where.empty() ? std::string(text) : fmt::format("{}: {}", where, text);
}

} // namespace

void Info(std::string_view text, const Object* context) {
    Send({Severity::Log, text, {}, context});
}

void Warning(std::string_view text, const Object* context) {
    Send({Severity::Warning, text, {}, context});
}

void Error(std::string_view text, const Object* context) {
    Send({Severity::Error, text, {}, context});
}

void Exception(const std::exception& exception, const Object* context, std::string_view where) {
    // `typeid` on the reference gives the run-time class, so an `IoError` caught as
    // `std::exception` still reads "IoError: Cannot open ...".
    const std::string text = Placed(where, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
    Send({Severity::Exception, text, StackTraceOf(exception), context});
}

void CurrentException(const Object* context, std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type; outside a handler this would
        // terminate the program.
        throw;
    } catch (const std::exception& exception) {
        Exception(exception, context, where);
    } catch (...) {
        Send({Severity::Exception, Placed(where, "Something other than an exception was thrown."), {}, context});
    }
}

ListenerId AddListener(std::function<void(const Message&)> listener) {
    const std::scoped_lock lock(TheStream().mutex);
    return static_cast<ListenerId>(TheStream().listeners.Add(std::move(listener)));
}

void RemoveListener(ListenerId id) {
    // `Send` holds this mutex for the whole emission, so taking it waits out a message that is
    // under way on another thread.
    const std::scoped_lock lock(TheStream().mutex);
    TheStream().listeners.Remove(static_cast<SignalToken>(id));
}

void SetPrinting(bool printing) {
    TheStream().printing = printing;
}

} // namespace orrin::engine::Console
