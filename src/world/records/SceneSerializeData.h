#pragma once

// What is authored for the scenes of the world. Positions are in scene space. Nothing here is checked when it loads: an
// index that leads nowhere throws where it is used.

#include "core/geometry/BoundsSphere.h"
#include "world/records/ObjectLightMapInfo.h"
#include "world/records/SceneAudioData.h"
#include "world/records/SceneNavgationInfo.h"

namespace orrin::engine {
class Texture;
}

namespace orrin {

struct MaterialPropertyArray;

/// `MapArtPrefab` has no loader, and shows nothing.
enum class MapAssetType : int32_t { MeshRender, Prefab, Atmosphere, MapArtPrefab, Max };

/// An `Object` is loaded while something shows it. `Terrain` is loaded before the layer is, and stays.
enum class MapAssetLoadType : int32_t { Object, Terrain };

struct MapAssetMeshInfo {
    static void Describe(TypeBuilder<MapAssetMeshInfo>& type);

    /// These two are not authored: they are written when the asset has loaded.
    int32_t cacheIndex = 0;
    bool loadSuccess = false;

    /// The render object inside the asset.
    std::string meshName;
    BoundsSphere boundsSphere;
};

struct MapAssetData {
    static void Describe(TypeBuilder<MapAssetData>& type);

    /// The zero sphere for an index that leads nowhere.
    BoundsSphere GetLocalBounds(int32_t renderIndex) const;

    std::string assetKey;
    MapAssetType type = MapAssetType::MeshRender;
    MapAssetLoadType loadType = MapAssetLoadType::Object;
    std::vector<MapAssetMeshInfo> totalMeshInfos;
};

/// One placed instance.
struct MapObjectData {
    static void Describe(TypeBuilder<MapObjectData>& type);

    bool hasLightMap() const { return !lightmaps.empty(); }
    /// The largest of the three scales.
    float boundsScale() const;

    /// Into the scene's `totalAsset`, and into that asset's `totalMeshInfos`.
    int16_t assetIndex = 0;
    int16_t renderIndex = 0;
    bool shadowEnable = false;
    /// Into `totalMaterialPropertyArray`; with a negative one it keeps its own materials.
    int16_t materialPropIndex = -1;
    half3 scale{float3(1)};
    /// Euler angles in radians.
    half3 rotation;
    float3 position{};
    std::vector<ObjectLightMapInfo> lightmaps;
};

/// Objects that come and go together, as their box enters and leaves the view.
struct MapLandData {
    static void Describe(TypeBuilder<MapLandData>& type);

    float3 boundsMin{};
    float3 boundsMax{};
    std::vector<MapObjectData> obejcts;
};

struct MapLandGroupData {
    static void Describe(TypeBuilder<MapLandGroupData>& type);

    /// Shown while the world's `RenderLOD` is at most this. A scene's terrain is only asked when a cell is built, so
    /// give it the highest.
    int32_t lodLevel = 0;
    /// Its lands and objects are culled as they are made, and not by the next job.
    bool CullImmediate = false;
    std::vector<MapLandData> lodLandDatas;
};

/// A part of a scene whose `SceneObjectsSerializeData` is loaded only while its box is in view.
struct SubSceneSimpleInfo {
    static void Describe(TypeBuilder<SubSceneSimpleInfo>& type);

    float3 boundsMin{};
    float3 boundsMax{};
    std::string assetKey;
};

struct LightmapSerializeInfo {
    static void Describe(TypeBuilder<LightmapSerializeInfo>& type);

    AssetRef<Texture> Dir;
    AssetRef<Texture> Color;
    AssetRef<Texture> ShadowMask;
};

class SceneObjectsSerializeData : public DataAsset {
public:
    static void Describe(TypeBuilder<SceneObjectsSerializeData>& type);

    MapLandGroupData terrain;
    std::vector<MapLandGroupData> lodLandData;
};

/// A scene asset, under the key "SceneSerializeData/" and its name. Its subscenes use its assets and variants too.
class SceneSerializeData : public SceneObjectsSerializeData {
public:
    static void Describe(TypeBuilder<SceneSerializeData>& type);

    // Out of line, where the material variants are complete: the renderer's headers include the world's, so this one
    // only names its records.
    SceneSerializeData();
    ~SceneSerializeData() override;

    float3 boundsMin{};
    float3 boundsMax{};
    /// Of a `SceneNavgationInfo`; may be empty.
    std::string navgationAssetKey;
    /// For the module.
    std::vector<NavgationSerializeInfo> navgationData;
    std::vector<MapAssetData> totalAsset;
    std::vector<MaterialPropertyArray> totalMaterialPropertyArray;
    /// The layer chooses one by its name.
    std::vector<AssetRef<SceneAudioData>> audioData;
    /// For the module.
    std::vector<AssetRef<DataAsset>> cameraSchema;
    std::vector<LightmapSerializeInfo> lightMaps;
    std::vector<SubSceneSimpleInfo> TotalSubscene;
};

/// A record inside a data asset, which it keeps in memory.
template <class Record>
std::shared_ptr<Record> ShareRecord(const Asset& owner, Record& record) {
    return {owner.shared_from_this(), &record};
}

} // namespace orrin
