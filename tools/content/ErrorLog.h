#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Error.h"

namespace orrin::content {

/// Every error that a run found in the content, in the order found. `what()` has them a line each.
class ContentErrors : public FormatError {
public:
    explicit ContentErrors(std::vector<std::string> messages);

    const std::vector<std::string>& messages() const { return m_Messages; }

private:
    std::vector<std::string> m_Messages;
};

/// Gathers the errors of a run, so that it names every file's, as a compiler does, before it stops. What follows a
/// failed step must not rely on its result; nothing is written while there is an error.
class ErrorLog {
public:
    /// Runs `step`, and keeps what it throws as an `Error`. Answers whether it succeeded.
    template <std::invocable Step>
    bool Keep(Step&& step) {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const Error& error) {
            m_Messages.emplace_back(error.what());
            return false;
        }
    }

    void Add(std::string message) { m_Messages.push_back(std::move(message)); }

    /// Throws `ContentErrors` with every message, when there is one.
    void ThrowIfAny() const;

private:
    std::vector<std::string> m_Messages;
};

} // namespace orrin::content
