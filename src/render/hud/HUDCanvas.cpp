/*
 * Connects a tree of HUD components to the font, atlas and material of a shared asset group, and
 * registers the canvas with the render manager while it is enabled. Enabling works out the sorting
 * layer, joins a group and then registers. UpdatePreRender gathers the components again if the
 * children are marked dirty, updates them and reports how the canvas is to be sorted. The group
 * can be disposed while the canvas still points to it, so its assets are reached through
 * assetGroup().
 */
#include "render/hud/HUDCanvas.h"

#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"
#include "engine/text/font/Font.h"
#include "render/hud/HUDCanvasPreview.h"
#include "render/hud/HUDRenderManager.h"
#include "render/hud/HUDRenderSchema.h"
#include "render/hud/assets/HUDAssetGroup.h"
#include "render/hud/assets/HUDSpriteAtlas.h"
#include "render/hud/components/HUDRenderContent.h"
#include "render/hud/components/HUDTextRenderComponent.h"

namespace orrin {
namespace {

// Null while no schema is set, which callers have to test for.
HUDRenderSchema* FindSchema() {
    return HUDRenderManager::Instance().Schema.get();
}

/// By index, since the module's text table may be asked on the way, and past those that have been destroyed.
template <class T, class Action>
void ForEachLiving(const std::vector<Ref<T>>& list, Action action) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (T* living = list[i].get()) {
            action(*living);
        }
    }
}

} // namespace

void HUDCanvas::Describe(TypeBuilder<HUDCanvas>& type) {
    type.Base<UIHUD>()
        .Field("m_SortingOrder", &HUDCanvas::m_SortingOrder)
        .Field("m_SortingLayerName", &HUDCanvas::m_SortingLayerName)
        .Field("m_CustomAtlas", &HUDCanvas::m_CustomAtlas)
        .Field("m_SpriteAtlas", &HUDCanvas::m_SpriteAtlas)
        .Field("m_CustomFont", &HUDCanvas::m_CustomFont)
        .Field("m_FontAsset", &HUDCanvas::m_FontAsset);
}

HUDCanvas::HUDCanvas() = default;
HUDCanvas::~HUDCanvas() = default;

void HUDCanvas::OnEnabled() {
    UIHUD::OnEnabled();
    // Being placed may have deactivated it.
    if (!isActiveAndEnabled()) {
        return;
    }
    // Each enabling takes a new number, so a canvas that is switched off and on again does not get
    // its former one back.
    m_ActiveSortingId = m_ActiveID++;
    RefreshRenderInfo();
    JoinGroup();
    // Remembered because OnDisabled must name the same kind of registration, even if
    // bindCameraType has changed by then.
    m_IsInUIBatch = bindCameraType == UIHUDBindCamera::UICamera;
    m_CacheId = HUDRenderManager::Instance().RegistCanvas(this, m_IsInUIBatch);
    // Without a group the flag keeps its value, so a gathering that was already due is not lost.
    m_ChildrenDirty |= assetGroup() != nullptr;
}

void HUDCanvas::OnDisabled() {
    UIHUD::OnDisabled();
    // The exchange leaves an empty id behind, so the old one is not used twice. The group is not
    // left here, and the next enabling keeps it if it is still alive.
    HUDRenderManager::Instance().UnregistCanvas(std::exchange(m_CacheId, {}), m_IsInUIBatch);
}

HUDAssetGroup* HUDCanvas::assetGroup() const {
    return m_AssetGroup && !m_AssetGroup->isDisposed() ? m_AssetGroup.get() : nullptr;
}

void HUDCanvas::JoinGroup() {
    // A living group is kept even when the canvas's assets have changed, so a switch needs
    // LeaveGroup first.
    if (assetGroup()) {
        return;
    }
    m_AssetGroup = HUDRenderManager::Instance().GetHUDAssetGroup(FontAsset(), AtlasAsset());
    if (m_AssetGroup) {
        m_AssetGroup->RegisterCanvas(this);
        // What they built without a group, or for an earlier one, names the wrong mapping entries.
        ForEachLiving(m_TotalComponents, [](HUDRenderComponent& component) { component.MarkVertexDirty(); });
    }
}

void HUDCanvas::LeaveGroup() {
    // Reads the member directly, so a disposed group is told as well. The local pointer keeps the
    // group alive during the call.
    if (const std::shared_ptr<HUDAssetGroup> group = std::exchange(m_AssetGroup, nullptr)) {
        group->UnregisterCanvas(this);
    }
}

HUDFont* HUDCanvas::Font() const {
    return assetGroup() ? m_AssetGroup->Font.get() : nullptr;
}

HUDSpriteAtlas* HUDCanvas::Atlas() const {
    return assetGroup() ? m_AssetGroup->SpriteAtlas.get() : nullptr;
}

AssetRef<Material> HUDCanvas::material() const {
    return assetGroup() ? m_AssetGroup->material : nullptr;
}

