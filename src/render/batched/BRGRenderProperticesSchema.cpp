/*
 * Names the fields of the schema types for their descriptions, and builds a ready schema in code
 * for one shader.
 */
#include "render/batched/BRGRenderProperticesSchema.h"

#include "engine/scene/types/Describe.h"

namespace orrin::BRGRender {

void BRGPropertyInfo::Describe(TypeBuilder<BRGPropertyInfo>& type) {
    type.Field("Name", &BRGPropertyInfo::Name).Field("Type", &BRGPropertyInfo::Type);
}

void BRGShaderInfo::Describe(TypeBuilder<BRGShaderInfo>& type) {
    type.Field("shader", &BRGShaderInfo::shader)
        .Field("DisableBRGRender", &BRGShaderInfo::DisableBRGRender)
        .Field("Propertices", &BRGShaderInfo::Propertices);
}

void BRGRenderProperticesSchema::Describe(TypeBuilder<BRGRenderProperticesSchema>& type) {
    type.Field("GraphicBufferSize_MB", &BRGRenderProperticesSchema::GraphicBufferSize_MB)
        .Field("bufferSizePerWindowConstant_KB", &BRGRenderProperticesSchema::bufferSizePerWindowConstant_KB)
        .Field("bufferSizePerWindowRaw_KB", &BRGRenderProperticesSchema::bufferSizePerWindowRaw_KB)
        .Field("ShaderPropertices", &BRGRenderProperticesSchema::ShaderPropertices);
}

AssetRef<BRGRenderProperticesSchema> BRGRenderProperticesSchema::ForWorldShader() {
    using enum BRGRenderPropertyType;
    // The buffer and window sizes, and DisableBRGRender, keep the defaults of their declarations.
    const auto schema = MakeAsset<BRGRenderProperticesSchema>();
    // The order here fixes the layout, since a descriptor gives out offsets in list order. The
    // four Float4 values take bytes 0 to 63 of an object's block and the four floats bytes 64 to
    // 79, so _VertexShake is at 64 and _ShadowStrength at 76. With 96 bytes of matrices that makes
    // 176 bytes for each instance.
    schema->ShaderPropertices = {{.shader = Shader::Find("World/Lit"),
                                  .Propertices = {{"_AdjustColor", Float4},
                                                  {"_RimLightColor", Float4},
                                                  {"_BaseMap_ST", Float4},
                                                  {"_AtlasTree_SpritePivot", Float4},
                                                  {"_VertexShake", Float},
                                                  {"_AdjustAlpha", Float},
                                                  {"_FrameProperty", Float},
                                                  {"_ShadowStrength", Float}}}};
    return schema;
}

} // namespace orrin::BRGRender
