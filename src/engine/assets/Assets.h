#pragma once

#include <string>

#include "engine/assets/Operation.h"

/// Loads assets by their keys in the catalogue. Bundles are fetched, read and decoded on other threads.
///
///     LoadHandle<SceneTemplate> handle = Assets::Load<SceneTemplate>("UI/Bag");
///
/// All loads of a key share one asset, which stays in memory while a handle or an `AssetRef` holds it; the load of such
/// a key is done at once. An unknown key, a wrong class or bad content fails the handle and goes to the exception hook
/// (see `Operation`); nothing is thrown. Main thread only.
namespace orrin::engine::Assets {

namespace detail {

std::shared_ptr<Operation> StartLoad(const std::string& key, bool (*isWanted)(const Object&),
                                     std::string_view wantedName);

template <class T>
std::shared_ptr<Operation> StartLoad(const std::string& key) {
    return StartLoad(key, &engine::detail::IsA<T>, TypeName<T>());
}

} // namespace detail

/// `Asset` as the class accepts any.
template <class T = Asset>
LoadHandle<T> Load(const std::string& key) {
    return LoadHandle<T>(detail::StartLoad<T>(key));
}

/// Fails unless the asset is a `T`, like `Load`, but its handle is of one type for all classes.
template <class T>
LoadHandle<Asset> LoadUntyped(const std::string& key) {
    return LoadHandle<Asset>(detail::StartLoad<T>(key));
}

} // namespace orrin::engine::Assets