AssetRef<SpriteAtlas> HUDCanvas::AtlasAsset() const {
    // The flag alone decides: a custom atlas that is not set gives null, not the schema's default.
    // FontAsset follows the same rule.
    if (m_CustomAtlas) {
        return m_SpriteAtlas;
    }
    return FindSchema() ? FindSchema()->DefaultSpriteAtlas : nullptr;
}

AssetRef<engine::Font> HUDCanvas::FontAsset() const {
    if (m_CustomFont) {
        return m_FontAsset;
    }
    return FindSchema() ? FindSchema()->DefaultFontAsset : nullptr;
}

const std::string& HUDCanvas::sortingLayerForRender() const {
    return m_OverrideSortingLayerName.empty() ? m_SortingLayerName : m_OverrideSortingLayerName;
}

// An empty name removes the override and brings the serialized layer back.
void HUDCanvas::SetSortingLayer(std::string sortingLayerName) {
    m_OverrideSortingLayerName = std::move(sortingLayerName);
    RefreshRenderInfo();
}

void HUDCanvas::RefreshRenderInfo() {
    HUDRenderSchema* schema = FindSchema();
    // On failure the canvas stays registered, but UpdatePreRender reports blank sorting info for
    // it.
    m_RenderEnable = schema && schema->GetSortingLayerId(sortingLayerForRender(), AtlasAsset(), m_SortingLayer);
}

HUDCanvasSortingOrder HUDCanvas::GetSortingOrder() const {
    // Depth is compared in whole hundredths of a unit: 1.234 and 1.2341 both become 123 and count
    // as equally deep.
    constexpr float k_DepthsPerUnit = 100;
    return {m_SortingOrder, m_SortingLayer, m_ActiveSortingId, ToInt(BindPosition().z * k_DepthsPerUnit)};
}

void HUDCanvas::RefsearchComponents() {
    m_TotalComponents.clear();
    m_TotalRenderContent.clear();
    CollectComponents(*transform());
}

void HUDCanvas::CollectComponents(const Transform& node) {
    // A nested canvas ends the walk, since what lies below it is its own to gather. The test
    // against this lets the walk start at the canvas's own node.
    if (const Ref<HUDCanvas> canvas = node.GetComponent<HUDCanvas>(); canvas && canvas.get() != this) {
        return;
    }
    if (const Ref<HUDRenderContent> content = node.GetComponent<HUDRenderContent>()) {
        m_TotalRenderContent.push_back(content);
    }
    if (const Ref<HUDRenderComponent> component = node.GetComponent<HUDRenderComponent>()) {
        m_TotalComponents.push_back(component);
    }
    // Children follow their parent in sibling order, which fixes the order of both lists.
    for (int i = 0; i < node.childCount(); ++i) {
        CollectComponents(*node.GetChild(i));
    }
}

std::span<const Ref<HUDRenderComponent>> HUDCanvas::UpdatePreRender(HUDRenderCanvasInfo& canvasInfo) {
    // The flag is cleared before the walk, so a change marked during the updates below is picked
    // up by the next call.
    if (std::exchange(m_ChildrenDirty, false)) {
        RefsearchComponents();
    }
    ForEachLiving(m_TotalRenderContent, [](HUDRenderContent& content) { content.UpdatePreRender(); });
    // Inactive components are not updated but remain in the returned list, as do references to
    // destroyed ones, so the caller has to check each entry.
    ForEachLiving(m_TotalComponents, [](HUDRenderComponent& component) {
        if (component.isActiveAndEnabled()) {
            component.UpdatePreRender();
        }
    });
    canvasInfo = {};
    if (assetGroup() && m_RenderEnable) {
        canvasInfo.AssetGroupId = m_AssetGroup->Id;
        canvasInfo.SortingOrder = GetSortingOrder();
    }
    return m_TotalComponents;
}

void HUDCanvas::OnFontRebuild() const {
    ForEachLiving(m_TotalComponents, [](HUDRenderComponent& component) {
        if (auto* text = dynamic_cast<HUDTextRenderComponent*>(&component)) {
            text->OnFontRebuild();
        }
    });
}

void HUDCanvas::RefreshAssetAndChildren() {
    // Equal ids mean the same font and atlas, so the group is kept. Otherwise it has to be left
    // before JoinGroup, which would hold on to it.
    if (m_AssetGroup && m_AssetGroup->Id != HUDAssetGroup::GetTypeId(FontAsset(), AtlasAsset())) {
        LeaveGroup();
    }
    JoinGroup();
    if (const HUDAssetGroup* group = assetGroup()) {
        // The atlas and font are rebuilt before the components are marked, so that new vertices
        // are made from the new contents.
        group->SpriteAtlas->Rebuild();
        group->Font->Rebuild();
    }
    RefsearchComponents();
    ForEachLiving(m_TotalComponents, [](HUDRenderComponent& component) {
        component.OnValidated();
        component.MarkVertexDirty();
    });
}

// Made on first request and owned by the canvas, whose pointer it is given.
HUDCanvasPreview& HUDCanvas::Preview() {
    if (!m_Preview) {
        m_Preview = std::make_unique<HUDCanvasPreview>(this);
    }
    return *m_Preview;
}

} // namespace orrin
