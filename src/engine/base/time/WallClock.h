#pragma once

#include <chrono>
#include <optional>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// A moment as a calendar and a clock show it.
struct DateTime {
    int year = 1970;
    /// From 1.
    int month = 1;
    /// From 1.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

/// The date and the time of day. It can jump, so never measure with it. Any thread.
namespace WallClock {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// Counted from the start of 1970, UTC.
using Instant = std::chrono::sys_time<Ticks>;

Instant Now();
int64_t UnixSeconds();
int64_t UnixMilliseconds();
/// Units of 100 ns since the start of the year 1, UTC.
int64_t UtcTicks();

/// How far local time is ahead of UTC at that moment, summer time included.
std::chrono::seconds LocalOffset(Instant instant);

/// Whether a time on the local clock lies in summer time.
bool IsDaylightSaving(const DateTime& local);

DateTime ToUtc(Instant instant);
DateTime ToLocal(Instant instant);
/// The reverse of `ToUtc`.
Instant FromUtc(const DateTime& time);

/// Holds the clock at `instant`; without one, follows the system again.
void SetNow(std::optional<Instant> instant);
/// Replaces the system's time zone by a fixed offset; without one, follows the system again.
void SetLocalOffset(std::optional<std::chrono::seconds> offset);

} // namespace WallClock

} // namespace orrin::engine
