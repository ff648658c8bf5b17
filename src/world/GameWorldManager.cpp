/*
 * Owns the map layers by name and decides which one is current. SwitchWorldLayer leaves the old
 * layer, puts the new controller in place and activates the new layer, while PresetBuildInfo can
 * load a layer ahead of time. Each frame updates the current layer between two steps of the shared
 * culling, and announces once per switch that the world is ready. Entries stay in m_TotalLayer
 * after their layer is released, so an index remains valid while callbacks add more.
 */
#include "world/GameWorldManager.h"

#include "core/app/Core.h"
#include "core/assets/AssetManager.h"
#include "core/events/EventManager.h"
#include "core/events/StaticEventID.h"
#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"
#include "render/lighting/MapLightingManager.h"
#include "world/Teardown.h"
#include "world/ambience/WorldAudioManager.h"
#include "world/camera/CameraManager.h"
#include "world/culling/FrustumCulling.h"
#include "world/decorations/WorldDecorationManager.h"
#include "world/streaming/WorldAssetObjLoader.h"

namespace orrin {

FrustumCulling& GameWorldManager::FrustumCulling() {
    // Inside this class the plain name means this function, so the type needs its namespace.
    static Immortal<orrin::FrustumCulling> culling;
    return *culling;
}

void GameWorldManager::OnCreate() {
    m_WorldReadly = false;
    m_RenderLOD = 0;
    m_WorldRoot = Core::GetRoot("World");
    m_WorldRoot->SetLocalPosition({});
    FrustumCulling().Init(CameraManager::Instance().mainCamera);
    WorldAssetObjLoader::Create();
    WorldAudioManager::Instance().Create();
    WorldDecorationManager::Instance().Create();
}

void GameWorldManager::OnRelease() {
    Teardown teardown;
    // Goes by index and reads the size each time, since releasing a layer may run code that adds
    // an entry.
    for (size_t entry = 0; entry < m_TotalLayer.size(); ++entry) {
        teardown.Try([&] { ReleaseLayer(entry); });
        m_TotalLayer[entry].AssetPreLoadCallBack = nullptr;
        m_TotalLayer[entry].CacheEnable = false;
    }
    WorldAudioManager::Instance().Release();
    WorldDecorationManager::Instance().Release();
    m_RenderLOD = 0;
    FrustumCulling().Clear();
    // Cleared after the layers are gone, so code that runs during their release can still reach
    // the current one.
    m_CurrentLayerName.clear();
    m_WorldReadly = false;
    teardown.Finish();
}

void GameWorldManager::Update() {
    RunPresetCallbacks();
    WorldDecorationManager::Instance().Update();
    // Has to precede the layer's update, which tests its cells against the culling sphere and
    // planes. OnUpdate follows, once the layer has set the new world offset.
    FrustumCulling().RefreshCullingParams();
    if (const auto layer = CurrentLayer()) {
        layer->Update();
    }
    FrustumCulling().OnUpdate();
}

void GameWorldManager::LateUpdate() {
    WorldAudioManager::Instance().LateUpdate();
    MapLightingManager::Instance().LateUpdate();
    WorldDecorationManager::Instance().LateUpdate();
    FrustumCulling().OnLateUpdate();
    if (const auto layer = CurrentLayer()) {
        layer->LateUpdate();
        AnnounceWhenReady();
    }
}

void GameWorldManager::RunPresetCallbacks() {
    for (size_t entry = 0; entry < m_TotalLayer.size(); ++entry) {
        const WorldLayerCacheInfo& info = m_TotalLayer[entry];
        if (!info.AssetPreLoadCallBack || !info.WorldLayer || !info.WorldLayer->AssetLoadDone()) {
            continue;
        }
        // Tells whether the callback has preset the same layer again. If the count goes from 1 to
        // 2 during the call, the entry holds a new callback, which must stay for a later frame.
        // The entry is looked up anew, because an added one may have moved the vector.
        const uint32_t presetCount = info.presetCount;
        CallIfSet(info.AssetPreLoadCallBack);
        if (m_TotalLayer[entry].presetCount == presetCount) {
            m_TotalLayer[entry].AssetPreLoadCallBack = nullptr;
        }
    }
}

void GameWorldManager::AnnounceWhenReady() {
    const auto layer = CurrentLayer();
    if (!m_WorldReadly && layer && layer->AssetLoadDone() &&
        AssetManager::Instance().GetLoadingAssetCount(AssetTypeMask(AssetType::MapScene)) == 0) {
        // Set before the event: a listener that switches worlds resets it, and the new world then
        // gets its own announcement.
        m_WorldReadly = true;
        EventManager::Instance().Dispatch(StaticEventID::WorldReadly);
    }
}

void GameWorldManager::SwitchWorldLayer(std::string name, const GameWorldBuildInfo& buildInfo,
                                        std::shared_ptr<IGameWorldController> worldController) {
    // Comes before the controller is replaced, so the old layer's cells go while the old
    // controller is still in place.
    LeaveLayersOtherThan(name);
    m_WorldReadly = false;
    m_CurrentLayerName = std::move(name);
    // The controller that is replaced may be destroyed with it, and whatever it does then finds the switch done.
    const auto previousController = std::exchange(m_WorldController, std::move(worldController));
    m_RenderLOD = 0;
    if (m_CurrentLayerName.empty()) {
        return;
    }
    // The null callback also replaces one that is still pending from an earlier preset of this
    // name.
    PresetBuildInfo(m_CurrentLayerName, buildInfo, nullptr);
    if (const auto controller = m_WorldController) {
        controller->InitCameraController();
    }
    // Looked up only now, since the controller may have switched layers. LoadAsset has cleared the
    // loaded flag, so a layer activated here normally builds its cells on a later timer tick, with
    // the camera controller already set up.
    if (const auto layer = CurrentLayer()) {
        layer->SetActive(true);
    }
}

void GameWorldManager::LeaveLayersOtherThan(const std::string& name) {
    // Whoever hears of the cells going may switch too, and then that layer has to be left as well.
    std::string left;
    // Ends when leaving a layer did not change the current name. If leaving A makes a listener
    // switch to B, B is left as well; the name is then still B and the loop stops.
    while (!m_CurrentLayerName.empty() && m_CurrentLayerName != name && m_CurrentLayerName != left) {
        left = m_CurrentLayerName;
        const size_t entry = GetOrCreateEntry(left);
        if (!m_TotalLayer[entry].CacheEnable) {
            ReleaseLayer(entry);
        } else if (const auto layer = m_TotalLayer[entry].WorldLayer) {
            layer->SetActive(false);
        }
    }
}

void GameWorldManager::PresetBuildInfo(const std::string& name, const GameWorldBuildInfo& buildInfo,
                                       std::function<void()> Callback) {
    const size_t entry = GetOrCreateEntry(name);
    m_TotalLayer[entry].AssetPreLoadCallBack = std::move(Callback);
    ++m_TotalLayer[entry].presetCount;
    // A layer with equal build info is kept. The arrays match only between copies, so callers
    // should hold on to one build info, as filling in a new one with the same values reloads the
    // layer. It loops because code that runs during the release may preset the name again with
    // other data.
    while (m_TotalLayer[entry].WorldLayer && !m_TotalLayer[entry].WorldLayer->BuildInfo().Equals(buildInfo)) {
        ReleaseLayer(entry);
    }
    // Taken after the loop, since a release may add entries and leave an earlier reference
    // dangling.
    WorldLayerCacheInfo& info = m_TotalLayer[entry];
    if (!info.WorldLayer) {
        info.WorldLayer = std::make_shared<GameWorldLayer>(buildInfo, *this, info.RootTransform);
    }
    info.WorldLayer->LoadAsset();
}

void GameWorldManager::SetCacheEnable(const std::string& name, bool cacheEnable) {
    const size_t entry = GetOrCreateEntry(name);
    const bool wasCached = std::exchange(m_TotalLayer[entry].CacheEnable, cacheEnable);
    // The current layer stays; with caching off, it is released when the world switches away from
    // it.
    if (wasCached && !cacheEnable && name != m_CurrentLayerName) {
        ReleaseLayer(entry);
    }
}

size_t GameWorldManager::GetOrCreateEntry(const std::string& name) {
    if (name.empty()) {
        throw InvalidOperationError("非法操作，layerName为空");
    }
    // An index rather than a reference, as it survives growth of the vector. When nothing is found
    // it equals the size, which is where push_back puts the new entry.
    const size_t entry = std::ranges::find(m_TotalLayer, name, &WorldLayerCacheInfo::name) - m_TotalLayer.begin();
    if (entry == m_TotalLayer.size()) {
        m_TotalLayer.push_back({.name = name, .RootTransform = GetRoot("WorldLayer_" + name)});
    }
    return entry;
}

void GameWorldManager::ReleaseLayer(size_t entry) {
    // It stays in its entry meanwhile: the controller may still convert positions.
    const auto layer = m_TotalLayer[entry].WorldLayer;
    if (!layer) {
        return;
    }
    Teardown teardown;
    teardown.Try([&] { layer->Release(); });
    // Code that ran during the release may have put another layer here, which must stay. Finish
    // comes after this, so a failed release does not leave the old layer in the entry.
    if (m_TotalLayer[entry].WorldLayer == layer) {
        m_TotalLayer[entry].WorldLayer = nullptr;
    }
    teardown.Finish();
}

void GameWorldManager::SetRenderLOD(int32_t lod) {
    const auto layer = CurrentLayer();
    if (std::exchange(m_RenderLOD, lod) != lod && layer) {
        layer->OnRenderLODChanged();
    }
}

std::shared_ptr<GameWorldLayer> GameWorldManager::CurrentLayer() const {
    const auto found = std::ranges::find(m_TotalLayer, m_CurrentLayerName, &WorldLayerCacheInfo::name);
    return found == m_TotalLayer.end() ? nullptr : found->WorldLayer;
}

bool GameWorldManager::AssetLoadDone() const {
    // Takes in preset layers as well as the current one. Entries without a layer count as done, so
    // the result is true when there are none at all.
    return std::ranges::all_of(m_TotalLayer, [](const WorldLayerCacheInfo& info) {
        return !info.WorldLayer || info.WorldLayer->AssetLoadDone();
    });
}

float2 GameWorldManager::SceneHeightRange() const {
    const auto layer = CurrentLayer();
    return layer ? layer->HeightRange() : float2(0);
}

Ref<Transform> GameWorldManager::GetRoot(const std::string& name) {
    // A new name starts out null and gets its object below. Later layers of the same name share
    // that root.
    Ref<Transform>& root = m_RootDic[name];
    if (!root) {
        root = SceneObject::Create(name, m_WorldRoot)->transform();
    }
    return root;
}

std::shared_ptr<GameScene> GameWorldManager::GetOrCreateScene(int2 index) const {
    const auto layer = CurrentLayer();
    return layer ? layer->GetOrCreateScene(index) : nullptr;
}

const GameWorldLayer::SceneMap* GameWorldManager::GetMaybeActiveScenes() const {
    const auto layer = CurrentLayer();
    // Points into the layer without keeping it alive, so it must not be held across a switch or
    // release.
    return layer ? &layer->GetMaybeActiveScenes() : nullptr;
}

std::string GameWorldManager::GetSceneAssetName(int2 index) const {
    const auto layer = CurrentLayer();
    return layer ? layer->GetSceneAssetName(index) : std::string();
}

int2 GameWorldManager::GetSceneIndex(double3 positionGS) const {
    const auto layer = CurrentLayer();
    return layer ? layer->GetSceneIndex(positionGS) : int2(0);
}

WorldSpace GameWorldManager::space() const {
    const auto layer = CurrentLayer();
    // A copy, which does not follow when the layer moves its origin later.
    return layer ? WorldSpace(*layer) : WorldSpace();
}

} // namespace orrin
