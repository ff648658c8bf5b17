#pragma once

#include "platform/sdk/QVRAccount.h"

/// Makes the profiles of accounts on other platforms, for the game-rules module. Only the virtual requests answer.
namespace orrin::ThirdPlatformAccountProfileHelper {

enum class Result : int32_t { Error = 1, Success };

template <class Profile>
using ResultDelegate = std::function<void(Result result, const Profile& profile)>;
using GameCenterDelegate = ResultDelegate<QVRThirdPartyAuthorizationProfile>;
using GooglePlayDelegate = ResultDelegate<QVRGoogleAccountAuthenticationProfile>;

QVRThirdPartyAuthorizationProfile InstanceThirdPartyAuthorizationProfile(const std::string& token);
QVRThirdPartyAuthorizationProfile InstanceGameCenterAccountAuthenticationProfile(const std::string& token);
QVRGoogleAccountAuthenticationProfile InstanceGoogleAccountAuthenticationProfile(const std::string& token);

void GetGameCenterProfile(const GameCenterDelegate& thirdAccountProfileResultDelegate);
void GetGameCenterProfileReal(const GameCenterDelegate& thirdAccountProfileResultDelegate);
inline void GetGooglePlayProfile(const GooglePlayDelegate&) {}
inline void GetGooglePlayProfileReal(const GooglePlayDelegate&) {}

/// These ask the SDK to make an account up. An empty token gives `Error`.
void GetGameCenterProfileVirtual(GameCenterDelegate thirdAccountProfileResultDelegate);
void GetGooglePlayProfileVirtual(GooglePlayDelegate thirdAccountProfileResultDelegate);

} // namespace orrin::ThirdPlatformAccountProfileHelper
