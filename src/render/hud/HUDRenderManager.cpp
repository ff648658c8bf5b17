/*
 * Owns the two camera batches and the caches of asset groups and of font and atlas wrappers that
 * canvases share. Canvases ask for a group by font and atlas and register with one batch; each
 * frame the batches collect their data, then unused cache entries are disposed and the remaining
 * assets updated. Drawing comes separately, through a function registered with the render feature.
 * The two batches exist from creation to release, and most entry points test for them, so late
 * calls from canvases do nothing.
 */
#include "render/hud/HUDRenderManager.h"

#include "engine/gfx/pipeline/RenderPass.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/text/font/Font.h"
#include "render/features/CustomFunctionRenderFeatureSetting.h"
#include "render/hud/HUDEventSystem.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/hud/assets/HUDAssetGroup.h"
#include "render/hud/assets/HUDFont.h"
#include "render/hud/assets/HUDSpriteAtlas.h"
#include "world/gestures/GestureManager.h"

namespace orrin {
namespace {

constexpr RenderFeatureType k_Feature = RenderFeatureType::CustomFunctionRender;

// Pairs in order of insertion, searched linearly by key.
template <class Key, class Value>
using Cache = std::vector<KeyValueInfo<Key, std::shared_ptr<Value>>>;

// Gives null for a key that is not cached, because `TryGetCacheValue` then writes an empty value.
template <class Key, class Value>
std::shared_ptr<Value> FindCacheValue(const Cache<Key, Value>& cache, const Key& key) {
    std::shared_ptr<Value> value;
    HUDRenderManager::TryGetCacheValue(cache, key, value);
    return value;
}

/// Last to first.
template <class Key, class Value, class Predicate>
void DisposeIf(Cache<Key, Value>& cache, Predicate isUnwanted) {
    // Going backwards, an erase moves only entries that were already visited. With three entries,
    // erasing index 1 moves the old index 2, which is done, and the loop goes on at 0. The signed
    // index lets the loop end at -1 and skip an empty cache.
    for (auto i = std::ssize(cache) - 1; i >= 0; --i) {
        if (isUnwanted(*cache[i].Value)) {
            // Disposed explicitly, since erasing drops only the cache's share: a canvas may still
            // hold the pointer.
            cache[i].Value->Dispose();
            cache.erase(cache.begin() + i);
        }
    }
}

} // namespace

HUDRenderManager::HUDRenderManager() = default;
HUDRenderManager::~HUDRenderManager() = default;

void HUDRenderManager::OnCreate() {
    m_UICameraRenderBatch = std::make_unique<HUDRenderBatch>(RenderPassEvent::k_BeforeTransparents);
    m_MainCameraRenderBatch = std::make_unique<HUDRenderBatch>(RenderPassEvent::k_AfterPostProcessing);
    // The function captures `this`, so `OnRelease` must clear it under the same name before the
    // manager goes.
    RenderFeatureSettings::GetOrCreateFeatureSetting<CustomFunctionRenderFeatureSetting>(k_Feature)->SetRenderFunction(
        k_CustomRenderFunctionName, [this](RenderingData& renderingData, int passEvent, CommandBuffer& commands) {
            DrawMeshFunction(renderingData, passEvent, commands);
        });
    m_EventSystem = std::make_unique<EventSystem>(*this);
    GestureManager::Instance().AddGesture(m_EventSystem.get());
}

// Cuts off input and drawing before anything they use is torn down. Groups go before the assets
// they were built from, and the batches last.
void HUDRenderManager::OnRelease() {
    m_EventSystem.reset();
    if (auto* setting = RenderFeatureSettings::GetFeatureSetting<CustomFunctionRenderFeatureSetting>(k_Feature)) {
        setting->SetRenderFunction(k_CustomRenderFunctionName, nullptr);
    }
    const auto always = [](const auto&) { return true; };
    DisposeIf(m_GroupCache, always);
    DisposeIf(m_HUDAssetCache, always);
    m_UICameraRenderBatch.reset();
    m_MainCameraRenderBatch.reset();
}

void HUDRenderManager::SetSchema(const AssetRef<HUDRenderSchema>& schema) {
    Schema = schema;
    // `schema` must not be null. `Init` settles the defaults before the fonts refresh their
    // materials; entries made from an atlas are skipped.
    Schema->Init();
    for (const auto& [source, asset] : m_HUDAssetCache) {
        if (source.As<Font>()) {
            asset->RefreshAllMaterial();
        }
    }
}

void HUDRenderManager::FrameUpdate() {
    if (!hasBatches()) {
        return;
    }
    // Collecting comes before the clean-up, and empty groups go before unused assets, because a
    // group is built on a font and an atlas from the asset cache.
    m_UICameraRenderBatch->CollectRenderData();
    m_MainCameraRenderBatch->CollectRenderData();
    DisposeIf(m_GroupCache, [](const HUDAssetGroup& group) { return group.IsEmpty(); });
    DisposeIf(m_HUDAssetCache, [](const HUDRenderAsset& asset) { return asset.UsedCount() == 0; });
    // The index is unsigned, so it counts from the size down to 1 and is used less one; it never
    // has to pass below zero.
    for (size_t i = m_HUDAssetCache.size(); i > 0; --i) {
        At(m_HUDAssetCache, i - 1).Value->Update();
    }
}

void HUDRenderManager::DrawMeshFunction(const RenderingData& renderingData, int renderPassEvent,
                                        CommandBuffer& commandBuffer) const {
    if (hasBatches()) {
        m_UICameraRenderBatch->DrawMesh(renderingData, renderPassEvent, commandBuffer);
        m_MainCameraRenderBatch->DrawMesh(renderingData, renderPassEvent, commandBuffer);
    }
}

std::shared_ptr<HUDAssetGroup> HUDRenderManager::GetHUDAssetGroup(const AssetRef<Font>& fontAsset,
                                                                  const AssetRef<SpriteAtlas>& atlas) {
    const int64_t key = HUDAssetGroup::GetTypeId(fontAsset, atlas);
    if (key == 0 || !Schema || !hasBatches()) {
        return nullptr;
    }
    // Canvases with the same font and atlas get the same group, and with it one material. The
    // schema's shader is read only when a group is made.
    std::shared_ptr<HUDAssetGroup> group = FindCacheValue(m_GroupCache, key);
    if (!group) {
        const auto font = GetOrCreateHUDAsset<HUDFont>(fontAsset);
        group = std::make_shared<HUDAssetGroup>(font, GetOrCreateHUDAsset<HUDSpriteAtlas>(atlas),
                                                Schema->HUDRenderShader, key);
        // A group that is still empty at the next `FrameUpdate` is dropped again, so the caller
        // has to join it before then.
        m_GroupCache.push_back({key, group});
    }
    return group;
}

// Only looks up: an unknown id gives null and makes no group.
AssetRef<Material> HUDRenderManager::GetHUDMaterial(int64_t assetGroupId) const {
    const std::shared_ptr<HUDAssetGroup> group = FindCacheValue(m_GroupCache, assetGroupId);
    return group ? group->material : nullptr;
}

std::shared_ptr<HUDRenderAsset> HUDRenderManager::FindOrCreateAsset(const AssetRef<Asset>& source) {
    if (std::shared_ptr<HUDRenderAsset> cached = source ? FindCacheValue(m_HUDAssetCache, source) : nullptr) {
        return cached;
    }
    // The kind of the source decides the wrapper, whatever type the caller asked for. Asking for a
    // `HUDFont` with an atlas therefore caches a `HUDSpriteAtlas`, and the cast in
    // `GetOrCreateHUDAsset` answers null.
    if (const AssetRef<Font> font = source.As<Font>()) {
        m_HUDAssetCache.push_back({source, std::make_shared<HUDFont>(font)});
    } else if (const AssetRef<SpriteAtlas> atlas = source.As<SpriteAtlas>()) {
        m_HUDAssetCache.push_back({source, std::make_shared<HUDSpriteAtlas>(atlas)});
    } else {
        return nullptr;
    }
    return m_HUDAssetCache.back().Value;
}

// The id comes from the batch that `isUI` selects, so `UnregistCanvas` needs the same flag.
NonSequenceSetId HUDRenderManager::RegistCanvas(Ref<HUDCanvas> canvas, bool isUI) const {
    return hasBatches() ? batch(isUI)->RegistCanvas(canvas) : NonSequenceSetId();
}

void HUDRenderManager::UnregistCanvas(NonSequenceSetId id, bool isUI) const {
    if (hasBatches()) {
        batch(isUI)->UnregistCanvas(id);
    }
}

} // namespace orrin
