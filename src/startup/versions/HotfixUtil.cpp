#include "startup/versions/HotfixUtil.h"

#include "core/app/AppConfig.h"
#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "engine/base/Text.h"
#include "startup/versions/VersionMgr.h"

namespace orrin::HotfixUtil {

std::string GetChannelName() {
    if (const std::optional<std::string> text = FileUtils::ReadTextLocal("Channel.txt")) {
        std::string channel(Text::Trim(*text));
        const std::string line = "custom channel：" + channel;
        LOG::INFO(line);
        if (!channel.empty()) {
            LOG::INFO(line);
            return channel;
        }
    }
    std::string channel = VersionMgr::GetChannelName();
    LOG::INFO("base channel：" + channel);
    return channel;
}

bool SkipCheckHotfix() {
    return AppConfig::Instance().SkipCheckHotfix;
}

std::string GetBaseVersionStr() {
    return VersionMgr::GetBaseVersion();
}

} // namespace orrin::HotfixUtil
