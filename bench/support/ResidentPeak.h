#pragma once

#include <cstdint>

namespace orrin::bench {

/// Watches how far the process's resident set rises above what it was at construction, whether or not the memory has
/// been given back since: a measure of what a piece of work holds at once, its libraries' buffers included. Only one
/// may watch at a time, since it resets the system's high-water mark of the process.
class ResidentPeak {
public:
    ResidentPeak();

    /// The rise of the peak so far, in bytes.
    int64_t growth() const;

private:
    int64_t m_Start;
};

} // namespace orrin::bench
