/*
 * Groups text settings into nested records, one for each section, with no logic of their own.
 * Single values are strings throughout, even ports and switches, so a reader has to parse them.
 */
#pragma once

#include <string>
#include <vector>

namespace orrin {

/// The layout of the SDK's app configuration. The framework takes all of this from the notice instead.
struct QVRCustomAppConf {
    struct Urls {
        std::string storeGoogle;
        std::string storeApple;
        std::string socialLogo;
        std::string newsUrl;
        std::string guideUrl;
        std::string cdkeyUrl;
        std::string hotfixUrl;
        std::string socialUrl;
    };

    struct Server {
        std::string host;
        std::string port;
    };

    struct Switches {
        std::string cdkeySwitch;
    };

    struct Panel {
        std::string showLoginTips;
        std::string updateVersion;
        std::string forceUpdateVersion;
    };

    struct Content {
        std::string maintain;
        std::string update;
        std::string forceUpdate;
        std::string login;
    };

    struct Texts {
        Content content;
    };

    // Member names differ from their types: the maintenance text, for example, is at
    // `Messages.content.maintain`, through `Texts` and `Content`.
    Urls Url;
    // The only list here; it may be empty.
    std::vector<Server> LoginServer;
    Switches Misc;
    Panel LaunchPanel;
    Texts Messages;
};

} // namespace orrin
