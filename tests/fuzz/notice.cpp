// The notice from the content server, "notice.json", read as the platform layer reads it and written again: what is
// written must read back the same. The record of each platform is then asked what the update's gates ask of it, whether
// its versions are above the installed ones, which may not throw.
#include "engine/scene/types/JsonMapper.h"
#include "fuzz/Harness.h"
#include "platform/notice/NoticeInfo.h"
#include "startup/versions/VersionMgr.h"

namespace orrin::fuzz {
namespace {

constexpr std::string_view k_Source = "notice.json";

void AskTheGates(const Platform& platform) {
    VersionMgr::IsBiggerThanBase(platform.version);
    VersionMgr::IsBigger(platform.hotUpdateVersion);
    VersionMgr::IsDifferent(platform.hotUpdateVersion);
    VersionMgr::IsDifferent(platform.reviewVersion);
}

} // namespace

void TestOneInput(std::span<const uint8_t> input) {
    std::optional<NoticeInfo> notice;
    if (!Parses<FormatError>([&] { notice = FromJson<NoticeInfo>(AsText(input), std::string(k_Source)); }) || !notice) {
        return;
    }
    const std::string written = ToJson(*notice);
    const std::optional<NoticeInfo> again = FromJson<NoticeInfo>(written, std::string(k_Source));
    Check(again && ToJson(*again) == written, "a notice reads back as it was written");
    for (const std::optional<Platform>* platform : {&notice->android, &notice->ios, &notice->test}) {
        if (*platform) {
            AskTheGates(**platform);
        }
    }
}

} // namespace orrin::fuzz
