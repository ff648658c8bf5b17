#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/app/SingletonObj.h"
#include "core/containers/KeyValueInfo.h"
#include "render/hud/batch/HUDRenderBatch.h"

namespace orrin {

namespace engine {
class Font;
class SpriteAtlas;
} // namespace engine

class HUDAssetGroup;
class HUDRenderAsset;
class HUDRenderSchema;

/// Draws every `HUDCanvas`, in a few instanced draws for each camera. The module sets it up before it shows a label:
///
///     HUDRenderManager& hud = HUDRenderManager::Instance();
///     hud.SetSchema(schema);
///     hud.UICameraRenderBatch()->Setup(UIFrameWork::Instance().uiCamera, LayerUtil::Layer_HUDUI);
///     hud.MainCameraRenderBatch()->Setup(CameraManager::Instance().mainCamera, LayerUtil::Layer_HUDWorld);
///
/// Main thread only.
class HUDRenderManager : public SingletonObj<HUDRenderManager> {
public:
    static constexpr std::string_view k_CustomRenderFunctionName = "HUDRender";

    class EventSystem;

    HUDRenderManager();
    ~HUDRenderManager() override;

    /// Drawn under the forms, and over the finished world. Both are null once the manager has been released.
    HUDRenderBatch* UICameraRenderBatch() const { return m_UICameraRenderBatch.get(); }
    HUDRenderBatch* MainCameraRenderBatch() const { return m_MainCameraRenderBatch.get(); }

    void SetSchema(const AssetRef<HUDRenderSchema>& schema);

    /// Collects the labels, then drops the groups and assets that none uses and uploads new glyphs.
    void FrameUpdate();
    void DrawMeshFunction(const RenderingData& renderingData, int renderPassEvent, CommandBuffer& commandBuffer) const;

    /// Null without the font, the atlas, a schema or the batches. A group lasts while it has a canvas.
    std::shared_ptr<HUDAssetGroup> GetHUDAssetGroup(const AssetRef<Font>& fontAsset,
                                                    const AssetRef<SpriteAtlas>& atlas);
    AssetRef<Material> GetHUDMaterial(int64_t assetGroupId) const;

    /// The `HUDFont` of a font, or the `HUDSpriteAtlas` of an atlas; null when that is no `T`.
    template <class T>
    std::shared_ptr<T> GetOrCreateHUDAsset(const AssetRef<Asset>& sourceAsset) {
        return std::dynamic_pointer_cast<T>(FindOrCreateAsset(sourceAsset));
    }

    /// The value of the first pair, from the start, whose key is `key`.
    template <class Key, class Value>
    static bool TryGetCacheValue(const std::vector<KeyValueInfo<Key, Value>>& cacheList, const Key& key, Value& value) {
        const auto found = std::ranges::find(cacheList, key, &KeyValueInfo<Key, Value>::Key);
        value = found != cacheList.end() ? found->Value : Value();
        return found != cacheList.end();
    }

    /// The empty id while there are no batches.
    NonSequenceSetId RegistCanvas(Ref<HUDCanvas> canvas, bool isUI) const;
    void UnregistCanvas(NonSequenceSetId id, bool isUI) const;

    AssetRef<HUDRenderSchema> Schema;

private:
    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override;

    bool hasBatches() const { return m_UICameraRenderBatch && m_MainCameraRenderBatch; }
    HUDRenderBatch* batch(bool isUI) const { return isUI ? UICameraRenderBatch() : MainCameraRenderBatch(); }
    std::shared_ptr<HUDRenderAsset> FindOrCreateAsset(const AssetRef<Asset>& source);

    std::unique_ptr<HUDRenderBatch> m_UICameraRenderBatch;
    std::unique_ptr<HUDRenderBatch> m_MainCameraRenderBatch;
    std::vector<KeyValueInfo<AssetRef<Asset>, std::shared_ptr<HUDRenderAsset>>> m_HUDAssetCache;
    std::vector<KeyValueInfo<int64_t, std::shared_ptr<HUDAssetGroup>>> m_GroupCache;
    std::unique_ptr<EventSystem> m_EventSystem;
};

} // namespace orrin
