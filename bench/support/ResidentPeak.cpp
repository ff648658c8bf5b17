#include "support/ResidentPeak.h"

#include <fstream>
#include <limits>
#include <string>

#include "engine/base/Error.h"

namespace orrin::bench {
namespace {

constexpr int64_t k_KiB = 1024;

/// A line such as "VmHWM:    13656 kB" of the process's status.
int64_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        if (name == field + ":") {
            int64_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes * k_KiB;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    throw Error("The system does not tell the process's " + field);
}

} // namespace

ResidentPeak::ResidentPeak() {
    // Sets the high-water mark back to the resident set of now.
    std::ofstream("/proc/self/clear_refs") << "5";
    m_Start = StatusBytes("VmRSS");
}

int64_t ResidentPeak::growth() const {
    return StatusBytes("VmHWM") - m_Start;
}

} // namespace orrin::bench
