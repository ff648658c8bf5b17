/*
 * Turns the gathered messages into one exception; the base class is built first, so they are
 * joined before being moved.
 */
#include "content/ErrorLog.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace orrin::content {

ContentErrors::ContentErrors(std::vector<std::string> messages)
    : FormatError(fmt::format("{}", fmt::join(messages, "\n"))), m_Messages(std::move(messages)) {}

void ErrorLog::ThrowIfAny() const {
    if (!m_Messages.empty()) {
        throw ContentErrors(m_Messages);
    }
}

} // namespace orrin::content
