#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Asset.h"

/// The assets that are loose files in the package, there before any catalogue: the start scene's, and what the screens
/// before the game show. No update changes them. A name is the path in the folder, less the ending of the file's kind.
/// Main thread only.
namespace orrin::engine::BuiltInResources {

/// In the packaged folder.
inline constexpr std::string_view k_Folder = "resources";

/// Loads at once; empty when there is no such resource. Bad content throws. It can serve as an `AssetResolver`.
AssetRef<Asset> Find(const std::string& name);

/// Empty also for a resource of another class.
template <class T>
AssetRef<T> Load(const std::string& name) {
    return Find(name).As<T>();
}

} // namespace orrin::engine::BuiltInResources
