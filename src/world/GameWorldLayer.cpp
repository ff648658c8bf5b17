/*
 * Streams the cells of one map around the camera. LoadAsset creates a manager for each scene asset
 * and polls them with a timer; once all are loaded, the lightmaps and spare cells are prepared and
 * an active layer is shown. From then on Update moves the window, builds the cells that enter it,
 * and hides or caches the rest. Cells call out to other code, which may switch or release the
 * layer in mid-step, so methods hold a reference to the layer, walk copies and check the state
 * again.
 */
#include "world/GameWorldLayer.h"

#include "core/timers/TimerManager.h"
#include "core/util/OrrinExtCamera.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "world/GameWorldManager.h"
#include "world/Teardown.h"
#include "world/culling/FrustumCulling.h"
#include "world/scenes/GameScene.h"
#include "world/streaming/WorldAssetManager.h"

namespace orrin {
namespace {

constexpr int32_t k_TickUntilDisposed = -1;

} // namespace

GameWorldLayer::GameWorldLayer(GameWorldBuildInfo buildInfo, GameWorldManager& world, Ref<Transform> rootTransform)
    : WorldSpace(buildInfo.singleSceneSize),
      m_World(world),
      m_BuildInfo(std::move(buildInfo)),
      m_RootTransform(rootTransform) {
    // Matches m_Active, which starts false; SetActive acts only on a change, so the two have to
    // agree from the start.
    m_RootTransform->sceneObject()->SetActive(false);
}

GameWorldLayer::~GameWorldLayer() {
    // The timer's callback holds a bare pointer to this layer and must not outlive it.
    m_CheckAssetLoadTimer.Dispose();
}

template <class Action>
void GameWorldLayer::ForEachScene(Action action) {
    // The walk takes the buffer out of the member, so a walk started by an action gets a vector of
    // its own. The copied pointers also keep each cell alive while the action runs, even if it
    // leaves the map.
    std::vector<std::shared_ptr<GameScene>> scenes = std::exchange(m_WalkScratch, {});
    for (const auto& [index, scene] : m_MaybeActiveScene) {
        scenes.push_back(scene);
    }
    for (const std::shared_ptr<GameScene>& scene : scenes) {
        if (IsBuilt(*scene)) {
            action(scene);
        }
    }
    scenes.clear();
    m_WalkScratch = std::move(scenes);
}

bool GameWorldLayer::IsBuilt(const GameScene& scene) const {
    const auto found = m_MaybeActiveScene.find(scene.Index());
    // Compares the pointer and not just the index, because the cell may have been cached and
    // another scene built in its place.
    return found != m_MaybeActiveScene.end() && found->second.get() == &scene;
}

void GameWorldLayer::LoadAsset() {
    m_AssetLoadDone = false;
    if (m_AssetManagerArray.empty()) {
        for (const std::string& sceneName : m_BuildInfo.sceneAssetName) {
            m_AssetManagerArray.push_back(WorldAssetManager::Create(sceneName, m_BuildInfo.audioAssetName, *this));
        }
    }
    // A second call while loading replaces the timer, so there is one poll at a time.
    m_CheckAssetLoadTimer.Dispose();
    m_CheckAssetLoadTimer = TimerManager::Instance().AddTimer(
        0, k_TickUntilDisposed, [this](const TimerHandle&) { shared_from_this()->CheckAssetLoadDone(); });
}

void GameWorldLayer::CheckAssetLoadDone() {
    if (!std::ranges::all_of(m_AssetManagerArray, &WorldAssetManager::AssetLoadDone)) {
        return;
    }
    // Done once per load: calling LoadAsset again on a loaded layer gets here too, but must not
    // build the spare cells a second time. Release clears the flag.
    if (!std::exchange(m_IsPrepared, true)) {
        PrepareLoadedScenes();
    }
    // Set before RefreshActive, which shows the layer only when this flag is true.
    m_AssetLoadDone = true;
    m_CheckAssetLoadTimer.Dispose();
    RefreshActive();
}

void GameWorldLayer::PrepareLoadedScenes() {
    int32_t lightmapCount = 0;
    m_HeightRange = {};
    for (const auto& manager : m_AssetManagerArray) {
        lightmapCount += manager->LightMapCount();
        if (const AssetRef<SceneSerializeData>& data = manager->SceneData()) {
            // Starts from 0 to 0, so assets spanning 5 to 20 and 8 to 30 give 0 to 30.
            m_HeightRange = {Min(m_HeightRange.x, data->boundsMin.y), Max(m_HeightRange.y, data->boundsMax.y)};
        }
    }
    // Sized for all managers before any of them fills its part: 3 and 2 lightmaps make 5 entries.
    m_LightmapDatas.assign(lightmapCount, {});
    int32_t offset = 0;
    for (const auto& manager : m_AssetManagerArray) {
        manager->CollectLightMap(m_LightmapDatas, offset);
    }
    // A copy, so the walk and its managers stay valid even if Release empties the member
    // meanwhile.
    for (const auto& manager : std::vector(m_AssetManagerArray)) {
        manager->BuildSpace(m_BuildInfo.cacheSceneCount);
    }
}

void GameWorldLayer::SetActive(bool active) {
    if (std::exchange(m_Active, active) != active) {
        // Showing or hiding may make the manager drop its pointer to this layer; this one keeps it
        // alive until the method returns.
        const auto self = shared_from_this();
        m_RootTransform->sceneObject()->SetActive(active);
        RefreshActive();
    }
}

void GameWorldLayer::RefreshActive() {
    // Both SetActive and the end of loading come here, so the layer appears whichever of the two
    // happens last.
    if (!m_Active) {
        Hide();
    } else if (m_AssetLoadDone) {
        Show();
    }
}

void GameWorldLayer::Show() {
    Lightmaps::Set(m_LightmapDatas);
    // No window has these corners, so the pass builds its cells whatever it finds.
    m_CurIndexMin = int2(INT32_MAX);
    m_CurIndexMax = int2(INT32_MIN);
    Update();
    for (size_t i = 0; i < m_AssetManagerArray.size(); ++i) {
        const auto controller = m_World.WorldController();
        const bool isWanted = controller && controller->NeedLoadNavgation(m_BuildInfo.sceneAssetName[i]);
        // The controller may have switched away, and then this layer is hidden or released.
        if (!m_Active) {
            return;
        }
        m_AssetManagerArray[i]->SetNavgationEnable(isWanted);
    }
}

void GameWorldLayer::Hide() {
    for (const auto& manager : m_AssetManagerArray) {
        manager->SetNavgationEnable(false);
        manager->ClearUnloadList();
    }
    // Whoever hears of one cell going may ask for another.
    while (!m_MaybeActiveScene.empty()) {
        ForEachScene([this](const auto& scene) {
            // CacheScene takes the cell out of the map before it passes a failure on, so a cell
            // that fails is logged and the loop still comes to an end.
            try {
                CacheScene(scene);
            } catch (const std::exception& exception) {
                LOG::EXCEPTION(exception, "World Release");
            }
        });
    }
}

void GameWorldLayer::Release() {
    const auto self = shared_from_this();
    SetActive(false);
    // It may have been inactive already: with cells that were asked for, or in the middle of caching them.
    Hide();
    m_CheckAssetLoadTimer.Dispose();
    m_AssetLoadDone = false;
    m_IsPrepared = false;
    Teardown teardown;
    // The member is emptied first, so the layer no longer refers to managers that are being
    // released, and a later LoadAsset creates new ones.
    for (const auto& manager : std::exchange(m_AssetManagerArray, {})) {
        teardown.Try([&] { manager->Release(); });
    }
    teardown.Finish();
}

void GameWorldLayer::Update() {
    if (m_AssetLoadDone && m_Active) {
        const auto self = shared_from_this();
        // Comes first because it sets the origin that the cells follow in their own Update.
        CullWorld();
        for (const auto& [index, scene] : m_MaybeActiveScene) {
            scene->Update();
        }
    }
}

void GameWorldLayer::LateUpdate() {
    // The temporary pointer lives until the whole statement ends, so the layer outlasts the walk
    // even if a cell causes its release.
    shared_from_this()->ForEachScene([](const auto& scene) { scene->LateUpdate(); });
}

void GameWorldLayer::OnRenderLODChanged() {
    shared_from_this()->ForEachScene([](const auto& scene) { scene->RenderLODChanged(); });
}

std::shared_ptr<GameScene> GameWorldLayer::GetOrCreateScene(int2 index) {
    if (!m_AssetLoadDone) {
        return nullptr;
    }
    if (const auto found = m_MaybeActiveScene.find(index); found != m_MaybeActiveScene.end()) {
        return found->second;
    }
    // Managers were created in the order of sceneAssetName, so the layout's index serves for both.
    std::shared_ptr<GameScene> scene = At(m_AssetManagerArray, AssetIndexOf(index))->GetOrCreateScene();
    scene->Init(index, GetSceneZeroPoint(index));
    // Entered only after Init, so a cell whose Init throws does not become part of the layer.
    m_MaybeActiveScene.emplace(index, scene);
    return scene;
}

void GameWorldLayer::CullWorld() {
    MoveWindow();
    ForEachScene([this](const auto& scene) {
        if (IsInWindow(*scene)) {
            IsInView(*scene) ? scene->Active() : scene->Deactive();
        }
    });
    ForEachScene([this](const auto& scene) {
        if (!IsInWindow(*scene)) {
            IsHeld(*scene) ? scene->Deactive() : CacheScene(scene);
        }
    });
    // A layer that was hidden during the passes must not overwrite the shared culling parameters.
    // The offset is the negated corner: a zero point of (300, 0, 200) gives (-300, 0, -200).
    if (m_Active) {
        m_WorldOffset = double3(0) - GetSceneZeroPoint(m_CurIndexMin);
        GameWorldManager::FrustumCulling().SetupWorldParam(m_WorldOffset, m_SceneSize);
    }
}

void GameWorldLayer::MoveWindow() {
    const Rect footprint = OrrinExtUtil::GetViewRect(GameWorldManager::FrustumCulling().BindCamera(), 0);
    const double3 upper = TransformWorldToGameSpace(FromXZ(footprint.max()));
    // A grid without cells gives -1, which lies below the lowest min of 0, so the loops build
    // nothing.
    const int2 lastCell = Max(m_BuildInfo.TotalSceneCount, int2(0)) - 1;
    const int2 min = Max(int2(0), GetSceneIndex(TransformWorldToGameSpace(FromXZ(footprint.min()))));
    // Rounds up and so takes in one cell more: with cells 100 wide, an upper x of 250 gives index
    // 3.
    const int2 max = Min(lastCell, int2(CeilToInt(upper.x / m_SceneSize.x), CeilToInt(upper.z / m_SceneSize.y)));
    if (min == m_CurIndexMin && max == m_CurIndexMax) {
        return;
    }
    m_CurIndexMin = min;
    m_CurIndexMax = max;
    for (int32_t x = min.x; x <= max.x; ++x) {
        for (int32_t y = min.y; y <= max.y; ++y) {
            GetOrCreateScene({x, y});
        }
    }
}

bool GameWorldLayer::IsInWindow(const GameScene& scene) const {
    const int2 index = scene.Index();
    return index.x >= m_CurIndexMin.x && index.y >= m_CurIndexMin.y && index.x <= m_CurIndexMax.x &&
           index.y <= m_CurIndexMax.y;
}

bool GameWorldLayer::IsInView(const GameScene& scene) const {
    const FrustumCulling& culling = GameWorldManager::FrustumCulling();
    BoundsBox ground;
    ground.m_Extents = FromXZ(m_SceneSize / 2.0f);
    // The zero point is the cell's lower corner, so half the size leads to the middle: 300 with a
    // size of 100 gives 350.
    ground.m_Center = TransformGameSpaceToWorld(scene.ZeroPoint()) + ground.m_Extents;
    return ground.Intersects(culling.CullingSphere()) && FrustumCullUtil::Intersects(culling.CulingPlanes(), ground);
}

bool GameWorldLayer::IsHeld(GameScene& scene) const {
    const auto controller = m_World.WorldController();
    // Asked for cells outside the window. A held cell stays built but inactive, and is asked about
    // again on each pass until it can be cached.
    return !scene.IsEmpty() || (controller && controller->SceneIsUsing(scene));
}

void GameWorldLayer::CacheScene(const std::shared_ptr<GameScene>& scene) {
    Teardown teardown;
    teardown.Try([&] { scene->Cache(); });
    // Runs even when Cache has failed. Cache may also have led to a new scene at this index, and
    // that one has to stay.
    if (IsBuilt(*scene)) {
        m_MaybeActiveScene.erase(scene->Index());
    }
    teardown.Finish();
}

} // namespace orrin
