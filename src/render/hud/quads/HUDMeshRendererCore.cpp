/*
 * Builds the shared quad on first use and caches materials, so that sprites with the same texture
 * and render queue draw with the same one. `OnCreate` starts loading the shader, and its callback
 * stores the result that `GetMaterialByAtlas` waits for. `OnRelease` destroys the materials and
 * gives the shader's handler back.
 */
#include "render/hud/quads/HUDMeshRendererCore.h"

#include "core/assets/AssetManager.h"
#include "core/util/Util.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/gfx/resources/Sprite.h"

namespace orrin {
namespace {

AssetRef<Mesh> MakeQuad() {
    constexpr float3 k_Positions[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    constexpr float2 k_UVs[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both triangles run clockwise with x to the right and y up; a changed order would turn one of
    // them away.
    constexpr uint32_t k_Triangles[] = {0, 2, 1, 2, 3, 1};
    const auto mesh = MakeAsset<Mesh>();
    mesh->SetName("sharedmesh");
    mesh->SetPositions(k_Positions);
    mesh->SetUVs(0, k_UVs);
    mesh->SetNormals(std::vector(std::size(k_Positions), -k_Forward));
    mesh->SetColors(std::vector(std::size(k_Positions), k_White));
    mesh->SetTriangles(k_Triangles);
    mesh->RecalculateBounds();
    mesh->Upload(false);
    return mesh;
}

} // namespace

void HUDMeshRendererCore::OnCreate() {
    // The callback may get no handler, and then the shader stays empty and no materials are made.
    m_basiciHUDShaderHandler = AssetManager::Instance().LoadAsset<Shader>(
        "Shader/HUDUI", AssetType::Default,
        [this](const AssetHandlerPtr<Shader>& handler) { m_basicHUDShader = handler ? handler->mAsset() : nullptr; });
    SharedMesh();
}

void HUDMeshRendererCore::OnRelease() {
    m_sharedMesh = nullptr;
    // The map is emptied before its materials are destroyed, so it never holds a destroyed one.
    for (const auto& [key, material] : std::exchange(hudMatList, {})) {
        Util::Destroy(material);
    }
    m_basicHUDShader = nullptr;
    ReleaseHandler(m_basiciHUDShaderHandler);
}

const AssetRef<Mesh>& HUDMeshRendererCore::SharedMesh() {
    if (!m_sharedMesh) {
        m_sharedMesh = MakeQuad();
    }
    return m_sharedMesh;
}

AssetRef<Material> HUDMeshRendererCore::GetMaterialByAtlas(const Sprite& sprite, int32_t renderQueue) {
    if (!m_basicHUDShader) {
        return nullptr;
    }
    // The first request inserts an empty entry, which is filled in place through the reference.
    // The shader check above comes first so that no empty entries pile up.
    AssetRef<Material>& material = hudMatList[{sprite.texture().instanceId(), renderQueue}];
    if (!material) {
        material = MakeAsset<Material>(m_basicHUDShader);
        material->enableInstancing = true;
        material->SetMainTexture(sprite.texture());
        material->SetRenderQueue(renderQueue);
    }
    return material;
}

} // namespace orrin
