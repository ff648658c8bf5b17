#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Names that may be misspelt, and the names that they mean: an asset's key, a file among the assets, a type.
namespace orrin::content {

/// The number of letters to insert, delete or change to make one name the other, ignoring case.
size_t EditDistance(std::string_view from, std::string_view to);

/// Few enough letters amiss for a name to be taken for a misspelling of another.
inline constexpr size_t k_MostTypos = 2;

/// The first of `names` nearest to `name`, unless all are more than `k_MostTypos` letters away. A name in another case
/// is as near as can be.
template <class Names, class Projection = std::identity>
std::optional<std::string_view> NearestName(std::string_view name, const Names& names, Projection nameOf = {}) {
    std::optional<std::string_view> nearest;
    size_t nearestDistance = 0;
    for (const auto& candidate : names) {
        const std::string_view candidateName = std::invoke(nameOf, candidate);
        const size_t distance = EditDistance(name, candidateName);
        if (distance <= k_MostTypos && (!nearest || distance < nearestDistance)) {
            nearest = candidateName;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// Throws a `FormatError` unless `path` names a file among the assets in `assetsFolder` as it is spelt, in the case of
/// its letters too, however the disk takes case. The message names the file meant where one is spelt nearly alike.
void RequireAssetFile(const std::string& assetsFolder, std::string_view path);

/// What ends a message of a name that is not there: ` (is "Name" meant?)`, or nothing.
std::string MeantIfAny(std::optional<std::string_view> nearest);

} // namespace orrin::content
