#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

// The largest update files that are taken in whole: each far above what any real one needs, and checked before the
// file is held in memory.

namespace orrin::engine {

/// "notice.json", as the content server sends it.
inline constexpr int64_t k_MaxNoticeBytes = int64_t{4} << 20;
/// "version.json", both copies.
inline constexpr int64_t k_MaxVersionFileBytes = int64_t{64} << 10;
/// Each of the override files beside it, such as "RemoteVersion.txt" and "HotFixUrl.txt".
inline constexpr int64_t k_MaxOverrideFileBytes = int64_t{64} << 10;
/// A catalogue or its hash file, from the server or from the disk: about 800,000 assets.
inline constexpr int64_t k_MaxCatalogueBytes = int64_t{64} << 20;

/// The message of the error that refuses a larger file.
inline std::string InputTooLarge(std::string_view source, int64_t limit) {
    return fmt::format("{} is larger than {} bytes, the most that is taken of such a file.", source, limit);
}

} // namespace orrin::engine
