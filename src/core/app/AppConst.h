#pragma once

#include <string>

namespace orrin::AppConst {

/// The preference that holds the chosen language.
inline constexpr const char* languageKey = "languageKey";

/// The label of the content that the hot-fix stage downloads.
inline constexpr const char* hotFixLabel = "update";

/// The content server's address, known once the notice has been read. Catalogues refer to it as
/// "{AppConst.HotFixRemoteUrl}". Main thread only.
const std::string& HotFixRemoteUrl();
void SetHotFixRemoteUrl(std::string url);

} // namespace orrin::AppConst
