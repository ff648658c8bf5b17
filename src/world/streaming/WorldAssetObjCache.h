#pragma once

#include "core/assets/AssetManager.h"
#include "engine/scene/SceneTemplate.h"
#include "world/atmosphere/AtmospherePlayerData.h"
#include "world/streaming/WorldAssetObjLoader.h"

namespace orrin {

class MeshRenderAsset;

/// The loader of an asset of the class `T`.
template <class T>
class WorldAssetObjCache : public WorldAssetObjLoader {
public:
    ~WorldAssetObjCache() override { ReleaseHandler(m_AssetHandler); }

protected:
    /// Empty until it has loaded, and after a failed load.
    AssetRef<T> Asset;

private:
    void LoadAsset() final {
        m_AssetHandler =
            AssetManager::Instance().LoadAsset<T>(m_AssetKey, AssetType::MapScene, [this](const auto& handler) {
                Asset = handler ? handler->mAsset() : nullptr;
                OnAssetLoadDone();
            });
    }

    void ReleaseAsset() final {
        Asset = nullptr;
        ReleaseHandler(m_AssetHandler);
    }

    AssetHandlerPtr<T> m_AssetHandler;
};

/// Its two methods are out of line, where the renderer's asset is complete.
class WorldAssetMeshRenderObjLoader final : public WorldAssetObjCache<MeshRenderAsset> {
    bool GetRenderAssetMeshIndex(const std::string& meshName, int32_t& renderIndex) const override;
    WorldInstancePtr CreateObject(Ref<Transform> parent, int32_t renderIndex, bool shadowEnable) const override;
};

class WorldAssetPrefabObjLoader final : public WorldAssetObjCache<SceneTemplate> {
    WorldInstancePtr CreateObject(Ref<Transform> parent, int32_t, bool) const override {
        return Asset ? WorldAssetPrefabObj::Create(*Asset, parent) : nullptr;
    }
};

class WorldAssetAtmosphereObjLoader final : public WorldAssetObjCache<AtmospherePlayerData> {
    WorldInstancePtr CreateObject(Ref<Transform> parent, int32_t, bool) const override {
        return Asset ? WorldAssetAtmosphereObj::Create(Asset, parent) : nullptr;
    }
};

} // namespace orrin
