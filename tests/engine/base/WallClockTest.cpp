/*
 * Checks local time against a time zone rule first, then against a fixed offset that overrides it.
 */
#include "engine/base/time/WallClock.h"

#include <cstdlib>

#include <gmock/gmock.h>

namespace orrin::test {
namespace {

using namespace std::chrono_literals;

TEST(WallClock, LocalTimeFollowsTheZoneUntilAnOffsetIsSet) {
    // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC: 23:30:05 on the last of
    // December becomes 00:30:05 next year.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    WallClock::SetNow(WallClock::FromUtc({2023, 12, 31, 23, 30, 5}));
    EXPECT_EQ(WallClock::UnixSeconds(), 1704065405);
    EXPECT_EQ(WallClock::ToLocal(WallClock::Now()), (DateTime{2024, 1, 1, 0, 30, 5}));
    EXPECT_EQ(WallClock::LocalOffset(WallClock::FromUtc({2024, 7, 1})), 2h);

    WallClock::SetLocalOffset(-5h);
    EXPECT_EQ(WallClock::ToLocal(WallClock::Now()).hour, 18);
}

} // namespace
} // namespace orrin::test
