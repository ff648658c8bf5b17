#include "analytics/base/DateTimeHelper.h"

#include <algorithm>

#include "analytics/base/UniformLogger.h"

namespace orrin::QVR::Brisle::Module::Base::DateTimeHelper {
namespace {

using namespace std::chrono;

constexpr UniformLogger k_Log("DateTimeHelper");

/// A stored timestamp may be damaged; within these years the arithmetic holds.
seconds Bounded(int64_t timeStamp) {
    constexpr seconds k_Limit = years(1900);
    return std::clamp(seconds(timeStamp), -k_Limit, k_Limit);
}

seconds OffsetAtEpoch() {
    return WallClock::LocalOffset({});
}

/// What the local clock showed at the timestamp, moved on by `later`.
DateTime LocalTimeAt(int64_t timeStamp, hours later = {}) {
    return WallClock::ToUtc(WallClock::Instant(Bounded(timeStamp) + OffsetAtEpoch() + later));
}

} // namespace

int64_t GetNowTimeStamp() {
    const WallClock::Instant now = WallClock::Now();
    return (floor<seconds>(now.time_since_epoch()) + WallClock::LocalOffset(now) - OffsetAtEpoch()).count();
}

DateTime GetDateTimeFromTimeStamp(int64_t timeStamp) {
    return LocalTimeAt(timeStamp, hours(WallClock::IsDaylightSaving(LocalTimeAt(timeStamp)) ? 1 : 0));
}

bool DoesExceedOneNaturalDay(int64_t pastTimeStamp) {
    const DateTime past = LocalTimeAt(pastTimeStamp);
    const DateTime now = WallClock::ToLocal(WallClock::Now());
    return now.year > past.year || now.month > past.month || now.day > past.day;
}

bool IsMorrow(int64_t pastTimeStamp) {
    const DateTime past = GetDateTimeFromTimeStamp(pastTimeStamp);
    const seconds secondsMin =
        Bounded(pastTimeStamp) + hours(24 - past.hour) + minutes(59 - past.minute) + seconds(59 - past.second);
    const seconds secondsMax = secondsMin + days(1);
    const seconds now(GetNowTimeStamp());
    k_Log.Info("IsMorrow secondsMin:{} secondsMax:{} now:{}", secondsMin.count(), secondsMax.count(), now.count());
    return secondsMin < now && now < secondsMax;
}

bool IsNthDay(int64_t firstlogintimestamp, int n) {
    return floor<days>(Bounded(firstlogintimestamp)) + days(int64_t{n} - 1) ==
           floor<days>(WallClock::Now().time_since_epoch());
}

} // namespace orrin::QVR::Brisle::Module::Base::DateTimeHelper
