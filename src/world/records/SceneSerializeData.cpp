#include "world/records/SceneSerializeData.h"

#include "engine/gfx/resources/Texture.h"
#include "engine/scene/types/Describe.h"
#include "render/materials/MaterialPropertyArray.h"
#include "world/navigation/NavgationData.h"
#include "world/records/MapAtmosphere.h"

namespace orrin {

BoundsSphere MapAssetData::GetLocalBounds(int32_t renderIndex) const {
    const bool exists = renderIndex >= 0 && std::cmp_less(renderIndex, totalMeshInfos.size());
    return exists ? totalMeshInfos[renderIndex].boundsSphere : BoundsSphere();
}

float MapObjectData::boundsScale() const {
    const float3 scales(scale);
    return Max(scales.x, Max(scales.y, scales.z));
}

void MapAssetMeshInfo::Describe(TypeBuilder<MapAssetMeshInfo>& type) {
    type.Field("meshName", &MapAssetMeshInfo::meshName).Field("boundsSphere", &MapAssetMeshInfo::boundsSphere);
}

void MapAssetData::Describe(TypeBuilder<MapAssetData>& type) {
    type.Field("assetKey", &MapAssetData::assetKey)
        .Field("type", &MapAssetData::type)
        .Field("loadType", &MapAssetData::loadType)
        .Field("totalMeshInfos", &MapAssetData::totalMeshInfos);
}

void MapObjectData::Describe(TypeBuilder<MapObjectData>& type) {
    type.Field("assetIndex", &MapObjectData::assetIndex)
        .Field("renderIndex", &MapObjectData::renderIndex)
        .Field("shadowEnable", &MapObjectData::shadowEnable)
        .Field("materialPropIndex", &MapObjectData::materialPropIndex)
        .Field("scale", &MapObjectData::scale)
        .Field("rotation", &MapObjectData::rotation)
        .Field("position", &MapObjectData::position)
        .Field("lightmaps", &MapObjectData::lightmaps);
}

void MapLandData::Describe(TypeBuilder<MapLandData>& type) {
    type.Field("boundsMin", &MapLandData::boundsMin)
        .Field("boundsMax", &MapLandData::boundsMax)
        .Field("obejcts", &MapLandData::obejcts);
}

void MapLandGroupData::Describe(TypeBuilder<MapLandGroupData>& type) {
    type.Field("lodLevel", &MapLandGroupData::lodLevel)
        .Field("CullImmediate", &MapLandGroupData::CullImmediate)
        .Field("lodLandDatas", &MapLandGroupData::lodLandDatas);
}

void SubSceneSimpleInfo::Describe(TypeBuilder<SubSceneSimpleInfo>& type) {
    type.Field("boundsMin", &SubSceneSimpleInfo::boundsMin)
        .Field("boundsMax", &SubSceneSimpleInfo::boundsMax)
        .Field("assetKey", &SubSceneSimpleInfo::assetKey);
}

void LightmapSerializeInfo::Describe(TypeBuilder<LightmapSerializeInfo>& type) {
    type.Field("Dir", &LightmapSerializeInfo::Dir)
        .Field("Color", &LightmapSerializeInfo::Color)
        .Field("ShadowMask", &LightmapSerializeInfo::ShadowMask);
}

void ObjectLightMapInfo::Describe(TypeBuilder<ObjectLightMapInfo>& type) {
    type.Field("renderIndex", &ObjectLightMapInfo::renderIndex)
        .Field("lightMapIndex", &ObjectLightMapInfo::lightMapIndex)
        .Field("lightMapScaleOffset", &ObjectLightMapInfo::lightMapScaleOffset);
}

void SceneObjectsSerializeData::Describe(TypeBuilder<SceneObjectsSerializeData>& type) {
    type.Field("terrain", &SceneObjectsSerializeData::terrain)
        .Field("lodLandData", &SceneObjectsSerializeData::lodLandData);
}

SceneSerializeData::SceneSerializeData() = default;
SceneSerializeData::~SceneSerializeData() = default;

void SceneSerializeData::Describe(TypeBuilder<SceneSerializeData>& type) {
    type.Base<SceneObjectsSerializeData>()
        .Field("boundsMin", &SceneSerializeData::boundsMin)
        .Field("boundsMax", &SceneSerializeData::boundsMax)
        .Field("navgationAssetKey", &SceneSerializeData::navgationAssetKey)
        .Field("navgationData", &SceneSerializeData::navgationData)
        .Field("totalAsset", &SceneSerializeData::totalAsset)
        .Field("totalMaterialPropertyArray", &SceneSerializeData::totalMaterialPropertyArray)
        .Field("audioData", &SceneSerializeData::audioData)
        .Field("cameraSchema", &SceneSerializeData::cameraSchema)
        .Field("lightMaps", &SceneSerializeData::lightMaps)
        .Field("TotalSubscene", &SceneSerializeData::TotalSubscene);
}

void SceneAudioData::AudioData::Describe(TypeBuilder<AudioData>& type) {
    type.Field("position", &AudioData::position)
        .Field("radius", &AudioData::radius)
        .Field("farDis", &AudioData::farDis)
        .Field("auioEventName", &AudioData::auioEventName)
        .Field("isRtpcControl", &AudioData::isRtpcControl)
        .Field("polygonPoints", &AudioData::polygonPoints);
}

void SceneAudioData::Describe(TypeBuilder<SceneAudioData>& type) {
    type.Field("sceneAudioData", &SceneAudioData::sceneAudioData);
}

void NavgationSerializeInfo::Describe(TypeBuilder<NavgationSerializeInfo>& type) {
    type.Field("offset", &NavgationSerializeInfo::offset).Field("data", &NavgationSerializeInfo::data);
}

void SceneNavgationInfo::Describe(TypeBuilder<SceneNavgationInfo>& type) {
    type.Field("navgationSurfaces", &SceneNavgationInfo::navgationSurfaces);
}

void MapAtmosphere::Describe(TypeBuilder<MapAtmosphere>& type) {
    type.Field("position", &MapAtmosphere::position)
        .Field("rotation", &MapAtmosphere::rotation)
        .Field("scale", &MapAtmosphere::scale)
        .Field("aasKey", &MapAtmosphere::aasKey);
}

} // namespace orrin
