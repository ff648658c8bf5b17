/*
 * Computes sorting orders for renderers from their root's layer, the root's index and their own
 * order. A node finds the nearest root above it on waking, joins it when enabled and leaves when
 * disabled. The root orders a node as it joins, and all of them again when its layer changes.
 */
#include "render/hud/quads/HUDOrderRoot.h"

#include "engine/gfx/renderers/Renderer.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void HUDOrderRoot::Describe(TypeBuilder<HUDOrderRoot>& type) {
    type.Field("sortingLayer", &HUDOrderRoot::sortingLayer).Field("hudLayer", &HUDOrderRoot::hudLayer);
}

void HUDOrderRoot::OnWake() {
    CreateIndex = std::exchange(ROOT_COUNT, (ROOT_COUNT + 1) % LAYER_COUNT);
    layerId = SortingLayers::IdOf(sortingLayer);
    // A node on this same object may have come first.
    OrderChildren();
}

NonSequenceSetId HUDOrderRoot::AddChild(Ref<HUDOrderNode> node) {
    Order(*node);
    return children.Add(node);
}

void HUDOrderRoot::SetHUDLayer(HUDRenderLayer layer) {
    if (std::exchange(hudLayer, layer) != layer) {
        OrderChildren();
    }
}

void HUDOrderRoot::SetSortingLayer(std::string_view newLayerName) {
    if (const int id = SortingLayers::IdOf(newLayerName); std::exchange(layerId, id) != id) {
        OrderChildren();
    }
}

void HUDOrderRoot::Order(const HUDOrderNode& node) const {
    if (node.Renderer) {
        // Layer `Default` (1) with index 7 gives (100 + 7) * 100 = 10700, and a node of order 3
        // gets 10703. A node's order has to stay within 0 to 99, or it reaches into a neighboring
        // root's band.
        const int32_t orderValue = (static_cast<int32_t>(hudLayer) * LAYER_COUNT + CreateIndex) * OFFSET_COUNT;
        node.Renderer->sortingLayerId = layerId;
        node.Renderer->sortingOrder = node.sortingOrder + orderValue;
    }
}

void HUDOrderRoot::OrderChildren() const {
    for (const auto& [id, node] : children) {
        if (node) {
            Order(*node);
        }
    }
}

void HUDOrderNode::Describe(TypeBuilder<HUDOrderNode>& type) {
    type.Field("sortingOrder", &HUDOrderNode::sortingOrder).Field("Renderer", &HUDOrderNode::Renderer);
}

void HUDOrderNode::OnWake() {
    root = GetComponentAbove<HUDOrderRoot>();
    if (!Renderer) {
        Renderer = GetComponent<engine::Renderer>();
    }
}

void HUDOrderNode::OnEnabled() {
    if (root) {
        orderIndex = root->AddChild(this);
    }
}

void HUDOrderNode::OnDisabled() {
    if (root) {
        // The id is cleared as it is handed back, so a stale one is not kept.
        root->RemoveChild(std::exchange(orderIndex, {}));
    }
}

} // namespace orrin
