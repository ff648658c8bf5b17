#pragma once

#include "render/hud/HUDRenderManager.h"
#include "world/gestures/CustomGesture.h"

namespace orrin {

class HUDClickComponent;
class HUDRenderComponent;

/// Gives a tap to the topmost label under it, ahead of the forms and the world.
class HUDRenderManager::EventSystem final : public CustomGesture, public IGestureClick {
public:
    /// The component at a screen point whose canvas draws last. None unless the batch draws for the UI camera.
    static Ref<HUDRenderComponent> GetColliderComponent(const HUDRenderBatch& batch, float2 screenPoint);

    explicit EventSystem(const HUDRenderManager& manager)
        : CustomGesture(GestureLayer::BlockLayer, -1), m_HUDRenderManager(manager) {}

    float longClickTimeStart() const override { return 0; }
    float longClickTimeLength() const override { return 0; }
    bool OnPress(float x, float y) override;
    void OnLongClickBegin(float, float) override {}
    void OnLongClickEnd(float, float) override {}
    void OnLongClickFailed(float, float) override {}
    void OnClick(float x, float y) override;

private:
    Ref<HUDRenderComponent> Pick(float2 screenPoint) const;

    const HUDRenderManager& m_HUDRenderManager;
    /// Of the last press.
    Ref<HUDClickComponent> m_ClickComponent;
};

} // namespace orrin
