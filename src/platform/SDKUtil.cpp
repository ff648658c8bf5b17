/*
 * Forwards calls to the single `SDKManager` and takes version strings from `VersionMgr`. The
 * white-list and review checks add logic of their own: they ask first whether an SDK is in use,
 * then compare its answer with a list or with the base version. Custom events pass through one
 * parameter map that is reused from call to call.
 */
#include "platform/SDKUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logging/LOG.h"
#include "startup/versions/VersionMgr.h"

namespace orrin::SDKUtil {

void SetUserID(std::string userId) {
    SDKManager::Instance().SetUserID(std::move(userId));
}

std::string GetUserID() {
    return SDKManager::Instance().GetUserID();
}

std::optional<std::string> GetSDKUserID() {
    return SDKManager::Instance().GetSDKUserId();
}

int32_t GetSDKType() {
    return static_cast<int32_t>(SDKManager::Instance().CurSDKType());
}

bool IsUsedSDK() {
    return SDKManager::Instance().CurSDKType() != SDKType::None;
}

std::string GetSvnRevision() {
    return SDKManager::Instance().GetSvnRevision();
}

std::string GetSocialUrl() {
    return SDKManager::Instance().GetSocialUrl();
}

std::string GetStoreUrl() {
    return SDKManager::Instance().GetStoreUrl();
}

std::string GetVersion() {
    return VersionMgr::GetCurVersion();
}

std::vector<std::string> GetLoginServerUrls() {
    return SDKManager::Instance().loginServerUrls;
}

std::string GetHttpRequestUrl(std::string_view param) {
    return fmt::format("{0}/?{1}", SDKManager::Instance().httpServerUrl, param);
}

bool InWhiteList(std::span<const std::string> whiteUids) {
    if (!IsUsedSDK()) {
        return true;
    }
    // An unset id becomes an empty one, which is refused even if the list holds an empty entry.
    const std::string userId = GetSDKUserID().value_or("");
    return !userId.empty() && std::ranges::find(whiteUids, userId) != whiteUids.end();
}

std::string GetReviewVersion() {
    return IsUsedSDK() ? SDKManager::Instance().GetReviewVersion() : "";
}

bool IsUnderReviewVersion() {
    const std::string reviewVersion = GetReviewVersion();
    // Without this exit two empty versions would compare equal and count as under review. With
    // "1.2.0" on both sides the answer is true; an empty base version gives false after the log.
    if (reviewVersion.empty()) {
        return false;
    }
    const std::string baseVersion = VersionMgr::GetBaseVersion();
    if (baseVersion.empty()) {
        LOG::ERROR("base version err!");
    }
    return reviewVersion == baseVersion;
}

void SendCustomEvent(const std::string& eventName, const tsl::ordered_map<std::string, std::string>& val) {
    static const Immortal<EventParams> extraParams;
    // The map outlives the call, so parameters of the previous event would otherwise be sent
    // again.
    extraParams->clear();
    for (const auto& [name, value] : val) {
        extraParams->emplace(name, value);
    }
    SDKManager::Instance().SendCustomEvent(eventName, *extraParams);
}

} // namespace orrin::SDKUtil
