#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orrin::QVR::Brisle::Module::Base::BrisleUtils {

inline constexpr std::string_view k_FirstLoginKey = "qvr.ad.sdk.primary.ad.day.two.retension";

/// Answers whether the event is done.
using Operation = std::function<bool()>;

/// Runs the operation at most three times for each installation, and never again once it has answered true.
void TryNotifyEvent(std::string_view flagKey, std::string_view timesKey, const Operation& operation);

/// The timestamp that the device gives, else the stored one, else 0.
int64_t ReadFirstLogin();

/// By the device's description of its operating system; the required major version itself passes.
bool IsAndroidOSVersionAbove(int32_t requireAndroidVersion);
bool IsIOSOSVersionAbove(int32_t requireiOSVersion);

/// The lowest API level of a major version. Throws outside 0 to 11.
int32_t AndroidVersionMapAPI(int32_t version);

} // namespace orrin::QVR::Brisle::Module::Base::BrisleUtils
