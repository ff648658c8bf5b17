#pragma once

#include <span>

#include "platform/SDKManager.h"

/// The platform layer as the game-rules module uses it; see `SDKManager`. Main thread only.
namespace orrin::SDKUtil {

void SetUserID(std::string userId);
std::string GetUserID();
std::optional<std::string> GetSDKUserID();

/// An `SDKType` as a number.
int32_t GetSDKType();
bool IsUsedSDK();

std::string GetSvnRevision();
std::string GetSocialUrl();
std::string GetStoreUrl();
/// Of the installed content.
std::string GetVersion();
std::vector<std::string> GetLoginServerUrls();
/// `param` becomes the query as it stands: the caller escapes it.
std::string GetHttpRequestUrl(std::string_view param);

/// Whether the list has the signed-in player; always true without a platform SDK.
bool InWhiteList(std::span<const std::string> whiteUids);

std::string GetReviewVersion();
/// Whether the installed package is the one that the store is reviewing.
bool IsUnderReviewVersion();

void SendCustomEvent(const std::string& eventName, const tsl::ordered_map<std::string, std::string>& val = {});

inline void SendOnTiggerSectionStory(int32_t section) {
    SDKManager::Instance().OnTiggerSectionStory(section);
}
inline void SendOnSkipStory(int32_t section) {
    SDKManager::Instance().OnSkipStory(section);
}
inline void SendTutorialStep(int32_t index) {
    SDKManager::Instance().SendTutorialStep(index);
}
inline void SendOnSkipTutorial(int32_t index) {
    SDKManager::Instance().OnSkipTutorial(index);
}
inline void SendOnBattleStart(const std::string& levelStr) {
    SDKManager::Instance().OnBattleStart(levelStr);
}
inline void SendOnBattleWin(const std::string& levelStr) {
    SDKManager::Instance().OnBattleWin(levelStr);
}
inline void SendOnBattleLose(const std::string& levelStr) {
    SDKManager::Instance().OnBattleLose(levelStr);
}
inline void SendOnBattleExit(const std::string& levelStr) {
    SDKManager::Instance().OnBattleExit(levelStr);
}
inline void SendOnPVPStart(const std::string& targetUserId) {
    SDKManager::Instance().OnPVPStart(targetUserId);
}
inline void SendOnPVPWin(const std::string& targetUserId) {
    SDKManager::Instance().OnPVPWin(targetUserId);
}
inline void SendOnPVPLose(const std::string& targetUserId) {
    SDKManager::Instance().OnPVPLose(targetUserId);
}
inline void SendOnPVPExit(const std::string& targetUserId) {
    SDKManager::Instance().OnPVPExit(targetUserId);
}

} // namespace orrin::SDKUtil
