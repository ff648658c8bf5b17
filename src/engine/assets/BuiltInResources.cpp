/*
 * Maps a name to a loose packaged file and decodes it through a shared table of live assets, with
 * `Find` as the resolver too, so referenced assets take the same route.
 */
#include "engine/assets/BuiltInResources.h"

#include "engine/assets/AssetKey.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/LiveAssets.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"

namespace orrin::engine::BuiltInResources {
namespace {

std::optional<std::string> FileOf(const std::string& name) {
    const std::string wanted = Paths::Join(Paths::Join(Application::folders().packaged, k_Folder), name);
    const std::string folder(Paths::Folder(wanted));
    // A name that leads out, such as `../x`, is refused before the disk is touched.
    if (!Paths::StaysInside(name) || !Files::FolderExists(folder)) {
        return std::nullopt;
    }
    // The name lacks the file's ending, so each listed path's key is compared; the first match
    // wins.
    for (const std::string& path : Files::ListFiles(folder)) {
        if (AssetKinds::KeyOf(path) == wanted) {
            return path;
        }
    }
    return std::nullopt;
}

AssetRef<Asset> Read(const std::string& name) {
    const std::optional<std::string> path = FileOf(name);
    if (!path) {
        return nullptr;
    }
    return AssetKinds::Create(*path, AssetKinds::DecoderFor(*path)({*path, Files::ReadBytes(*path)}), Find);
}

} // namespace

AssetRef<Asset> Find(const std::string& name) {
    static Immortal<LiveAssets> live;
    const AssetKey key(name);
    return key.PartOf(live->FindOrMake(key.whole, [&] { return Read(key.whole); }));
}

} // namespace orrin::engine::BuiltInResources
