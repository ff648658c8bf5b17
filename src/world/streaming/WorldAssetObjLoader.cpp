/*
 * Loads one asset for the world assets registered with it, and creates, parks and hands out its
 * instances. The first registration starts the load, its end calls AssetLoadDone on the registered
 * assets, and removing the last one releases the parked instances and the asset. A world asset
 * first turns its mesh names into cache indexes, then passes an index to GetObject and the same
 * one to RecycleObject. The derived loaders supply the load, the mesh lookup and the creation.
 */
#include "world/streaming/WorldAssetObjLoader.h"

#include "core/app/Core.h"
#include "core/containers/PooledOwners.h"
#include "render/meshes/MeshRenderAsset.h"
#include "world/records/SceneSerializeData.h"
#include "world/streaming/WorldAsset.h"
#include "world/streaming/WorldAssetObjCache.h"

namespace orrin {
namespace {

std::shared_ptr<WorldAssetObjLoader> MakeLoader(MapAssetType type) {
    switch (type) {
        case MapAssetType::MeshRender:
            return std::make_shared<WorldAssetMeshRenderObjLoader>();
        case MapAssetType::Prefab:
            return std::make_shared<WorldAssetPrefabObjLoader>();
        case MapAssetType::Atmosphere:
            return std::make_shared<WorldAssetAtmosphereObjLoader>();
        default:
            return nullptr;
    }
}

} // namespace

bool WorldAssetMeshRenderObjLoader::GetRenderAssetMeshIndex(const std::string& meshName, int32_t& renderIndex) const {
    renderIndex = 0;
    return Asset && Asset->GetRenderObjectIndex(meshName, renderIndex);
}

WorldInstancePtr WorldAssetMeshRenderObjLoader::CreateObject(Ref<Transform> parent, int32_t renderIndex,
                                                             bool shadowEnable) const {
    return Asset ? WorldAssetMeshRenderObj::Create(*Asset, parent, renderIndex, shadowEnable) : nullptr;
}

void WorldAssetObjLoader::Create() {
    // Create has to run before the first RecycleObject, which parks instances under this root.
    m_CacheRoot = Core::GetRoot("WorldAssetObjCache");
    m_CacheRoot->sceneObject()->SetActive(false);
}

std::vector<WorldAssetObjLoader::LoaderMap>& WorldAssetObjLoader::totalAssetCache() {
    static Immortal<std::vector<LoaderMap>> loaders(static_cast<size_t>(MapAssetType::Max));
    return *loaders;
}

std::shared_ptr<WorldAssetObjLoader> WorldAssetObjLoader::GetOrCreateAssetObjtLoader(const std::string& assetKey,
                                                                                     MapAssetType type) {
    // A negative number, which content may hold, goes past the end too.
    const auto kind = static_cast<uint32_t>(type);
    if (kind >= static_cast<uint32_t>(MapAssetType::Max)) {
        return nullptr;
    }
    const LoaderMap& shared = totalAssetCache()[kind];
    if (const auto found = shared.find(assetKey); found != shared.end()) {
        return found->second;
    }
    std::shared_ptr<WorldAssetObjLoader> loader = MakeLoader(type);
    if (loader) {
        loader->m_AssetKey = assetKey;
    }
    return loader;
}

void WorldAssetObjLoader::Clear() {
    for (LoaderMap& shared : totalAssetCache()) {
        for (const auto& [key, loader] : std::exchange(shared, {})) {
            loader->Release();
        }
    }
}

NonSequenceSetId WorldAssetObjLoader::RegistAsset(WorldAsset& asset) {
    // The asset is added before the load starts, so a load that ends at once still finds it.
    const NonSequenceSetId id = m_TotalAsset.Add(asset.weak_from_this());
    if (LoadDone()) {
        // Here the callback runs before the caller has received its id.
        asset.AssetLoadDone();
    } else if (std::exchange(m_LoadState, AssetLoadState::Loading) == AssetLoadState::None) {
        // The state is already Loading at this point, so another registration during the load just
        // waits for its end.
        LoadAsset();
    }
    return id;
}

void WorldAssetObjLoader::RemoveAsset(NonSequenceSetId id) {
    if (m_TotalAsset.Remove(id) && m_TotalAsset.Count() == 0) {
        // Parked instances were made from the asset, so they go before it.
        ClearCache();
        Unload();
    }
}

void WorldAssetObjLoader::OnAssetLoadDone() {
    // A world asset that is released during its callback may drop the last reference to this
    // loader; `self` keeps it alive until the loop ends.
    const auto self = shared_from_this();
    m_LoadState = AssetLoadState::LoadDone;
    for (const auto& [id, registered] : m_TotalAsset) {
        if (const auto asset = registered.lock()) {
            asset->AssetLoadDone();
        }
    }
}

bool WorldAssetObjLoader::GetMeshCacheIndex(const std::string& meshName, int32_t& cacheIndex) {
    const auto found = std::ranges::find(m_ObjectsCache, meshName, &CacheInfo::meshName);
    // For an unknown name this is the size of the list, which is the slot that push_back fills
    // below: with two meshes known, a new one gets 2.
    cacheIndex = static_cast<int32_t>(found - m_ObjectsCache.begin());
    if (found != m_ObjectsCache.end()) {
        return true;
    }
    int32_t renderIndex = 0;
    if (!GetRenderAssetMeshIndex(meshName, renderIndex)) {
        cacheIndex = -1;
        return false;
    }
    m_ObjectsCache.push_back({renderIndex, meshName});
    return true;
}

WorldInstancePtr WorldAssetObjLoader::GetObject(int32_t cacheIndex, Ref<Transform> parent, bool shadowEnable) {
    CacheInfo& cache = CacheAt(cacheIndex);
    if (cache.cacheStack.empty()) {
        return CreateObject(parent, cache.renderIndex, shadowEnable);
    }
    WorldInstancePtr instance = std::move(cache.cacheStack.back());
    cache.cacheStack.pop_back();
    instance->OnEnable();
    instance->SetShadowEnable(shadowEnable);
    // The parent changes last, so the instance leaves the inactive root with its shadow setting
    // already applied.
    instance->rootTransform()->SetParent(parent, KeepPose::Local);
    return instance;
}

void WorldAssetObjLoader::RecycleObject(WorldInstancePtr obj, int32_t cacheIndex) {
    // The index is checked first, so a bad one throws before the instance is changed.
    std::vector<WorldInstancePtr>& parked = CacheAt(cacheIndex).cacheStack;
    Deref(obj).rootTransform()->SetParent(m_CacheRoot, KeepPose::Local);
    obj->OnDisable();
    parked.push_back(std::move(obj));
}

void WorldAssetObjLoader::ClearCache() {
    for (CacheInfo& cache : m_ObjectsCache) {
        // The stacks are emptied but the entries stay, so indexes that world assets hold remain
        // valid.
        ReleaseAll(cache.cacheStack);
    }
}

void WorldAssetObjLoader::Release() {
    ClearCache();
    if (m_TotalAsset.Count() > 0) {
        // Thrown before the asset is released, so those still registered keep it.
        throw InvalidOperationError("资源缓存尚未清除干净！");
    }
    Unload();
    m_AssetKey.clear();
    m_ObjectsCache.clear();
}

WorldAssetObjLoader::CacheInfo& WorldAssetObjLoader::CacheAt(int32_t cacheIndex) {
    if (cacheIndex < 0 || std::cmp_greater_equal(cacheIndex, m_ObjectsCache.size())) {
        throw ArgumentOutOfRangeError("cacheIndex");
    }
    return m_ObjectsCache[cacheIndex];
}

void WorldAssetObjLoader::Unload() {
    // A load that is still running counts too, and its handle is released. A repeated call finds
    // None and does nothing.
    if (std::exchange(m_LoadState, AssetLoadState::None) != AssetLoadState::None) {
        ReleaseAsset();
    }
}

} // namespace orrin
