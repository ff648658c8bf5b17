#pragma once

#include "engine/gfx/shading/Shader.h"
#include "engine/scene/DataAsset.h"
#include "render/batched/BRGRenderProperty.h"

namespace orrin::BRGRender {

struct BRGPropertyInfo {
    static void Describe(TypeBuilder<BRGPropertyInfo>& type);

    std::string Name;
    BRGRenderPropertyType Type = BRGRenderPropertyType::Float;
};

struct BRGShaderInfo {
    static void Describe(TypeBuilder<BRGShaderInfo>& type);

    AssetRef<Shader> shader;
    bool DisableBRGRender = false;
    /// Only the overrides listed here reach batched objects. An empty name ends the list.
    std::vector<BRGPropertyInfo> Propertices;
};

/// Which shaders are drawn batched, and with which values for each object.
///
///     { "$type": "BRGRenderProperticesSchema", "ShaderPropertices": [
///         { "shader": "World/Lit", "Propertices": [{ "Name": "_AdjustColor", "Type": "Float4" }] }] }
class BRGRenderProperticesSchema final : public DataAsset {
public:
    static void Describe(TypeBuilder<BRGRenderProperticesSchema>& type);

    /// For "World/Lit", with every value that the framework overrides.
    static AssetRef<BRGRenderProperticesSchema> ForWorldShader();

    int32_t GraphicBufferSize_MB = 16;
    int32_t bufferSizePerWindowConstant_KB = 16;
    int32_t bufferSizePerWindowRaw_KB = 1024;
    std::vector<BRGShaderInfo> ShaderPropertices;
};

} // namespace orrin::BRGRender
