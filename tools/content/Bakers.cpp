#include "content/Bakers.h"

#include "content/MeshBaker.h"
#include "content/NavigationRecipe.h"
#include "content/SkinBaker.h"
#include "content/SoundRecipe.h"

namespace orrin::content {
namespace {

/// The same input must give the same bytes, or unchanged bundles would change their names.
struct Baker {
    /// Of the names of the files that it takes.
    std::string_view ending;
    Baked (*bake)(const AssetFile& source, const std::string& assetsFolder, const NoteSink& onNote);
};

/// For a baker that reads no other authored file, or none that ships only inside what it makes.
template <std::vector<AssetFile> (*bake)(const AssetFile&, const std::string&, const NoteSink&)>
Baked FilesOnly(const AssetFile& source, const std::string& assetsFolder, const NoteSink& onNote) {
    return {bake(source, assetsFolder, onNote)};
}

/// For the files that ship only inside what another baker makes of them.
Baked LeaveOut(const AssetFile&, const std::string&, const NoteSink&) {
    return {};
}

/// The first row that matches decides.
const std::initializer_list<Baker> k_Bakers = {
    {k_NavigationRecipeEnding, FilesOnly<BakeNavigationRecipe>},
    {k_SkinTextEnding, BakeSkin},
    {k_SkinBinaryEnding, BakeSkin},
    {k_MeshTextEnding, BakeMesh},
    {k_MeshBinaryEnding, BakeMesh},
    {k_SoundRecipeEnding, BakeSoundRecipe},
    {".wav", LeaveOut},
    {".ogg", LeaveOut},
};

} // namespace

Baked Bake(AssetFile source, const std::string& assetsFolder, const NoteSink& onNote) {
    for (const Baker& baker : k_Bakers) {
        if (source.path.ends_with(baker.ending)) {
            return baker.bake(source, assetsFolder, onNote);
        }
    }
    Baked unchanged;
    unchanged.files.push_back(std::move(source));
    return unchanged;
}

std::string KeyOfBaked(std::string_view path) {
    for (const Baker& baker : k_Bakers) {
        if (path.ends_with(baker.ending)) {
            return std::string(path.substr(0, path.size() - baker.ending.size()));
        }
    }
    return std::string(AssetKinds::KeyOf(path));
}

} // namespace orrin::content
