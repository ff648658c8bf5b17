#pragma once

#include "core/containers/ObjectPool.h"
#include "core/objects/GameObjectBase.h"
#include "world/scenes/GameSceneTransformRoot.h"

namespace orrin {

class EffectPlayer;
class MapAudioGroup;
class MapLandGroup;
class MapSceneObjBase;
class MapSubscene;
class WorldAssetManager;

/// One cell of a layer. Its content is built once; after that it goes from one index of the grid to the next, through
/// the cache of its `WorldAssetManager`. The events `GameSceneActive` and `GameSceneDeactive` carry it as an
/// `EventContext<std::shared_ptr<GameScene>>`.
///
/// Whatever the module puts into a cell it must release before the layer is released. Main thread only.
class GameScene : NonCopyable, public std::enable_shared_from_this<GameScene> {
public:
    /// A cached cell of the manager's scene asset.
    static std::shared_ptr<GameScene> Create(WorldAssetManager& assetManager);

    /// Puts it to use; it is still inactive.
    void Init(int2 index, double3 zero);
    /// Shows it. The controller hears of it before the event `GameSceneActive`; a second call does nothing.
    void Active();
    /// Hides it. The event `GameSceneDeactive` comes before the controller hears of it.
    void Deactive();
    /// Takes it out of use, and hands it back to its manager.
    void Cache();
    /// Follows the world's origin.
    void Update() const;
    /// Builds at most one subscene, and none while the camera moves; clears at most one.
    void LateUpdate();
    void RenderLODChanged();
    /// Throws while objects, transforms or children of the content roots are left, and is not pooled then.
    void Release();

    /// Under the main root `mainType`, grouped by `typeName` unless that is empty. It holds the cell until it is
    /// released.
    std::shared_ptr<GameSceneTransform> CreateTransform(int32_t mainType, std::string_view typeName) {
        return m_TransformRoot.CreateTransform(mainType, typeName);
    }
    /// Whether no transform holds it.
    bool IsEmpty() const { return m_TransformRoot.IsEmpty(); }

    /// A pooled, enabled object of this cell. `T` derives from `MapSceneObjBase`.
    template <class T>
    std::shared_ptr<T> CreateWorldObject() {
        std::shared_ptr<T> object = ObjectPool<T>::Get();
        object->Init(*this);
        return object;
    }
    /// With a `BoundsBox` or a `BoundsSphere`.
    template <class T, class LocalBounds>
    std::shared_ptr<T> CreateWorldObject(const LocalBounds& localBounds) {
        std::shared_ptr<T> object = CreateWorldObject<T>();
        object->SetBounds(localBounds);
        return object;
    }
    NonSequenceSetId AddObjet(std::shared_ptr<MapSceneObjBase> obj) { return m_SceneObjects.Add(std::move(obj)); }
    void RemoveObject(NonSequenceSetId index) { m_SceneObjects.Remove(index); }

    bool IsActive() const { return m_IsActive; }
    int2 Index() const { return m_Index; }
    /// In game space.
    double3 ZeroPoint() const { return m_ZeroPoint; }
    /// Null while it is cached.
    const std::shared_ptr<orrin::EffectPlayer>& EffectPlayer() const { return m_EffectPlayer; }

    /// These throw once it has been released.
    WorldAssetManager& AssetManager() const { return Deref(m_AssetManager.lock()); }
    GameObjectEmpty& Root() const { return Deref(m_Root); }
    GameObjectEmpty& SceneObjectRoot() const { return Deref(m_SceneObjectRoot); }
    GameObjectEmpty& SceneAudioRoot() const { return Deref(m_SceneAudioRoot); }
    GameObjectEmpty& LineRenderRoot() const { return Deref(m_LineRenderRoot); }
    GameObjectEmpty& AdditionalViewRoot() const { return Deref(m_AdditionalViewRoot); }

private:
    static constexpr int32_t k_InitialCapacity = 1000;
    /// Hidden subscenes are kept built while fewer than this are loading, loaded or built.
    static constexpr int32_t SUBSCENE_CACHE_COUNT = 0;

    void BuildRoots(Ref<Transform> layerRoot);
    void BuildContent();
    void HideContent();
    void ReleaseContent();
    void ReleaseRoots();
    void CheckNoObjectsLeft() const;
    void Announce(uint32_t eventId);

    HeapNonSequenceSet<std::shared_ptr<MapSceneObjBase>> m_SceneObjects{k_InitialCapacity};
    std::shared_ptr<MapAudioGroup> m_MapAudioGroup;
    std::shared_ptr<MapLandGroup> m_TerrainLandGroup;
    std::vector<std::shared_ptr<MapLandGroup>> m_LODLandGroup;
    bool m_IsActive = false;
    bool m_IsInUse = false;
    GameSceneTransformRoot m_TransformRoot{*this};
    std::shared_ptr<GameObjectEmpty> m_BindEffectRoot;
    std::vector<std::shared_ptr<MapSubscene>> m_TotalSubscene;
    std::shared_ptr<GameObjectEmpty> m_Root;
    std::shared_ptr<GameObjectEmpty> m_SceneObjectRoot;
    std::shared_ptr<GameObjectEmpty> m_SceneAudioRoot;
    std::shared_ptr<GameObjectEmpty> m_LineRenderRoot;
    std::shared_ptr<GameObjectEmpty> m_AdditionalViewRoot;
    std::weak_ptr<WorldAssetManager> m_AssetManager;
    double3 m_ZeroPoint{};
    int2 m_Index{};
    std::shared_ptr<orrin::EffectPlayer> m_EffectPlayer;
};

} // namespace orrin
