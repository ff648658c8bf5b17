#pragma once

#include "engine/scene/Ref.h"
#include "world/objects/MapSceneObjBase.h"
#include "world/streaming/IWorldAssetMapObject.h"

namespace orrin::engine {
class Transform;
}

namespace orrin {

struct MapObjectData;
class WorldAssetManager;

/// One placed object of a scene. While it is visible it has an instance of its asset, or waits for one.
class MapAssetObject final : public MapSceneObjBase, public IWorldAssetMapObject {
public:
    /// Throws for an `assetIndex` that leads nowhere.
    static std::shared_ptr<MapAssetObject> Create(std::shared_ptr<const MapObjectData> objData, GameScene& scene);

    /// Every custom mesh renderer on and below `t` draws with the scene's variant of its material, or its own again.
    static void SetupMaterialProperty(Ref<Transform> t, int32_t materialPropertyIndex, WorldAssetManager& assetManager);
    static void ResetMaterialProperty(Ref<Transform> t);

    int32_t renderIndex() const override;
    bool ShadowEnable() const override;
    GameScene& OwnerScene() const override { return Scene(); }
    void InitWorldAssetObjInstance(WorldAssetObjectInstance& instance) override;
    void UninitWorldAssetObjInstance(WorldAssetObjectInstance& instance) override;

private:
    void OnVisible() override;
    void OnInvisible() override;
    void OnRelease() override;

    const MapObjectData& data() const { return Deref(m_ObjectData); }

    NonSequenceSetId m_CacheId;
    std::shared_ptr<const MapObjectData> m_ObjectData;
};

} // namespace orrin
