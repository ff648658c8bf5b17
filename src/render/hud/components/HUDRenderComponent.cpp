/*
 * Keeps a component's rectangles as render commands and redoes only what has gone stale. A vertex
 * change rebuilds the commands and then their shared properties, while a colour or parameter
 * change rewrites the properties in the commands that exist. `Init` finds the transform and the
 * canvas, so it has to run before anything that reads the rectangle.
 */
#include "render/hud/components/HUDRenderComponent.h"

#include "engine/canvas/RectangleTransform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/types/Describe.h"
#include "render/hud/HUDCanvas.h"

namespace orrin {

void HUDRenderComponent::Describe(TypeBuilder<HUDRenderComponent>& type) {
    type.Require<RectangleTransform>()
        .Field("m_Color", &HUDRenderComponent::m_Color)
        .Field("m_RaycastTarget", &HUDRenderComponent::m_RaycastTarget);
}

void HUDEmptyRenderComponent::Describe(TypeBuilder<HUDEmptyRenderComponent>& type) {
    type.Base<HUDRenderComponent>();
}

void HUDRenderComponent::Init() {
    // Waking and `GetLocalRenderRect` both lead here, and either may come first.
    if (std::exchange(m_IsInit, true)) {
        return;
    }
    rectTransform = RectangleTransform::Of(transform());
    m_LocalRect = rectTransform->rect();
    m_Collider = GetComponent<BoxCollider>();
    RefreshColliderSize();
    RefreshCanvas();
    MarkVertexDirty();
    OnInit();
}

void HUDRenderComponent::OnDestroying() {
    if (Canvas) {
        Canvas->MarkChildrenDirty();
    }
    OnDestroyed();
}

void HUDRenderComponent::RefreshColliderSize() const {
    if (m_RaycastTarget && m_Collider) {
        m_Collider->size = {m_LocalRect.size(), 0};
        m_Collider->center = {m_LocalRect.center(), 0};
    }
}

void HUDRenderComponent::RefreshCanvas() {
    // An inactive canvas counts too. The old and the new one are both told, as the children of
    // both have changed.
    const Ref<HUDCanvas> old = std::exchange(Canvas, GetComponentAbove<HUDCanvas>(Inactive::Include));
    for (const Ref<HUDCanvas> canvas : {old, Canvas}) {
        if (canvas) {
            canvas->MarkChildrenDirty();
        }
    }
}

void HUDRenderComponent::ChangeColor(Color& field, Color value) {
    // A difference within the tolerance is not even stored, so the field keeps its old value.
    if (!NearlyEqual(ToFloat4(field), ToFloat4(value))) {
        field = value;
        MarkProperticesDirty();
    }
}

void HUDRenderComponent::MarkVertexDirty() {
    m_VertexDirty = true;
    // Counts in unsigned, where overflow is defined: 2147483647 is followed by -2147483648.
    // Compare versions for being different, not for being greater.
    VerticesVersion = static_cast<int32_t>(static_cast<uint32_t>(VerticesVersion) + 1);
}

// Does not look for a new size of the transform; `CheckRectChanged` does that. The properties of
// rebuilt commands stay dirty until the next `UpdatePreRender`.
void HUDRenderComponent::GetLocalRenderRect(float2& min, float2& max) {
    Init();
    RebuildVertices();
    min = m_RenderRectMin;
    max = m_RenderRectMax;
}

void HUDRenderComponent::UpdatePreRender() {
    // The order matters: a new size makes the vertices dirty, and rebuilding those makes the
    // properties dirty.
    CheckRectChanged();
    RebuildVertices();
    if (std::exchange(m_ProperticesDirty, false)) {
        RefreshPropertices();
    }
}

void HUDRenderComponent::CheckRectChanged() {
    if (const Rect rect = rectTransform->rect(); rect != m_LocalRect) {
        m_LocalRect = rect;
        RefreshColliderSize();
        MarkVertexDirty();
    }
}

void HUDRenderComponent::RebuildVertices() {
    if (!std::exchange(m_VertexDirty, false)) {
        return;
    }
    m_CommandList.clear();
    m_RectangleCount = 0;
    m_RenderRectMin = m_RenderRectMax = {};
    RebuildVertex();
    // The new commands have neither colour nor parameters yet.
    MarkProperticesDirty();
}

void HUDRenderComponent::AddRectangle(float2 vertexMin, float2 vertexMax, float2 uvMapping) {
    // Starts the box at the first rectangle, or it would stretch to the origin: a lone one from 10
    // to 20 would report 0 to 20.
    if (m_RectangleCount == 0) {
        m_RenderRectMin = m_RenderRectMax = vertexMin;
    }
    m_RenderRectMin = Min(m_RenderRectMin, Min(vertexMin, vertexMax));
    m_RenderRectMax = Max(m_RenderRectMax, Max(vertexMin, vertexMax));
    const int index = m_RectangleCount++ % HUDRenderCommand::k_RectangleCountOneMesh;
    // The tenth rectangle finds a count of 9, and 9 % 9 is 0, so it opens a second command.
    if (index == 0) {
        m_CommandList.emplace_back();
    }
    m_CommandList.back().SetRectangleInfo(index, vertexMin, vertexMax, uvMapping);
}

void HUDRenderComponent::RefreshPropertices() {
    RefreshCustomParam();
    const Color linear = GammaToLinear(m_Color);
    for (HUDRenderCommand& command : m_CommandList) {
        command.SetGlobalPropertices(IsTextRender(), RenderTypeParam(), m_CustomParam, linear);
    }
}

} // namespace orrin
