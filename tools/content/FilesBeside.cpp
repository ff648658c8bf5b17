#include "content/FilesBeside.h"

#include <filesystem>

#include <fmt/format.h>

#include "content/Spelling.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Text.h"

namespace orrin::content {
namespace {

/// Whether a URI, its folders separated by "/", begins at the root, or with a scheme or a drive, as "file:" and "C:"
/// do.
bool IsAbsolute(std::string_view uri) {
    return uri.starts_with('/') || uri.substr(0, uri.find('/')).find(':') != uri.npos;
}

/// Where a URI of the glTF file at `gltfPath` leads among the assets, refusing one that leads out of them. A backslash
/// separates folders too, as it does on the system where such a URI is written, and in the viewers that read it there.
std::string AmongAssets(std::string_view gltfPath, const std::string& uri) {
    if (uri.starts_with("data:")) {
        throw FormatError(fmt::format(R"("{}" is data of a kind that is not taken)", uri.substr(0, uri.find(','))));
    }
    const std::string relative = Text::Replace(uri, "\\", "/");
    if (IsAbsolute(relative)) {
        throw FormatError(
            fmt::format("the URI {:?} is absolute, and a file beside the glTF file is named relative to it", uri));
    }
    const std::string path =
        std::filesystem::path(Paths::Join(Paths::Folder(gltfPath), relative)).lexically_normal().generic_string();
    if (!Paths::StaysInside(path)) {
        throw FormatError(fmt::format("the URI {:?} leads out of the assets folder", uri));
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
