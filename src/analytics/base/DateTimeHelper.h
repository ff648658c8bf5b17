#pragma once

#include "engine/base/time/WallClock.h"

/// The calendar rules of the sign-in events. A timestamp counts the seconds that the local clock has moved since the
/// Unix epoch, so in summer time it is an hour ahead of Unix time.
namespace orrin::QVR::Brisle::Module::Base::DateTimeHelper {

int64_t GetNowTimeStamp();

/// On the local clock, and in summer time one more hour ahead.
DateTime GetDateTimeFromTimeStamp(int64_t timeStamp);

/// Whether today's year, month or day of the month is greater than that of the timestamp.
bool DoesExceedOneNaturalDay(int64_t pastTimeStamp);

/// Whether now lies within the 24 hours after 00:59:59 of the day that follows the timestamp's.
bool IsMorrow(int64_t pastTimeStamp);

/// By days of UTC; that of the first login is day 1.
bool IsNthDay(int64_t firstlogintimestamp, int n);

} // namespace orrin::QVR::Brisle::Module::Base::DateTimeHelper
