/*
 * Makes tree objects through the base asset and then gives each its own place in the texture
 * atlases. The object index picks both the object to make and its entry in TextureScaleOffsetInfo.
 * The values go into the object's override set, so the material itself is not changed.
 */
#include "render/meshes/MeshRenderAtlasTreeAsset.h"

#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/types/Describe.h"
#include "render/StaticShaderID.h"
#include "render/materials/MaterialPropSet.h"
#include "render/meshes/FinishOrRelease.h"

namespace orrin {

void AtlasTreeTextureScaleOffsetInfo::Describe(TypeBuilder<AtlasTreeTextureScaleOffsetInfo>& type) {
    using Info = AtlasTreeTextureScaleOffsetInfo;
    type.Field("objName", &Info::objName)
        .Field("SpritePivotValue", &Info::SpritePivotValue)
        .Field("textureScaleOffsetPropertices", &Info::textureScaleOffsetPropertices)
        .Field("scaleOffsetValue", &Info::scaleOffsetValue);
}

void AtlasTreeTextureScaleOffsetInfo::SetupTextureScaleOffset(IMaterialPropObject& renderObject) {
    // The property names are turned into ids on the first call only. Names changed after that have
    // no effect, whereas scale-offsets and the pivot are read anew each time.
    if (!std::exchange(m_Inited, true)) {
        m_TextureScaleOffsetProperticeId.assign(textureScaleOffsetPropertices.begin(),
                                                textureScaleOffsetPropertices.end());
    }
    MaterialPropSet& overrides = renderObject.materialPropSet();
    // Names and values are paired by position: the id at index 1 gets scaleOffsetValue at index 1,
    // so the values must not be fewer than the names.
    for (size_t i = 0; i < m_TextureScaleOffsetProperticeId.size(); ++i) {
        overrides.SetVector(m_TextureScaleOffsetProperticeId[i], At(scaleOffsetValue, i));
    }
    overrides.SetVector(StaticShaderID::ID_AtlasTree_SpritePivot, SpritePivotValue);
}

void MeshRenderAtlasTreeAsset::Describe(TypeBuilder<MeshRenderAtlasTreeAsset>& type) {
    type.Base<MeshRenderObjectAsset>()
        .Field("CommonMesh", &MeshRenderAtlasTreeAsset::CommonMesh)
        .Field("DefaultMaterial", &MeshRenderAtlasTreeAsset::DefaultMaterial)
        .Field("ShadowMaterial", &MeshRenderAtlasTreeAsset::ShadowMaterial)
        .Field("TextureScaleOffsetInfo", &MeshRenderAtlasTreeAsset::TextureScaleOffsetInfo);
}

std::shared_ptr<IRenderObject> MeshRenderAtlasTreeAsset::CreateRenderObject(Ref<Transform> parent, int32_t objIndex,
                                                                            bool shadowEnable) {
    auto object = MeshRenderObjectAsset::CreateRenderObject(parent, objIndex, shadowEnable);
    if (object) {
        // The object already exists here, so if its setup throws it is released before the
        // exception goes on. An object that is not an IMaterialPropObject casts to null, and is
        // returned without atlas values.
        FinishOrRelease(*object, [&] { InitRenderObject(dynamic_cast<IMaterialPropObject*>(object.get()), objIndex); });
    }
    return object;
}

void MeshRenderAtlasTreeAsset::InitRenderObject(IMaterialPropObject* renderObject, int32_t objIndex) {
    if (renderObject) {
        At(TextureScaleOffsetInfo, objIndex).SetupTextureScaleOffset(*renderObject);
    }
}

} // namespace orrin
