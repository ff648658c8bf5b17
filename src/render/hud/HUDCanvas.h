#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "render/hud/UIHUD.h"
#include "render/hud/batch/HUDRenderCanvasInfo.h"

namespace orrin {

namespace engine {
class Font;
class Material;
class SpriteAtlas;
} // namespace engine

class HUDAssetGroup;
class HUDCanvasPreview;
class HUDFont;
class HUDRenderComponent;
class HUDRenderContent;
class HUDSpriteAtlas;

/// The root of one label. The HUD components below it draw in the order of the hierarchy, with one font and one atlas.
/// Among the labels of a layer, the one bound at the smaller z lies on top. It takes its assets when it is enabled, so
/// the manager must have its schema by then.
class HUDCanvas final : public UIHUD {
public:
    static void Describe(TypeBuilder<HUDCanvas>& type);

    HUDCanvas();
    ~HUDCanvas() override;

    const std::string& sortingLayerForRender() const;
    /// A layer of the schema in place of the template's, until `ClearBindInfo`.
    void SetSortingLayer(std::string sortingLayerName);
    HUDCanvasSortingOrder GetSortingOrder() const;

    /// None while it has no asset group.
    HUDFont* Font() const;
    HUDSpriteAtlas* Atlas() const;
    AssetRef<Material> material() const;

    /// The template's own, or the schema's default. The setters only choose between the two: the value is not kept,
    /// and none means the default. Follow them with `RefreshAssetAndChildren`.
    AssetRef<SpriteAtlas> AtlasAsset() const;
    void SetAtlasAsset(const AssetRef<SpriteAtlas>& atlas) { m_CustomAtlas = static_cast<bool>(atlas); }
    AssetRef<engine::Font> FontAsset() const;
    void SetFontAsset(const AssetRef<engine::Font>& font) { m_CustomFont = static_cast<bool>(font); }

    /// Rebuilds the whole font too, which is slow.
    void RefreshAssetAndChildren();
    /// Asks the schema again where it sorts.
    void RefreshRenderInfo();
    void MarkChildrenDirty() { m_ChildrenDirty = true; }
    void OnFontRebuild() const;

    /// For the batch: brings the components up to date and answers them, inactive ones too. Fills in the group and
    /// the order, or zeros when it may not render.
    std::span<const Ref<HUDRenderComponent>> UpdatePreRender(HUDRenderCanvasInfo& canvasInfo);

    HUDCanvasPreview& Preview();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override { LeaveGroup(); }
    void OnClearBindInfo() override { SetSortingLayer({}); }

    /// Null also once the manager has disposed it.
    HUDAssetGroup* assetGroup() const;
    void JoinGroup();
    void LeaveGroup();
    void RefsearchComponents();
    void CollectComponents(const Transform& node);

    static inline uint32_t m_ActiveID = 0;

    int32_t m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    bool m_CustomAtlas = false;
    AssetRef<SpriteAtlas> m_SpriteAtlas;
    bool m_CustomFont = false;
    AssetRef<engine::Font> m_FontAsset;

    std::shared_ptr<HUDAssetGroup> m_AssetGroup;
    std::vector<Ref<HUDRenderComponent>> m_TotalComponents;
    std::vector<Ref<HUDRenderContent>> m_TotalRenderContent;
    bool m_ChildrenDirty = false;
    bool m_RenderEnable = false;
    bool m_IsInUIBatch = false;
    NonSequenceSetId m_CacheId;
    uint32_t m_ActiveSortingId = 0;
    int32_t m_SortingLayer = 0;
    std::string m_OverrideSortingLayerName;
    std::unique_ptr<HUDCanvasPreview> m_Preview;
};

} // namespace orrin
