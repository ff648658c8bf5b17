#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The largest inputs from outside that are taken in: each far above what any real one needs, and checked before the
/// input is held in memory.
namespace orrin::engine::InputLimits {

/// "notice.json", as the content server sends it.
inline constexpr int64_t k_MaxNoticeSize = 4 << 20;
/// "version.json", both copies.
inline constexpr int64_t k_MaxVersionFileSize = 64 << 10;
/// Each of the override files beside it, such as "RemoteVersion.txt" and "HotFixUrl.txt".
inline constexpr int64_t k_MaxOverrideFileSize = 64 << 10;
/// A catalogue or its hash file, from the server or from the disk: about 800,000 assets.
inline constexpr int64_t k_MaxCatalogueSize = 64 << 20;

/// What refuses a larger input.
inline std::string TooLarge(std::string_view source, int64_t limit) {
    return fmt::format("{} is larger than {} bytes, the most that is taken of such a file.", source, limit);
}

} // namespace orrin::engine::InputLimits
