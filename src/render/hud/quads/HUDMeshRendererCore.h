#pragma once

#include <map>

#include "core/app/SingletonObj.h"
#include "core/assets/AssetHandler.h"

namespace orrin {

namespace engine {
class Material;
class Mesh;
class Shader;
class Sprite;
} // namespace engine

/// What every `HUDSpriteRenderer` shares: the quad, and a material for each texture and render queue. The content
/// supplies their shader as "Shader/HUDUI"; the built-in "HUDQuad.glsl" is all of its code.
class HUDMeshRendererCore : public SingletonObj<HUDMeshRendererCore> {
public:
    /// A unit square around the origin.
    const AssetRef<Mesh>& SharedMesh();
    /// None until the shader has loaded.
    AssetRef<Material> GetMaterialByAtlas(const Sprite& sprite, int32_t renderQueue);

private:
    void OnCreate() override;
    void OnRelease() override;

    AssetRef<Mesh> m_sharedMesh;
    AssetRef<Shader> m_basicHUDShader;
    AssetHandlerPtr<Shader> m_basiciHUDShaderHandler;
    /// By the texture's id and the queue.
    std::map<std::pair<int32_t, int32_t>, AssetRef<Material>> hudMatList;
};

} // namespace orrin
