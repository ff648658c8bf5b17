/*
 * Keeps an object's sorting relative to the canvas above it, and passes clipping and alpha on to
 * renderers that are not UI. Init looks up the surroundings, Refresh derives layer and order from
 * them, and OnFrame renews the renderers' property block. Refresh does not run per frame, so a
 * later change of the parent canvas's sorting shows after the next Refresh, SetOrder or enabling.
 */
#include "ui/depth/UIDepth.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRaycaster.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/gfx/renderers/SpriteRenderer.h"
#include "engine/scene/types/Describe.h"
#include "fx/effects/EffectComponentContainer.h"
#include "render/StaticShaderID.h"
#include "ui/masks/UIRenderRectMask.h"
#include "ui/util/OrrinExtUI.h"

namespace orrin {

void UIDepth::Describe(TypeBuilder<UIDepth>& type) {
    type.Field("m_OrderValue", &UIDepth::m_OrderValue)
        .Field("m_isUI", &UIDepth::m_isUI)
        .Field("clipable", &UIDepth::clipable);
}

Ref<Canvas> UIDepth::GetParentCanvas(Ref<Transform> transform) {
    Ref<Canvas> canvas = OrrinExtUtil::ExtGetParentComponent<Canvas>(transform);
    // Nested canvases that do not override sorting are passed over, up to the root canvas at the
    // latest. The result is null when there is no canvas above.
    while (canvas && !canvas->overrideSorting() && !canvas->isRootCanvas()) {
        canvas = OrrinExtUtil::ExtGetParentComponent<Canvas>(canvas->transform());
    }
    return canvas;
}

void UIDepth::Init() {
    // These three are looked up on every call, so enabling the object again after a move finds its
    // new surroundings, and restores the mask that OnDisabled cleared.
    m_ClipMask = GetComponentAbove<UIRenderRectMask>(Inactive::Include);
    GetComponentsAbove(m_CanvasGroup, Inactive::Include);
    m_ParentCanvas = GetParentCanvas(transform());
    // The object's own components are set up once, so m_isUI must have its final value before the
    // first call.
    if (std::exchange(m_Inited, true)) {
        return;
    }
    if (m_isUI) {
        m_Canvas = sceneObject()->GetOrAddComponent<Canvas>();
        sceneObject()->GetOrAddComponent<CanvasRaycaster>();
    } else {
        m_Canvas = GetComponent<Canvas>();
        m_CompContainer = EffectComponentContainer::Get(sceneObject());
    }
}

void UIDepth::Refresh() {
    if (!m_ParentCanvas) {
        return;
    }
    // A parent at order 10 and an m_OrderValue of 1 give 11. The object's own canvas takes
    // precedence; renderers are sorted one by one when it has none.
    const int order = m_ParentCanvas->sortingOrder() + m_OrderValue;
    if (m_Canvas) {
        OrrinExtUtil::OverrideSorting(*m_Canvas, m_ParentCanvas->sortingLayerName(), order);
    } else if (m_CompContainer) {
        SortRenderers(m_ParentCanvas->sortingLayerId(), order);
    }
}

void UIDepth::SortRenderers(int layerId, int order) const {
    ForEachLive(m_CompContainer->renderers(), [&](Renderer& renderer) {
        renderer.sortingLayerId = layerId;
        renderer.sortingOrder = order;
    });
    ForEachLive(m_CompContainer->masks(), [&](SpriteMask& mask) {
        mask.frontSortingLayerId = mask.backSortingLayerId = layerId;
        mask.frontSortingOrder = mask.backSortingOrder = order;
    });
}

void UIDepth::SetOrder(int order) {
    m_OrderValue = order;
    Refresh();
}

float UIDepth::GetAlpha() const {
    float alpha = 1;
    // Multiplies from the nearest group outwards: 0.5 inside 0.8 gives 0.4, but 0.5 if the inner
    // group ignores its parents. A disabled group neither counts nor stops the walk. Without
    // groups the result is 1.
    for (const Ref<CanvasGroup> group : m_CanvasGroup) {
        if (group && group->isActiveAndEnabled()) {
            alpha *= group->alpha();
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

void UIDepth::OnEnabled() {
    Init();
    Refresh();
    // Run at once, so that the renderers have clipping and alpha from the moment of enabling.
    OnFrame();
}

void UIDepth::OnFrame() {
    if (m_isUI || !m_CompContainer) {
        return;
    }
    const bool isMasked = clipable && m_ClipMask;
    if (!isMasked && m_CanvasGroup.empty()) {
        // With nothing to pass on, a block set earlier is removed once; the flag spares the
        // renderers further calls.
        if (std::exchange(m_HasPropertyBlock, false)) {
            ForEachLive(m_CompContainer->renderers(), [](Renderer& renderer) { renderer.ClearPropertyBlock(); });
        }
        return;
    }
    // One serves all, since a renderer keeps a copy.
    static Immortal<PropertyBlock> m_PropertyBlock;
    // The block is shared by all instances, so values from the previous one must go. If there is
    // no clip rectangle, ID_UIClip then stays unset instead of keeping another object's.
    m_PropertyBlock->Clear();
    if (float4 clipRect{}; isMasked && m_ClipMask->GetClipRect(clipRect)) {
        m_PropertyBlock->SetVector(StaticShaderID::ID_UIClip, clipRect);
    }
    m_PropertyBlock->SetFloat(StaticShaderID::ID_AdjustAlpha, GetAlpha());
    ForEachLive(m_CompContainer->renderers(), [](Renderer& renderer) { renderer.SetPropertyBlock(*m_PropertyBlock); });
    m_HasPropertyBlock = true;
}

} // namespace orrin
