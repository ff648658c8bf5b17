#pragma once

#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/timers/TimerHandle.h"
#include "engine/scene/Ref.h"
#include "world/GameWorldBuildInfo.h"
#include "world/WorldSpace.h"

namespace orrin::engine {
struct Lightmap;
class Transform;
} // namespace orrin::engine

namespace orrin {

class GameScene;
class GameWorldManager;
class WorldAssetManager;

/// One map. It builds the cells in a window around what the camera sees of the ground, shows those that are in view,
/// caches those that leave, and keeps the world's origin at the window's lower corner. Held as a `std::shared_ptr`, and
/// released before it is dropped. Main thread only.
class GameWorldLayer : public WorldSpace, NonCopyable, public std::enable_shared_from_this<GameWorldLayer> {
public:
    using SceneEntry = std::pair<int2, std::shared_ptr<GameScene>>;
    /// In the order they were built.
    using SceneMap = tsl::ordered_map<int2, std::shared_ptr<GameScene>, std::hash<int2>, std::equal_to<>,
                                      std::allocator<SceneEntry>, std::vector<SceneEntry>>;

    GameWorldLayer(GameWorldBuildInfo buildInfo, GameWorldManager& world, Ref<Transform> rootTransform);
    ~GameWorldLayer();

    /// On a loaded layer it loads nothing, and `AssetLoadDone` is false until the next tick of the timers.
    void LoadAsset();
    /// An inactive layer caches every cell, also those that are held.
    void SetActive(bool active);
    /// While it is loaded and active: the window pass, then every built cell follows the origin.
    void Update();
    /// Every built cell's, whether or not the layer is active.
    void LateUpdate();
    void OnRenderLODChanged();
    /// Throws, once all else is released, when the module has left something in a cell.
    void Release();

    /// Null until it has loaded; throws for an index outside the grid. Outside the window the cell is cached by the
    /// next update, unless something holds it by then.
    std::shared_ptr<GameScene> GetOrCreateScene(int2 index);
    const std::string& GetSceneAssetName(int2 index) const { return m_BuildInfo.sceneAssetName[AssetIndexOf(index)]; }
    /// Every built cell, active or not.
    const SceneMap& GetMaybeActiveScenes() const { return m_MaybeActiveScene; }

    /// The lowest and the highest height of its scene assets; it always takes in 0.
    float2 HeightRange() const { return m_HeightRange; }
    bool AssetLoadDone() const { return m_AssetLoadDone; }
    Ref<Transform> RootTransform() const { return m_RootTransform; }
    const GameWorldBuildInfo& BuildInfo() const { return m_BuildInfo; }

private:
    int32_t AssetIndexOf(int2 index) const { return m_BuildInfo.sceneLayout[index.x][index.y]; }

    void CheckAssetLoadDone();
    void PrepareLoadedScenes();
    void RefreshActive();
    void Show();
    void Hide();

    void CullWorld();
    void MoveWindow();
    bool IsInWindow(const GameScene& scene) const;
    bool IsInView(const GameScene& scene) const;
    bool IsHeld(GameScene& scene) const;
    void CacheScene(const std::shared_ptr<GameScene>& scene);

    bool IsBuilt(const GameScene& scene) const;
    /// The action may do anything to the layer; cells that have left meanwhile are passed over.
    template <class Action>
    void ForEachScene(Action action);

    SceneMap m_MaybeActiveScene;
    std::vector<std::shared_ptr<GameScene>> m_WalkScratch;
    bool m_Active = false;
    TimerHandle m_CheckAssetLoadTimer;
    std::vector<Lightmap> m_LightmapDatas;
    /// By `sceneAssetName`; empty before the first load and after the release.
    std::vector<std::shared_ptr<WorldAssetManager>> m_AssetManagerArray;
    /// Both corners belong to the window.
    int2 m_CurIndexMin{};
    int2 m_CurIndexMax{};
    GameWorldManager& m_World;
    GameWorldBuildInfo m_BuildInfo;
    float2 m_HeightRange{};
    bool m_AssetLoadDone = false;
    bool m_IsPrepared = false;
    Ref<Transform> m_RootTransform;
};

} // namespace orrin
