#pragma once

#include "engine/gfx/renderers/MeshRenderer.h"

namespace orrin::engine {
class Texture;
}

namespace orrin {

enum class TerrainType : int32_t { None, InnerCity, BigMap };

class ITerrain {
public:
    virtual TerrainType Type() = 0;
    virtual Ref<engine::MeshFilter> MeshFilter() = 0;
    virtual Ref<engine::MeshRenderer> MeshRenderer() = 0;
    virtual AssetRef<Material> RenderMaterial() = 0;

protected:
    ~ITerrain() = default;
};

/// The module's way to the textures of the city's ground. Without a renderer or a material, reading gives none and
/// writing does nothing.
class InnerCityTerrain : public Component, public ITerrain {
public:
    /// `InnerCity` also without a material.
    TerrainType Type() override;
    Ref<engine::MeshFilter> MeshFilter() override { return Find(m_MeshFilter); }
    Ref<engine::MeshRenderer> MeshRenderer() override { return Find(m_MeshRenderer); }
    /// The renderer's shared material.
    AssetRef<Material> RenderMaterial() override;
    void SetRenderMaterial(const AssetRef<Material>& material);

    AssetRef<Texture> Mask1() { return GetTexture("_Mask1"); }
    void SetMask1(const AssetRef<Texture>& texture) { SetTexture("_Mask1", texture); }
    AssetRef<Texture> Mask2() { return GetTexture("_Mask2"); }
    void SetMask2(const AssetRef<Texture>& texture) { SetTexture("_Mask2", texture); }
    AssetRef<Texture> GetAlbedoPack(int32_t index) { return GetTexture(AlbedoPackName(index)); }
    void SetAlbedoPack(int32_t index, const AssetRef<Texture>& texture) { SetTexture(AlbedoPackName(index), texture); }
    AssetRef<Texture> GetNormalPack(int32_t index) { return GetTexture(NormalPackName(index)); }
    void SetNormalPack(int32_t index, const AssetRef<Texture>& texture) { SetTexture(NormalPackName(index), texture); }

private:
    static std::string AlbedoPackName(int32_t index) { return "_AlbedoPack" + std::to_string(index); }
    static std::string NormalPackName(int32_t index) { return "_NormalPack" + std::to_string(index); }

    template <class T>
    Ref<T> Find(Ref<T>& kept) const {
        return kept ? kept : kept = GetComponent<T>();
    }
    AssetRef<Texture> GetTexture(const std::string& property);
    void SetTexture(const std::string& property, const AssetRef<Texture>& texture);

    Ref<engine::MeshFilter> m_MeshFilter;
    Ref<engine::MeshRenderer> m_MeshRenderer;
};

} // namespace orrin
