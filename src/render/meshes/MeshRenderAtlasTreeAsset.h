#pragma once

#include "engine/gfx/shading/PropertyId.h"
#include "render/meshes/MeshRenderObjectAsset.h"

namespace orrin {

class IMaterialPropObject;

/// Where one tree's pictures lie in the atlases.
class AtlasTreeTextureScaleOffsetInfo {
public:
    static void Describe(TypeBuilder<AtlasTreeTextureScaleOffsetInfo>& type);

    /// Writes the scale-offsets and the pivot into the object's overrides.
    void SetupTextureScaleOffset(IMaterialPropObject& renderObject);

    std::string objName;
    float4 SpritePivotValue{};
    /// Names of shader properties, each with its entry of `scaleOffsetValue`.
    std::vector<std::string> textureScaleOffsetPropertices;
    std::vector<float4> scaleOffsetValue;

private:
    bool m_Inited = false;
    std::vector<PropertyId> m_TextureScaleOffsetProperticeId;
};

/// Trees that share a mesh and a material, and differ only in their part of a texture atlas.
class MeshRenderAtlasTreeAsset : public MeshRenderObjectAsset {
public:
    static void Describe(TypeBuilder<MeshRenderAtlasTreeAsset>& type);

    using MeshRenderAsset::CreateRenderObject;
    std::shared_ptr<IRenderObject> CreateRenderObject(Ref<Transform> parent, int32_t objIndex,
                                                      bool shadowEnable) override;
    /// Nothing for null.
    void InitRenderObject(IMaterialPropObject* renderObject, int32_t objIndex);

    /// Kept for authoring tools.
    AssetRef<Mesh> CommonMesh;
    AssetRef<Material> DefaultMaterial;
    AssetRef<Material> ShadowMaterial;

    /// One for each entry of `datas`.
    std::vector<AtlasTreeTextureScaleOffsetInfo> TextureScaleOffsetInfo;
};

} // namespace orrin
