#pragma once

#include <functional>
#include <unordered_map>

#include "core/app/SingletonObj.h"
#include "world/GameWorldLayer.h"
#include "world/IGameWorldController.h"

namespace orrin {

class FrustumCulling;

/// Owns the world's named layers, of which one is shown, and runs the world's services in their order.
///
///     GameSceneTransformRoot::Init({"Buildings", "Troops"});
///     GameWorldManager::Instance().SwitchWorldLayer("Map", buildInfo, controller); // `WorldReadly` follows
///
/// There are three spaces. Game space is the map's own, in doubles. Scene space is relative to a cell's zero point.
/// World space is the engine's, and its origin follows the camera: keep nothing in it from one frame to the next.
/// Without a current layer all three are the same. An empty layer name throws, but for a switch. Main thread only.
class GameWorldManager : public SingletonObj<GameWorldManager> {
public:
    /// The one registry of the process.
    static orrin::FrustumCulling& FrustumCulling();

    /// In the game stage's update: preset callbacks, decorations, the culling job and the current layer's window.
    void Update();
    /// Last in the game stage's late update: ambience, lighting, culling results, subscenes, then `WorldReadly`.
    void LateUpdate();

    /// The layer that was current is released, unless it is cached. With an empty name none is current. It drops the
    /// callback of a preset, and puts `RenderLOD` back to 0.
    void SwitchWorldLayer(std::string name, const GameWorldBuildInfo& buildInfo,
                          std::shared_ptr<IGameWorldController> worldController);
    /// Loads a layer without showing it. The callback runs once, in the first update after the load.
    void PresetBuildInfo(const std::string& name, const GameWorldBuildInfo& buildInfo, std::function<void()> Callback);
    /// Whether the layer keeps its assets and cells when another is switched to. False releases a hidden one.
    void SetCacheEnable(const std::string& name, bool cacheEnable);
    bool GetCacheEnable(const std::string& name) { return m_TotalLayer[GetOrCreateEntry(name)].CacheEnable; }

    /// Land groups of a lower level than this are hidden.
    int32_t RenderLOD() const { return m_RenderLOD; }
    /// Tells the current layer's cells when it changes.
    void SetRenderLOD(int32_t lod);

    /// Either may be null.
    std::shared_ptr<IGameWorldController> WorldController() const { return m_WorldController; }
    /// Null without a current layer.
    std::shared_ptr<GameWorldLayer> CurrentLayer() const;
    /// Whether every layer that exists has loaded.
    bool AssetLoadDone() const;
    /// The current layer's `HeightRange`.
    float2 SceneHeightRange() const;
    /// The named object under the world's root, made on first request.
    Ref<Transform> GetRoot(const std::string& name);

    /// These are the current layer's; without one they answer null, the empty text or zeros.
    std::shared_ptr<GameScene> GetOrCreateScene(int2 index) const;
    const GameWorldLayer::SceneMap* GetMaybeActiveScenes() const;
    std::string GetSceneAssetName(int2 index) const;
    double3 GetSceneZeroPoint(int2 index) const { return space().GetSceneZeroPoint(index); }
    int2 GetSceneIndex(double3 positionGS) const;

    double3 TransformWorldToGameSpace(float3 worldPos) const { return space().TransformWorldToGameSpace(worldPos); }
    float3 TransformGameSpaceToWorld(double3 positionGS) const { return space().TransformGameSpaceToWorld(positionGS); }
    float3 TransformWorldToScene(float3 worldPos, int2 sceneIndex) const {
        return space().TransformWorldToScene(worldPos, sceneIndex);
    }
    float3 TransformSceneToWorld(float3 scenePos, int2 sceneIndex) const {
        return space().TransformSceneToWorld(scenePos, sceneIndex);
    }
    double3 TransformSceneToGameSpace(float3 scenePos, int2 sceneIndex) const {
        return space().TransformSceneToGameSpace(scenePos, sceneIndex);
    }
    float3 TransformGameSpaceToScene(double3 positionGS, int2 sceneIndex) const {
        return space().TransformGameSpaceToScene(positionGS, sceneIndex);
    }

    /// How many assets of a scene that nothing shows any more may wait before the oldest is unloaded.
    static inline int32_t MaxWaitUnloadAssetCount = 0;

private:
    struct WorldLayerCacheInfo {
        std::string name;
        bool CacheEnable = false;
        Ref<Transform> RootTransform;
        std::shared_ptr<GameWorldLayer> WorldLayer{};
        std::function<void()> AssetPreLoadCallBack{};
        /// Tells whether a callback has preset its own layer again.
        uint32_t presetCount = 0;
    };

    void OnCreate() override;
    void OnRelease() override;

    /// Entries go by index, since a callback may add one and move the list.
    size_t GetOrCreateEntry(const std::string& name);
    void ReleaseLayer(size_t entry);
    void LeaveLayersOtherThan(const std::string& name);
    void RunPresetCallbacks();
    void AnnounceWhenReady();
    WorldSpace space() const;

    std::vector<WorldLayerCacheInfo> m_TotalLayer;
    std::string m_CurrentLayerName;
    bool m_WorldReadly = false;
    Ref<Transform> m_WorldRoot;
    std::unordered_map<std::string, Ref<Transform>> m_RootDic;
    std::shared_ptr<IGameWorldController> m_WorldController;
    int32_t m_RenderLOD = 0;
};

} // namespace orrin
