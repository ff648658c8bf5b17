/*
 * Reads the system's clock and time zone, each of which a held value in an atomic can replace, and
 * converts between instants and calendar fields. The other readings of the present go through
 * `Now`, so holding it holds them too.
 */
#include "engine/base/time/WallClock.h"

#include <atomic>
#include <ctime>
#include <limits>

namespace orrin::engine::WallClock {
namespace {

using namespace std::chrono;

// Marks a value that is not held. 0 would not do, since it is a valid instant and a valid offset.
constexpr int64_t k_FollowsSystem = std::numeric_limits<int64_t>::min();

constinit std::atomic<int64_t> heldTicks = k_FollowsSystem;
constinit std::atomic<int64_t> fixedOffsetSeconds = k_FollowsSystem;

} // namespace

Instant Now() {
    // Read once, so that a `SetNow` on another thread cannot change the value between the test and
    // its use.
    const int64_t held = heldTicks;
    return held == k_FollowsSystem ? floor<Ticks>(system_clock::now()) : Instant(Ticks(held));
}

int64_t UnixSeconds() {
    // Rounds towards the past before 1970 too: half a second before it gives -1, where a plain
    // cast would give 0.
    return floor<seconds>(Now().time_since_epoch()).count();
}

int64_t UnixMilliseconds() {
    return floor<milliseconds>(Now().time_since_epoch()).count();
}

int64_t UtcTicks() {
    return (Now() - sys_days(year(1) / January / 1)).count();
}

seconds LocalOffset(Instant instant) {
    if (const int64_t fixed = fixedOffsetSeconds; fixed != k_FollowsSystem) {
        return seconds(fixed);
    }
    const time_t unixSeconds = floor<seconds>(instant.time_since_epoch()).count();
    tm local{};
    localtime_r(&unixSeconds, &local);
    return seconds(local.tm_gmtoff);
}

bool IsDaylightSaving(const DateTime& local) {
    constexpr int k_FirstYear = 1900;
    tm fields{.tm_sec = local.second,
              .tm_min = local.minute,
              .tm_hour = local.hour,
              .tm_mday = local.day,
              .tm_mon = local.month - 1,
              .tm_year = local.year - k_FirstYear,
              .tm_isdst = -1};
    // Given -1 in `tm_isdst`, `mktime` finds out whether summer time applies and writes the answer
    // back. Under a fixed offset the answer is false.
    return fixedOffsetSeconds == k_FollowsSystem && mktime(&fields) != -1 && fields.tm_isdst > 0;
}

DateTime ToUtc(Instant instant) {
    // What remains after the floor is never negative, even before 1970. Fractions of a second are
    // dropped below, so `FromUtc` gives back the whole second.
    const sys_days midnight = floor<days>(instant);
    const year_month_day date(midnight);
    const hh_mm_ss time(instant - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

DateTime ToLocal(Instant instant) {
    return ToUtc(instant + LocalOffset(instant));
}

Instant FromUtc(const DateTime& time) {
    // The time of day is simply added, so hour 25 becomes 1:00 on the next day.
    return sys_days(year(time.year) / time.month / time.day) + hours(time.hour) + minutes(time.minute) +
           seconds(time.second);
}

void SetNow(std::optional<Instant> instant) {
    heldTicks = instant ? instant->time_since_epoch().count() : k_FollowsSystem;
}

void SetLocalOffset(std::optional<seconds> offset) {
    fixedOffsetSeconds = offset ? offset->count() : k_FollowsSystem;
}

} // namespace orrin::engine::WallClock
