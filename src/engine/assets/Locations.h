#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orrin::engine {

/// A file that the delivery system is about to use.
struct Location {
    /// A catalogue's hash file counts as `Catalogue`.
    enum class Kind { Bundle, Catalogue, Other };

    Kind kind = Kind::Other;
    /// The file's name.
    std::string primaryKey;
    /// Its URL or path, with the placeholders evaluated.
    std::string internalId;
};

/// Where the delivery system's files are. Main thread only.
namespace Locations {

/// In the packaged folder: the packaged catalogue and the bundles that ship with it.
inline constexpr std::string_view k_RuntimeFolder = "content";
inline constexpr std::string_view k_PackagedCatalogue = "catalog.json";

std::string runtimeFolder();
/// In the persistent folder: the bundles that were downloaded and checked, and the last good catalogue.
std::string cacheFolder();

/// Gives "{name}" a meaning. The getter is asked afresh each time.
void SetPlaceholder(std::string name, std::function<std::string()> getter);
/// Replaces the placeholders in a text. An unknown one leaves its name, without the braces.
std::string Evaluate(std::string_view text);

/// The hook answers the URL or the local path to use in place of a location's internal id. It is asked before every
/// load, size query, download and catalogue check.
void SetTransform(std::function<std::string(const Location&)> transform);

/// Evaluates an address and passes it through the hook.
std::string Resolve(Location::Kind kind, std::string_view primaryKey, std::string_view address);

} // namespace Locations

} // namespace orrin::engine
