#pragma once

// Gives a test or a benchmark content, in real bundles that the catalogue lists. Publishing may go on after loading.
//
//     Publish("UI/Bag.template.json", R"({"children": [{"name": "Title"}]})");
//     PublishAsset("Meshes/Cube", MakeCube());
//     LoadHandle<SceneTemplate> handle = Assets::Load<SceneTemplate>("UI/Bag");

#include <map>
#include <string>

#include "engine/assets/Assets.h"

namespace orrin::test {

/// One bundle of authored files, by path. A file's key and kind follow from its path: see `AssetKinds`.
void Publish(const std::map<std::string, std::string>& files);
void Publish(const std::string& path, const std::string& content);

/// An asset made in code. It stays in memory, so only the first load of it takes time.
void PublishAsset(const std::string& key, const AssetRef<Asset>& asset);
/// An asset that is made afresh whenever a load finds it not in memory.
void PublishFactory(const std::string& key, std::function<AssetRef<Asset>()> make);

/// One of the package's built-in resources, by its path among them.
void PublishBuiltIn(const std::string& path, const std::string& content);

/// Loads, waits and releases the handle.
template <class T = Asset>
AssetRef<T> LoadNow(const std::string& key) {
    return Assets::Load<T>(key).WaitForCompletion();
}

} // namespace orrin::test
