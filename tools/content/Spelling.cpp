#include "content/Spelling.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <numeric>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"

namespace orrin::content {
namespace {

/// The file among the assets that `path` means: each of its steps as it is spelt where that is there, or else the
/// nearest one. Names are compared as they are listed, since a disk that ignores case would find a file by either.
std::optional<std::string> NearestAssetFile(const std::string& assetsFolder, std::string_view path) {
    const std::vector<std::string_view> steps = Text::Split(path, '/');
    std::string found;
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string folder = Paths::Join(assetsFolder, found);
        std::vector<std::string> names;
        for (const std::string& entry : i + 1 < steps.size() ? Files::ListFolders(folder) : Files::ListFiles(folder)) {
            names.emplace_back(Paths::FileName(entry));
        }
        const std::optional<std::string_view> step =
            std::ranges::count(names, steps[i]) > 0 ? steps[i] : NearestName(steps[i], names);
        if (!step) {
            return std::nullopt;
        }
        found = Paths::Join(found, *step);
    }
    return found;
}

} // namespace

size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= from.size(); ++i) {
        size_t diagonal = std::exchange(row[0], i);
        for (size_t j = 1; j <= to.size(); ++j) {
            const bool isSame = std::tolower(static_cast<unsigned char>(from[i - 1])) ==
                                std::tolower(static_cast<unsigned char>(to[j - 1]));
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (isSame ? 0 : 1)}));
        }
    }
    return row.back();
}

void RequireAssetFile(const std::string& assetsFolder, std::string_view path) {
    // "Sounds/./Theme.ogg" and "Sounds//Theme.ogg" are the file "Sounds/Theme.ogg".
    const std::string plain = std::filesystem::path(path).lexically_normal().generic_string();
    const std::optional<std::string> meant = NearestAssetFile(assetsFolder, plain);
    if (meant != plain) {
        throw FormatError(fmt::format(R"(there is no file "{}" among the assets{})", path, MeantIfAny(meant)));
    }
}

std::string MeantIfAny(std::optional<std::string_view> nearest) {
    return nearest ? fmt::format(R"( (is "{}" meant?))", *nearest) : "";
}

} // namespace orrin::content
