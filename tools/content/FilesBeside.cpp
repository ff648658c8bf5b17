#include "content/FilesBeside.h"

#include <filesystem>

#include <fmt/format.h>

#include "content/Spelling.h"
#include "engine/base/files/Files.h"

namespace orrin::content {
namespace {

/// Where a URI of the glTF file at `gltfPath` leads among the assets, refusing one that leads out of them.
std::string AmongAssets(std::string_view gltfPath, const std::string& uri) {
    if (uri.starts_with("data:")) {
        throw FormatError(fmt::format(R"("{}" is data of a kind that is not taken)", uri.substr(0, uri.find(','))));
    }
    const std::string path =
        std::filesystem::path(Paths::Join(Paths::Folder(gltfPath), uri)).lexically_normal().generic_string();
    if (!Paths::StaysInside(path)) {
        throw FormatError(fmt::format("The name {:?} would leave the assets folder", uri));
    }
    return path;
}

} // namespace

GltfFile::OutsideFiles FilesBeside(std::string_view gltfPath, const std::string& assetsFolder,
                                   std::vector<std::string>& takenIn) {
    return [=, &takenIn](const std::string& uri, uint64_t mostBytes) {
        const std::string path = AmongAssets(gltfPath, uri);
        RequireAssetFile(assetsFolder, path);
        takenIn.push_back(path);
        return Files::ReadBytes(Paths::Join(assetsFolder, path), static_cast<int64_t>(mostBytes));
    };
}

} // namespace orrin::content
