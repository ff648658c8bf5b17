/*
 * Turns a press and a release at screen points into a click on a HUD label. Each point is resolved
 * by a raycast through a batch's camera, the UI batch first and the main batch only if that finds
 * nothing. The press remembers the click component above the label it hit, and the release fires
 * it only if it resolves to the same one.
 */
#include "render/hud/HUDEventSystem.h"

#include "engine/gfx/pipeline/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/components/HUDClickComponent.h"
#include "render/hud/components/HUDRenderComponent.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin {

Ref<HUDRenderComponent> HUDRenderManager::EventSystem::GetColliderComponent(const HUDRenderBatch& batch,
                                                                            float2 screenPoint) {
    constexpr size_t k_MaxHits = 100;
    const Ref<Camera> camera = batch.CameraForRender();
    if (!batch.IsRenderEnabled() || camera != UIFrameWork::Instance().uiCamera) {
        return nullptr;
    }
    std::array<RaycastHit, k_MaxHits> hits;
    const int count =
        Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), hits, camera->farClipPlane, batch.renderLayerMask());
    Ref<HUDRenderComponent> top;
    // Only the first `count` entries were filled by the raycast; at most 100 hits are considered.
    for (const RaycastHit& hit : std::span(hits).first(count)) {
        const Ref<HUDRenderComponent> component = hit.collider->GetComponent<HUDRenderComponent>();
        // Hits without a HUD component or a canvas are passed over. The comparison is strict, so
        // between equal orders the earlier hit stays.
        if (component && component->Canvas &&
            (!top || component->Canvas->GetSortingOrder().CompareTo(top->Canvas->GetSortingOrder()) > 0)) {
            top = component;
        }
    }
    return top;
}

Ref<HUDRenderComponent> HUDRenderManager::EventSystem::Pick(float2 screenPoint) const {
    const Ref<HUDRenderComponent> found = GetColliderComponent(*m_HUDRenderManager.UICameraRenderBatch(), screenPoint);
    return found ? found : GetColliderComponent(*m_HUDRenderManager.MainCameraRenderBatch(), screenPoint);
}

bool HUDRenderManager::EventSystem::OnPress(float x, float y) {
    const Ref<HUDRenderComponent> pressed = Pick({x, y});
    if (pressed) {
        m_ClickComponent = pressed->GetComponentAbove<HUDClickComponent>();
    }
    // True for a label without a click component above it too; the remembered component is then
    // null and `OnClick` does nothing.
    return static_cast<bool>(pressed);
}

void HUDRenderManager::EventSystem::OnClick(float x, float y) {
    const Ref<HUDRenderComponent> released = m_ClickComponent ? Pick({x, y}) : nullptr;
    // Compares click components, not the parts that were hit: pressing one part of a button and
    // releasing on another still clicks, sliding off to another button does not.
    if (released && released->GetComponentAbove<HUDClickComponent>() == m_ClickComponent) {
        m_ClickComponent->OnClick();
    }
}

} // namespace orrin
