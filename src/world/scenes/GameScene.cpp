/*
 * Builds one cell of the grid and carries it between cached, active and released. Create sets up
 * the roots and the content while the main root is switched off, Init gives the cell its index and
 * zero point, and Active shows it. Deactive and Cache lead back, and Release takes apart what
 * Create built. Controller calls and events run in the middle of these steps and may call back
 * into the cell, so m_IsActive and m_IsInUse are changed before such calls or read again after
 * them.
 */
#include "world/scenes/GameScene.h"

#include "core/containers/PooledOwners.h"
#include "core/events/EventManager.h"
#include "core/events/StaticEventID.h"
#include "core/objects/GameObjectPool.h"
#include "fx/effects/EffectPlayer.h"
#include "world/GameWorldManager.h"
#include "world/Teardown.h"
#include "world/ambience/MapAudioGroup.h"
#include "world/camera/CameraManager.h"
#include "world/objects/MapLandGroup.h"
#include "world/objects/MapSubscene.h"
#include "world/streaming/WorldAssetManager.h"

namespace orrin {
namespace {

// The main root bears this name from Create until Init, and again once Cache has run.
constexpr std::string_view k_CachedName = "CachedScene";

void CheckChildless(const GameObjectEmpty& root, std::string_view what) {
    if (const int count = root.transform->childCount(); count > 0) {
        throw InvalidOperationError(fmt::format("{}尚未完全释放！！{}.childCount={}", what, root.name(), count));
    }
}

} // namespace

std::shared_ptr<GameScene> GameScene::Create(WorldAssetManager& assetManager) {
    std::shared_ptr<GameScene> scene = ObjectPool<GameScene>::Get();
    scene->m_AssetManager = assetManager.weak_from_this();
    scene->BuildRoots(assetManager.WorldLayer().RootTransform());
    // The cell's roots already hang under the layer here, so a failed build is taken apart before
    // the exception goes on.
    try {
        scene->BuildContent();
    } catch (...) {
        scene->Release();
        throw;
    }
    return scene;
}

// The main root comes first, since m_TransformRoot.Init reads it through Root(). It is switched
// off before anything hangs under it, so content can be built without showing.
void GameScene::BuildRoots(Ref<Transform> layerRoot) {
    m_Root = GameObjectPool::GetEmpty(layerRoot, k_CachedName);
    m_Root->gameObject->SetActive(false);
    const Ref<Transform> root = m_Root->transform;
    m_BindEffectRoot = GameObjectPool::GetEmpty(root, "BindEffectRoot");
    m_TransformRoot.Init();
    m_SceneObjectRoot = GameObjectPool::GetEmpty(root, "SceneObjectRoot");
    m_SceneAudioRoot = GameObjectPool::GetEmpty(root, "SceneAudioRoot");
    m_LineRenderRoot = GameObjectPool::GetEmpty(root, "LineRenderRoot");
    m_AdditionalViewRoot = GameObjectPool::GetEmpty(root, "AdditionalViewRoot");
}

void GameScene::BuildContent() {
    const AssetRef<SceneSerializeData> data = AssetManager().SceneData();
    // Without scene data the cell is still usable: it has its roots, but no land groups or
    // subscenes.
    if (!data) {
        return;
    }
    m_TerrainLandGroup = MapLandGroup::Create(*this, ShareRecord(*data, data->terrain), false);
    m_TerrainLandGroup->SetActive(true);
    for (const MapLandGroupData& group : data->lodLandData) {
        if (!group.lodLandDatas.empty()) {
            m_LODLandGroup.push_back(MapLandGroup::Create(*this, ShareRecord(*data, group), true));
        }
    }
    // They stay disabled until the cell is active: a culling record keeps the index that it was registered with.
    for (const SubSceneSimpleInfo& info : data->TotalSubscene) {
        m_TotalSubscene.push_back(MapSubscene::Create(*this, info));
    }
}

void GameScene::Init(int2 index, double3 zero) {
    m_Index = index;
    m_ZeroPoint = zero;
    m_IsInUse = true;
    fmt::memory_buffer name;
    // Index (3, -2) gives "Scene_3_-2".
    fmt::format_to(std::back_inserter(name), "Scene_{0}_{1}", index.x, index.y);
    Root().SetName({name.data(), name.size()});
    m_EffectPlayer =
        orrin::EffectPlayer::Create(EffectPlayerPointInfo::Create(m_Root->transform), m_BindEffectRoot->transform);
}

void GameScene::Cache() {
    if (!m_IsInUse) {
        return;
    }
    m_Root->SetName(k_CachedName);
    // From here on EffectPlayer() is null, also for the listeners that Deactive calls below.
    ReleaseAndClear(m_EffectPlayer);
    Teardown teardown;
    // m_IsInUse is still true while Deactive runs. A nested Cache therefore gets past the guard
    // above, returns at once from its own Deactive, clears the flag and hands the cell back. The
    // exchange below then yields false, and the cell is not handed back twice.
    teardown.Try([this] { Deactive(); });
    // A listener that has switched the layer has cached this cell already.
    if (std::exchange(m_IsInUse, false)) {
        AssetManager().CacheScene(shared_from_this());
    }
    teardown.Finish();
}

void GameScene::Active() {
    if (m_IsActive) {
        return;
    }
    // Set before anything is called, so that a nested Active returns at once and a nested Deactive
    // takes effect.
    m_IsActive = true;
    Root().gameObject->SetActive(true);
    ForEachHeld(m_TotalSubscene, [](MapSubscene& subscene) { subscene.SetEnable(true); });
    ForEachHeld(m_LODLandGroup, [](MapLandGroup& group) { group.SetActive(true); });
    if (const AssetRef<SceneAudioData>& audioData = AssetManager().AudioData()) {
        m_MapAudioGroup = MapAudioGroup::Create(*this, audioData);
    }
    if (const auto controller = GameWorldManager::Instance().WorldController()) {
        controller->OnSceneActive(*this);
    }
    // The controller may have deactivated the cell just now. Announcing it then would put
    // GameSceneActive after its GameSceneDeactive.
    if (m_IsActive) {
        Announce(StaticEventID::GameSceneActive);
    }
}

void GameScene::Deactive() {
    if (!std::exchange(m_IsActive, false)) {
        return;
    }
    // Taken first, since a listener may switch to a layer whose controller does not know this cell.
    const auto controller = GameWorldManager::Instance().WorldController();
    Announce(StaticEventID::GameSceneDeactive);
    Teardown teardown;
    if (controller) {
        teardown.Try([&] { controller->OnSceneInactive(*this); });
    }
    // A listener or the controller may have released the cell by now. Their Release gets through
    // Deactive, because m_IsActive is already false, and clears m_Root, which leaves nothing to
    // hide.
    if (m_Root) {
        HideContent();
    }
    teardown.Finish();
}

void GameScene::HideContent() {
    m_Root->gameObject->SetActive(false);
    ForEachHeld(m_LODLandGroup, [](MapLandGroup& group) { group.SetActive(false); });
    // The cell may come back under another index, so its subscenes must not stay registered for
    // culling under the old one.
    ForEachHeld(m_TotalSubscene, [](MapSubscene& subscene) { subscene.SetEnable(false); });
    ReleaseAndClear(m_MapAudioGroup);
}

void GameScene::Announce(uint32_t eventId) {
    EventManager::Instance().Dispatch(eventId, EventContext<std::shared_ptr<GameScene>>::Create(shared_from_this()));
}

void GameScene::Update() const {
    Root().transform->SetLocalPosition(AssetManager().WorldLayer().TransformGameSpaceToWorld(m_ZeroPoint));
}

void GameScene::LateUpdate() {
    if (!m_IsActive) {
        return;
    }
    using State = MapSubscene::InitState;
    int32_t startedCount = 0;
    std::shared_ptr<MapSubscene> newestShown;
    std::shared_ptr<MapSubscene> oldestHidden;
    // One pass picks both candidates. Of visible, loaded subscenes with the orders 4, 9 and 7 it
    // takes 9 to build; of hidden, built ones with 5 and 2 it takes 2 to clear. On a tie the later
    // one in the list wins. Subscenes in other states are never picked, though they count as
    // started unless their state is None.
    for (const std::shared_ptr<MapSubscene>& subscene : m_TotalSubscene) {
        const uint32_t order = subscene->VisibleStateOrder();
        startedCount += subscene->State() != State::None ? 1 : 0;
        if (subscene->IsVisible() && subscene->State() == State::AssetLoaded) {
            newestShown = !newestShown || order >= newestShown->VisibleStateOrder() ? subscene : newestShown;
        } else if (!subscene->IsVisible() && subscene->State() == State::LandGroupInited) {
            oldestHidden = !oldestHidden || order <= oldestHidden->VisibleStateOrder() ? subscene : oldestHidden;
        }
    }
    if (newestShown && !CameraManager::Instance().CameraIsMoving) {
        newestShown->CreateLandGroup();
    }
    // With SUBSCENE_CACHE_COUNT at 0 the second test holds for any count, so a hidden, built
    // subscene is cleared even while the camera moves. With 3, two started subscenes would both be
    // kept.
    if (oldestHidden && startedCount >= SUBSCENE_CACHE_COUNT) {
        oldestHidden->ClearLandGroup();
    }
}

// The terrain group is left out, as its level is asked only when the cell is built.
void GameScene::RenderLODChanged() {
    ForEachHeld(m_LODLandGroup, [](MapLandGroup& group) { group.RefreshActive(); });
    ForEachHeld(m_TotalSubscene, [](MapSubscene& subscene) { subscene.OnRenderLODChanged(); });
}

// The content goes before the object count and the child checks, so that nothing it owns is taken
// for a leftover. The transform roots hang under the main root and go before it. When a check
// throws, the main root and the manager are still set.
void GameScene::Release() {
    Deactive();
    m_IsInUse = false;
    ReleaseContent();
    CheckNoObjectsLeft();
    m_TransformRoot.Clear();
    ReleaseRoots();
    m_AssetManager.reset();
    ObjectPool<GameScene>::Recycle(*this);
}

void GameScene::ReleaseContent() {
    ReleaseAll(m_TotalSubscene);
    ReleaseAndClear(m_MapAudioGroup);
    ReleaseAndClear(m_TerrainLandGroup);
    ReleaseAll(m_LODLandGroup);
}

void GameScene::CheckNoObjectsLeft() const {
    if (m_SceneObjects.Count() == 0) {
        return;
    }
    // Each leftover is logged before the throw, since the exception carries only their count.
    for (const auto& [id, object] : m_SceneObjects) {
        const MapSceneObjBase& left = *object;
        LOG::ERROR(fmt::format("Scene Object未释放：[{}, {}]", id.ToString(), TypeName(typeid(left))));
    }
    throw InvalidOperationError(
        fmt::format("场景对象尚未完全释放！！m_SceneObjects.Count={0}", m_SceneObjects.Count()));
}

void GameScene::ReleaseRoots() {
    // All four checks come before the first release, so a throw here leaves these roots in place.
    CheckChildless(SceneObjectRoot(), "场景对象");
    CheckChildless(SceneAudioRoot(), "场景音频");
    CheckChildless(LineRenderRoot(), "LineRender");
    CheckChildless(AdditionalViewRoot(), "AdditionalView");
    ReleaseAndClear(m_SceneObjectRoot);
    ReleaseAndClear(m_SceneAudioRoot);
    ReleaseAndClear(m_LineRenderRoot);
    ReleaseAndClear(m_AdditionalViewRoot);
    // Init gave the player the transforms of both the main root and m_BindEffectRoot, so it goes
    // before them. It is still set when the cell is released without having been cached.
    ReleaseAndClear(m_EffectPlayer);
    ReleaseAndClear(m_BindEffectRoot);
    ReleaseAndClear(m_Root);
}

} // namespace orrin
