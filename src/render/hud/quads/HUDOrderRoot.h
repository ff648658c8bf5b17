#pragma once

#include <string>

#include "core/containers/HeapNonSequenceSet.h"
#include "engine/scene/Component.h"

namespace orrin {

namespace engine {
class Renderer;
}

class HUDOrderNode;

enum class HUDRenderLayer : int32_t { Buttom, Default, TroopDefault, TroopSelf, Damage };

/// Gives the renderers of one label a band of sorting orders, so that its parts stay together. A higher layer's bands
/// lie above a lower one's; within a layer they follow creation, and repeat after `LAYER_COUNT` roots.
class HUDOrderRoot : public Component {
public:
    static constexpr int32_t LAYER_COUNT = 100;
    static constexpr int32_t OFFSET_COUNT = 100;

    static void Describe(TypeBuilder<HUDOrderRoot>& type);

    NonSequenceSetId AddChild(Ref<HUDOrderNode> node);
    void RemoveChild(NonSequenceSetId id) { children.Remove(id); }

    HUDRenderLayer GetHUDLayer() const { return hudLayer; }
    void SetHUDLayer(HUDRenderLayer layer);
    /// One of `SortingLayers`.
    void SetSortingLayer(std::string_view newLayerName);

protected:
    /// An override calls it.
    void OnWake() override;

private:
    void Order(const HUDOrderNode& node) const;
    void OrderChildren() const;

    static inline int32_t ROOT_COUNT = 0;

    std::string sortingLayer = "WorldHUDDefault";
    HUDRenderLayer hudLayer = HUDRenderLayer::Default;
    int layerId = 0;
    int32_t CreateIndex = 0;
    HeapNonSequenceSet<Ref<HUDOrderNode>> children;
};

/// Puts a renderer into the band of the nearest `HUDOrderRoot` while it is enabled.
class HUDOrderNode final : public Component {
public:
    static void Describe(TypeBuilder<HUDOrderNode>& type);

    /// Within the label.
    int32_t sortingOrder = 0;
    /// The object's own when it is not set.
    Ref<engine::Renderer> Renderer;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<HUDOrderRoot> root;
    NonSequenceSetId orderIndex;
};

} // namespace orrin
