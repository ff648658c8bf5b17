/*
 * Packs files given as text into a zip bundle on disk and enters it in the current catalogue, so
 * that tests load through the ordinary path. Assets made in code go the same way: their file holds
 * only a key, and its decoder finds the factory under that key in a shared map.
 */
#include "support/Publish.h"

#include <fmt/format.h>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/assets/Catalogues.h"
#include "engine/assets/Locations.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/io/Zip.h"

namespace orrin::test {
namespace {

/// A file of this kind holds the key of a factory.
constexpr const char* k_MadeEnding = ".made";

std::map<std::string, std::function<AssetRef<Asset>()>>& TheFactories() {
    static Immortal<std::map<std::string, std::function<AssetRef<Asset>()>>> factories;
    return *factories;
}

AssetCreator DecodeMade(AssetFile file) {
    // The key is copied into the creator, which may outlive `file`. The factory is looked up only
    // when the creator runs, and `at` throws if there is none.
    return [key = std::string(AsText(file.bytes))](const AssetResolver&) { return TheFactories().at(key)(); };
}

} // namespace

void Publish(const std::map<std::string, std::string>& files) {
    Catalogue& catalogue = Catalogues::current();
    // The position that the bundle takes at the end of this function, so nothing else may be added
    // to the list before then. With two bundles listed it is 2, and the name is
    // "published_2.bundle".
    const int index = static_cast<int>(catalogue.bundles.size());
    const std::string name = fmt::format("published_{}.bundle", index);
    const std::string path = Paths::Join(Locations::runtimeFolder(), name);

    ZipWriter zip;
    for (const auto& [file, content] : files) {
        zip.Add(file, Bytes(content.begin(), content.end()));
        // Publishing a key again points it to the newest bundle.
        catalogue.assets[std::string(AssetKinds::KeyOf(file))] = {.bundle = index, .file = file};
    }
    // Saved before it is listed, because the entry records the size of the finished file.
    zip.Save(path);
    catalogue.bundles.push_back({.name = name, .address = path, .size = Files::Size(path)});
}

void Publish(const std::string& path, const std::string& content) {
    Publish({{path, content}});
}

void PublishAsset(const std::string& key, const AssetRef<Asset>& asset) {
    PublishFactory(key, [asset] { return asset; });
}

void PublishFactory(const std::string& key, std::function<AssetRef<Asset>()> make) {
    AssetKinds::Add(k_MadeEnding, DecodeMade);
    TheFactories()[key] = std::move(make);
    // "Meshes/Cube" becomes the file "Meshes/Cube.made" with the text "Meshes/Cube".
    Publish(key + k_MadeEnding, key);
}

void PublishBuiltIn(const std::string& path, const std::string& content) {
    Files::WriteText(fmt::format("{}/{}/{}", Application::folders().packaged, BuiltInResources::k_Folder, path),
                     content);
}

} // namespace orrin::test
