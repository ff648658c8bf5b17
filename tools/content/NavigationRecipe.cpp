/*
 * Turns a recipe of placed meshes into baked navigation data. The recipe is read from JSON, its
 * meshes are loaded from the assets folder, and their posed triangles are gathered into one list
 * of corners, three to a triangle, for the navigation baker. The result is two assets, a JSON
 * description and the baked bytes that it names by key.
 */
#include "content/NavigationRecipe.h"

#include <fmt/format.h>

#include "content/Spelling.h"
#include "engine/base/files/Files.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/nav/NavigationBaker.h"
#include "engine/scene/types/JsonMapper.h"

namespace orrin::content {
namespace {

struct PlacedMesh {
    static void Describe(TypeBuilder<PlacedMesh>& type) {
        type.Field("file", &PlacedMesh::file)
            .Field("position", &PlacedMesh::position)
            .Field("rotation", &PlacedMesh::rotation)
            .Field("scale", &PlacedMesh::scale);
    }

    std::string file;
    float3 position{};
    quaternion rotation;
    // One on all axes, so that a mesh placed without a scale keeps its size; zero would collapse
    // it to a point.
    float3 scale{1};
};

struct Recipe {
    static void Describe(TypeBuilder<Recipe>& type) {
        type.Field("settings", &Recipe::settings).Field("meshes", &Recipe::meshes);
    }

    NavigationSettings settings;
    std::vector<PlacedMesh> meshes;
};

AssetRef<Mesh> LoadMesh(const std::string& path, const std::string& assetsFolder) {
    // Checked before the path is joined to the folder, so that a recipe cannot name a file outside
    // the assets.
    if (!Paths::StaysInside(path)) {
        throw FormatError(fmt::format("\"{}\" is not among the assets", path));
    }
    RequireAssetFile(assetsFolder, path);
    const AssetCreator create = AssetKinds::DecoderFor(path)({path, Files::ReadBytes(Paths::Join(assetsFolder, path))});
    AssetRef<Mesh> mesh = AssetKinds::Create(path, create, {}).As<Mesh>();
    if (!mesh) {
        throw FormatError(fmt::format("\"{}\" is not a mesh", path));
    }
    return mesh;
}

// Appends the mesh's triangles, scaled, then rotated, then moved. Reversing the corners from
// `first` on flips the winding of this mesh alone: a b c d e f becomes f e d c b a. A scale of
// (-1, 1, 1) has a negative product and is reversed; (-1, 1, -1) is two mirrors, which amount to a
// rotation, and is not.
void AppendCorners(const Mesh& mesh, const PlacedMesh& pose, std::vector<float3>& corners) {
    const auto first = static_cast<ptrdiff_t>(corners.size());
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        for (const uint32_t index : mesh.triangles(subMesh)) {
            corners.push_back(pose.position + pose.rotation * (pose.scale * At(mesh.positions(), index)));
        }
    }
    // A mirror would turn the ground face down.
    if (pose.scale.x * pose.scale.y * pose.scale.z < 0) {
        std::reverse(corners.begin() + first, corners.end());
    }
}

BakedNavigation Bake(const Recipe& recipe, const std::string& path, const std::string& assetsFolder) {
    try {
        std::vector<float3> corners;
        for (const PlacedMesh& placed : recipe.meshes) {
            AppendCorners(*LoadMesh(placed.file, assetsFolder), placed, corners);
        }
        return BakeNavigation(corners, recipe.settings);
    } catch (const Error& error) {
        // Puts the recipe's path before a message that may name only the mesh, as in:
        // City.navigation.json: "Ground.png" is not a mesh.
        throw FormatError(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace

std::vector<AssetFile> BakeNavigationRecipe(const AssetFile& source, const std::string& assetsFolder, const NoteSink&) {
    Recipe recipe;
    ReadValue(recipe, JsonDocument(AsText(source.bytes), source.path).root(), {.isStrict = true});
    BakedNavigation baked = Bake(recipe, source.path, assetsFolder);

    // "City/Main.navigation.json" gives the key "City/Main", and so the files "City/Main.json" and
    // "City/Main_Mesh.bytes". Only the ending's length is used, so the path must have that ending.
    const std::string key = source.path.substr(0, source.path.size() - k_NavigationRecipeEnding.size());
    const std::string meshKey = key + "_Mesh";
    const std::string data = fmt::format(
        R"({{"$type": "NavgationData", "boundsMin": {}, "boundsMax": {}, "cellHeight": {}, "m_TextAsset": {}}})",
        ToJson(baked.bounds.min()), ToJson(baked.bounds.max()), ToJson(recipe.settings.cellHeight), ToJson(meshKey));
    return {{key + ".json", Bytes(data.begin(), data.end())}, {meshKey + ".bytes", std::move(baked.bytes)}};
}

} // namespace orrin::content
