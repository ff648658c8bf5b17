/*
 * Listens to the console for as long as the object lives and sorts what it hears into two lists by
 * severity. The listener and the two Take methods share one mutex, since messages may arrive from
 * other threads.
 */
#include "support/ConsoleCapture.h"

#include <utility>

namespace orrin::test {

ConsoleCapture::ConsoleCapture() {
    m_Listener = Console::AddListener([this](const Console::Message& message) {
        // Plain logs are dropped before the lock is taken. Whatever else is not a warning lands
        // among the errors.
        if (message.severity != Console::Severity::Log) {
            const std::scoped_lock lock(m_Mutex);
            (message.severity == Console::Severity::Warning ? m_Warnings : m_Errors).emplace_back(message.text);
        }
    });
}

ConsoleCapture::~ConsoleCapture() {
    Console::RemoveListener(m_Listener);
}

std::vector<std::string> ConsoleCapture::TakeErrors() {
    const std::scoped_lock lock(m_Mutex);
    // Leaves an empty list behind, so each text is handed out once.
    return std::exchange(m_Errors, {});
}

std::vector<std::string> ConsoleCapture::TakeWarnings() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Warnings, {});
}

} // namespace orrin::test
