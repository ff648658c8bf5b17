#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/app/Console.h"

namespace orrin::test {

/// Collects the console's warnings, errors and exceptions, from any thread, while it lives.
class ConsoleCapture : NonCopyable {
public:
    ConsoleCapture();
    ~ConsoleCapture();

    /// The texts of the errors and exceptions since the last call.
    std::vector<std::string> TakeErrors();
    /// The texts of the warnings since the last call.
    std::vector<std::string> TakeWarnings();

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Warnings;
    Console::ListenerId m_Listener;
};

} // namespace orrin::test
