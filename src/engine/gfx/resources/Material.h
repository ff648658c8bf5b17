#pragma once

#include "engine/gfx/resources/Texture.h"
#include "engine/gfx/shading/Shader.h"

namespace orrin::engine {

/// A shader with values and keywords, which start as the shader's defaults.
///
///     { "$type": "Material", "shader": "CustomSprites/Default", "keywords": ["SOFT"], "renderQueue": 3001,
///       "properties": { "_Power": 2, "_Speed": [1, 0, 0, 0], "_Color": "#FF8000", "_MainTex": "Fx/Glow.png" } }
///
/// "shader" is a name that `Shader::Find` knows, or the key of a ".shader" file.
class Material final : public Asset, public ShaderInputs {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// The one material that every sprite without its own is drawn with.
    static const AssetRef<Material>& DefaultSprite();

    Material() = default;
    /// Throws for none.
    explicit Material(const AssetRef<Shader>& shader);

    /// A copy, with the same name.
    AssetRef<Material> Clone() const;
    /// Takes the other's values, keywords, queue and instancing flag, and keeps its own shader.
    void CopyPropertiesFrom(const Material& other);

    /// A material without a shader draws nothing.
    const AssetRef<Shader>& shader() const { return m_Shader; }
    /// Keeps its values, and adds the new shader's defaults for those it lacks.
    void SetShader(const AssetRef<Shader>& shader);

    /// Whether the shader declares it.
    bool HasProperty(PropertyId id) const { return m_Shader && m_Shader->FindProperty(id); }

    /// "_MainTex".
    AssetRef<Texture> mainTexture() const;
    void SetMainTexture(const AssetRef<Texture>& texture);

    float2 GetTextureScale(PropertyId texture) const;
    float2 GetTextureOffset(PropertyId texture) const;
    void SetTextureScale(PropertyId texture, float2 scale);
    void SetTextureOffset(PropertyId texture, float2 offset);

    int renderQueue() const;
    /// -1 goes back to the shader's.
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    bool enableInstancing = false;

private:
    void OnLoaded() override;
    void OnUnload() override;
    void AddDefaults();
    float4 GetScaleOffset(PropertyId texture) const;

    AssetRef<Shader> m_Shader;
    int m_RenderQueue = -1;
};

} // namespace orrin::engine
