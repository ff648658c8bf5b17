/*
 * Writes the sample's outdoor scenes: woods, a village, a lake and a city, and the grass of the
 * city's green. The props are written once, and the record of them goes to a `Surveyor` for each
 * scene, which collects objects by level of detail and then writes them as JSON. Objects refer to
 * assets, meshes and material properties by index, so the order of those lists matters. Scattered
 * things come from seeded random numbers, so one draw more or less shifts what is placed after it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "art/Art.h"
#include "art/Props.h"
#include "engine/base/files/Files.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/scene/types/JsonMapper.h"
#include "world/records/SceneSerializeData.h"

namespace orrin::sample::art {
namespace {

/// The grass's layers and the clouds repeat within this, so they stay put when the world's origin moves by a cell.
constexpr float k_MapCell = 80;
// Twice the side of a map cell, which gives the city a wide rim of trees.
constexpr float k_CityCell = 160;
// The side that the meadow covers at a scale of 1; `Write` scales it to the cell.
constexpr float k_MeadowSide = 160;
// The top of the bounds that each group of objects gets.
constexpr float k_Tallest = 12;

/// The last level of detail at which a thing is shown.
enum Detail : int32_t { k_Near, k_Middle, k_Far };
/// The order of a scene's `totalAsset`.
enum Source : int16_t { k_Meadow, k_Props, k_Swans };

// A list with one entry. An object takes this colour with a `materialPropIndex` of 0.
constexpr std::string_view k_Autumn = R"([{"properties": [
    {"enabled": true, "propertyName": "_BaseColor", "type": "Color", "value": {"vectorValue": [4.2, 0.8, 0.6, 1]}}]}])";

// The sphere is centred on the prop's origin, not on its middle, so it still fits when the prop is
// turned about that origin. A farthest corner at 5 gives a radius of 6, and a model without faces
// gives 0.
BoundsSphere BoundsOf(const Model& model) {
    float reach = 0;
    for (const Model::Part& part : model.parts) {
        for (const std::vector<float3>& face : part.shape.faces) {
            for (const float3 corner : face) {
                reach = Max(reach, Length(corner));
            }
        }
    }
    // With room for its shadow.
    return {{}, reach * 1.2f};
}

/// Writes a mesh for each prop and the asset "Map/Props", and answers how scenes refer to that.
MapAssetData WriteProps(const std::string& assets) {
    MapAssetData record{.assetKey = "Map/Props", .totalMeshInfos = {}};
    std::vector<std::string> objects;
    for (const Prop& prop : MakeProps()) {
        const BoundsSphere bounds = BoundsOf(prop.model);
        Files::WriteText(fmt::format("{}/Map/{}.gltf", assets, prop.name), ToGltf(prop.model));
        // The record and the asset's objects are filled in the same order, because `Surveyor::Put`
        // uses a place in the first as an index into the second.
        record.totalMeshInfos.push_back({.meshName = prop.name, .boundsSphere = bounds});
        objects.push_back(fmt::format(R"({{"fbxName": "{0}", "TotalMeshes": [{{"name": "{0}", "Mesh": "Map/{0}",
            "Material": "{1}", "MeshBounds": {{"center": [0, 0, 0], "extents": {2}}}}}]}})",
                                      prop.name, prop.isFlat ? "Map/Flat" : "Art/Painted",
                                      ToJson(float3(bounds.radius))));
    }
    Files::WriteText(assets + "/Map/Props.json",
                     fmt::format(R"({{"$type": "MeshRenderObjectAsset", "datas": [{}]}})", fmt::join(objects, ",")));
    return record;
}

/// Lays out one scene asset. Places are relative to the middle of the cell.
class Surveyor {
public:
    Surveyor(MapAssetData props, float side, uint32_t seed) : random(seed), m_Props(std::move(props)), m_Side(side) {
        // `GroupOf` reads `m_Side`, which is set by now. A group's place in the array is its
        // `Detail` value.
        m_Groups = {GroupOf(k_Near), GroupOf(k_Middle), GroupOf(k_Far)};
    }

    // The answer refers into the group's list, so change the object at once: a further `Put` may
    // move it.
    MapObjectData& Put(Detail detail, std::string_view prop, float2 place, float yaw = 0, float scale = 1) {
        MapObjectData& object = Put(detail, k_Props, place, scale);
        const auto& meshes = m_Props.totalMeshInfos;
        // The index is the mesh's place in the record. The name must match a prop's exactly, as an
        // unknown one gives an index just past the last mesh.
        object.renderIndex =
            static_cast<int16_t>(std::ranges::find(meshes, prop, &MapAssetMeshInfo::meshName) - meshes.begin());
        object.rotation = half3(glm::radians(yaw) * k_Up);
        return object;
    }

    MapObjectData& Put(Detail detail, Source source, float2 place, float scale = 1) {
        return m_Groups[detail].lodLandDatas[0].obejcts.emplace_back(ObjectAt(source, place, scale));
    }

    /// Trees in clumps, with rocks between them, wherever `isFree` allows.
    void Plant(float density, const std::function<bool(float2)>& isFree) {
        constexpr float k_Spacing = 2.5f;
        // Shifts the noise by a random amount, so that each seed gets other clumps.
        const float2 drift = Scatter(100);
        // Steps through the middles of squares 2.5 wide. A side of 80 gives 32 steps, from -38.75
        // to 38.75, and the scatter of 0.9 still ends within the cell, at 39.65. Neighbours stay
        // at least 0.7 apart.
        for (float x = k_Spacing / 2 - m_Side / 2; x < m_Side / 2; x += k_Spacing) {
            for (float z = k_Spacing / 2 - m_Side / 2; z < m_Side / 2; z += k_Spacing) {
                const float2 place = float2(x, z) + Scatter(0.9f);
                const float2 grain = place * 0.07f + drift;
                if (isFree(place)) {
                    // The density sets how much of the noise counts as wood: at 0.45 the depth is
                    // the noise less 0.55, so a noise of 0.7 gives 0.15, well inside, and 0.5
                    // gives -0.05, outside.
                    Grow(place, PerlinNoise(grain.x, grain.y) + density - 1);
                }
            }
        }
    }

    // The braces fix the order of the two draws, x before z, which keeps the result the same
    // everywhere.
    float2 Scatter(float reach) { return {random.NextFloat(-reach, reach), random.NextFloat(-reach, reach)}; }

    /// What is seen only from near goes into a subscene. `more` are further members, each after a comma.
    void Write(const std::string& assets, const std::string& name, std::string_view more = {}) const {
        MapLandGroupData terrain = GroupOf(k_Far);
        // The ground is the one object of a group of its own. Its scale is 80 / 160 = 0.5 on the
        // map and 1 in the city.
        terrain.lodLandDatas[0].obejcts = {ObjectAt(k_Meadow, {}, m_Side / k_MeadowSide)};
        const MapLandData& cell = terrain.lodLandDatas[0];
        const SubSceneSimpleInfo details{cell.boundsMin, cell.boundsMax, "Map/" + name + "_Details"};
        // In the order of `Source`, since an object's `assetIndex` counts into this list.
        const std::vector<MapAssetData> sources = {
            {"Places/Meadow", MapAssetType::Prefab, MapAssetLoadType::Terrain, {{}}},
            m_Props,
            {"Map/Swans", MapAssetType::Atmosphere, MapAssetLoadType::Object, {{0, false, "", {{}, 14}}}}};

        // The key in `details` is also the path of this file, by which the scene below finds its
        // subscene.
        Files::WriteText(
            fmt::format("{}/{}.json", assets, details.assetKey),
            fmt::format(R"({{"$type": "SceneObjectsSerializeData", "lodLandData": [{}]}})", ToJson(m_Groups[k_Near])));
        // `more` is pasted in just before the closing brace, so it has to be valid JSON members
        // that begin with a comma.
        Files::WriteText(fmt::format("{}/SceneSerializeData/{}.json", assets, name),
                         fmt::format(R"({{"$type": "SceneSerializeData", "terrain": {}, "lodLandData": [{}, {}],
                             "boundsMax": {}, "totalAsset": {}, "totalMaterialPropertyArray": {},
                             "TotalSubscene": [{}]{}}})",
                                     ToJson(terrain), ToJson(m_Groups[k_Middle]), ToJson(m_Groups[k_Far]),
                                     ToJson(cell.boundsMax), ToJson(sources), k_Autumn, ToJson(details), more));
    }

    // Public, so that a scene's own scatter draws from the same sequence as `Plant`.
    Random random;

private:
    // The bounds span the whole cell from its corner, whatever the group holds.
    MapLandGroupData GroupOf(Detail detail) const { return {detail, true, {{{}, {m_Side, k_Tallest, m_Side}, {}}}}; }

    MapObjectData ObjectAt(Source source, float2 place, float scale) const {
        MapObjectData object;
        object.assetIndex = source;
        object.shadowEnable = true;
        object.scale = half3(float3(scale));
        // Moves the origin from the cell's middle to its corner, where the bounds begin: in a cell
        // of 80, the middle is stored as 40, 40.
        object.position = FromXZ(place + m_Side / 2);
        return object;
    }

    /// `depth` is above 0 inside a wood. From afar only the tall trees are left.
    void Grow(float2 place, float depth) {
        // These three are drawn for each free place, even where nothing grows.
        const float luck = random.NextFloat();
        const float yaw = random.NextFloat(0, 360);
        const float scale = random.NextFloat(0.9f, 1.5f);
        // Scales run from 0.9 to 1.5, so about two in five trees can be seen from afar.
        const Detail detail = scale > 1.25f ? k_Far : k_Middle;
        // Deep in a wood stand pines. On its fringe, with a depth from 0 to 0.05, six places in
        // ten get an oak; in the open only about one in a hundred does. The highest luck, above
        // 0.985, leaves a rock.
        if (depth > 0.05f) {
            Put(detail, "Pine", place, yaw, scale);
        } else if ((depth > 0 && luck < 0.6f) || luck < 0.012f) {
            // One oak in four turns to autumn; -1 stands for no change of colour.
            Put(detail, "Oak", place, yaw, scale).materialPropIndex = random.NextInt(4) == 0 ? 0 : -1;
        } else if (luck > 0.985f) {
            Put(k_Near, "Rock", place, yaw, scale);
        }
    }

    MapAssetData m_Props;
    float m_Side;
    std::array<MapLandGroupData, k_Far + 1> m_Groups;
};

// Turns `k_Forward` about the vertical and drops the height, which gives a place on the ground.
float2 Around(float degrees, float distance) {
    return XZ(FromEuler({0, degrees, 0}) * k_Forward) * distance;
}

void WriteWoods(const std::string& assets, Surveyor woods) {
    constexpr float2 k_Range{-12, 6};
    woods.Put(k_Far, "Mountain", k_Range, 10, 1.3f);
    // Keeps a circle of 13 around the mountain clear of trees.
    woods.Plant(0.45f, [&](float2 place) { return Distance(place, k_Range) > 13; });
    woods.Write(assets, "Woods");
}

void WriteVillage(const std::string& assets, Surveyor village) {
    village.Put(k_Far, "Square", {}, 0, 4.2f);
    village.Put(k_Middle, "Well", {});
    village.Put(k_Far, "Hall", {0, 7.5f}, 0, 1.3f);
    // The gap between 315 and 48 degrees leaves room for the hall.
    for (const float degrees : {48.0f, 80.0f, 118.0f, 160.0f, 215.0f, 255.0f, 285.0f, 315.0f}) {
        // The ring is squeezed into an ellipse: a distance of 8 to 10 becomes 8.8 to 11 along x
        // and 6.8 to 8.5 along z.
        const float2 place = Around(degrees, village.random.NextFloat(8, 10)) * float2(1.1f, 0.85f);
        village.Put(k_Far, "Cottage", place, village.random.NextFloat(-35, 35), 1.2f);
    }
    for (const float2 place : {float2(-17, -6), float2(-18, 1), float2(17, -7), float2(10, -14)}) {
        village.Put(k_Far, "Field", place, 8);
    }
    // Trees begin outside an ellipse of about 23.8 by 18.1, which holds the houses and the fields.
    village.Plant(0.42f, [](float2 place) { return Length(place * float2(0.8f, 1.05f)) > 19; });
    village.Write(assets, "Village");
}

void WriteLake(const std::string& assets, Surveyor lake) {
    lake.Put(k_Far, "Lake", {});
    lake.Put(k_Middle, k_Swans, {});
    // A quarter farther out than the shore, so it stands on land.
    lake.Put(k_Far, "Cottage", XZ(LakeShore(20)) * 1.25f, 20, 1.2f);
    SceneAudioData::AudioData waves{FromXZ(float2(k_MapCell / 2)), 40, 20, "Waves", true, {}};
    // Twelve steps around the lake, each adding a corner to the sound's outline and two tufts. The
    // random turn stays below the step of 30, so the tufts keep their order along the shore.
    for (float degrees = 0; degrees < 360; degrees += 30) {
        waves.polygonPoints.push_back(LakeShore(degrees));
        const float2 shore = XZ(LakeShore(degrees + lake.random.NextFloat(0, 25)));
        lake.Put(k_Near, "Tuft", shore, degrees, 3);
        lake.Put(k_Near, "Tuft", shore + lake.Scatter(1), degrees, 2.2f);
    }
    lake.Plant(0.46f, [](float2 place) { return Length(place * float2(0.77f, 1)) > 19.5f; });
    // The name has to match the one in `audioData` below.
    Files::WriteText(assets + "/Lake_Default_Audio.json",
                     fmt::format(R"({{"$type": "SceneAudioData", "sceneAudioData": [{}]}})", ToJson(waves)));
    lake.Write(assets, "Lake", R"(, "audioData": ["Lake_Default_Audio"])");
}

/// Walls and houses around an empty green.
void WriteCity(const std::string& assets, Surveyor city) {
    constexpr float k_Piece = 8;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float piece : {0.5f, 1.5f}) {
            // Pieces of 8 centred on ±4 and ±12 close the back from -16 to 16. Those at the sides
            // are centred on 8 and 0, and so run from 12 to -4, where the front towers stand. The
            // front stays open.
            city.Put(k_Far, "Wall", {side * piece * k_Piece, 12});
            city.Put(k_Far, "Wall", {side * 16, 12 - piece * k_Piece}, 90);
        }
        city.Put(k_Far, "Tower", {side * 16, 12}, 0, 1.2f);
        city.Put(k_Far, "Tower", {side * 16, -4}, 0, 1.2f);
        city.Put(k_Far, "Square", {side * 10, -0.5f}, side * 50, 2);
        for (const float2 place : {float2(4.5f, 8.3f), float2(8.5f, 7.8f), float2(12.5f, 6)}) {
            // Mirrors place and turn together, so both halves match: at 4.5 a house turns by 9
            // degrees, at 12.5 by 25.
            city.Put(k_Far, "Cottage", place * float2(side, 1), side * place.x * 2, 1.25f);
        }
    }
    city.Put(k_Far, "Tower", {0, 10.5f}, 0, 1.5f);
    city.Put(k_Far, "Well", {-11, 0.5f}, 0, 1.2f);
    city.Put(k_Far, "Oak", {11.5f, 0.5f}, 0, 1.5f).materialPropIndex = 0;
    city.Put(k_Far, "Field", {-12.5f, -9}, 6);
    city.Put(k_Far, "Field", {12.5f, -9}, -6);
    // Keeps a rectangle of ±19 by ±15 free for the city, and ends the woods 60 from the middle,
    // short of the cell's edge at 80.
    city.Plant(0.5f,
               [](float2 place) { return Max(std::abs(place.x) - 4, std::abs(place.y)) > 15 && Length(place) < 60; });
    city.Write(assets, "City", R"(, "navgationAssetKey": "City/Surfaces")");
}

/// The green's grass, which hides where something is built.
void WriteGreen(const std::string& assets) {
    Random random(5);
    std::vector<std::string> tufts;
    for (float x = -7; x <= 7; ++x) {
        for (float z = -5; z <= 5; ++z) {
            const float3 place(x + random.NextFloat(-0.4f, 0.4f), 0, z + random.NextFloat(-0.4f, 0.4f));
            // Of the grid of 15 by 11 tufts, only those within an ellipse of about 7.4 by 5.3 are
            // kept.
            if (Length(place * float3(0.72f, 0, 1)) < 5.3f) {
                tufts.push_back(fmt::format(R"({{"mesh": "Map/Tuft", "material": "Map/Flat", "localPosition": {},
                    "localRotation": [0, {}, 0], "localScale": [1.3, 1.3, 1.3], "CheckObstacleRadius": 0.4}})",
                                            ToJson(place), random.NextInt(120)));
            }
        }
    }
    Files::WriteText(assets + "/City/Green.json", fmt::format(R"({{"$type": "MeshRenderMapArtPrefabAsset",
        "CheckObstacle": true, "LODObjects": [{{"name": "Green", "MeshRenderObjects": [{}]}}]}})",
                                                              fmt::join(tufts, ",")));
}

} // namespace

void BuildWorld(const std::string& assets) {
    // Comes first, as the scenes need the record to find their props. Each scene gets a copy of it
    // and a seed of its own.
    const MapAssetData props = WriteProps(assets);
    WriteWoods(assets, {props, k_MapCell, 1});
    WriteVillage(assets, {props, k_MapCell, 2});
    WriteLake(assets, {props, k_MapCell, 3});
    WriteCity(assets, {props, k_CityCell, 4});
    WriteGreen(assets);
}

} // namespace orrin::sample::art
