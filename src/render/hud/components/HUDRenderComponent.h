#pragma once

#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "render/hud/batch/HUDRenderCommand.h"

namespace orrin {

namespace engine {
class BoxCollider;
class PropertyBlock;
class RectangleTransform;
} // namespace engine

class HUDCanvas;

/// One visible piece of a label. It turns its rectangle and its settings into render commands, and keeps them until
/// something changes. It belongs to the `HUDCanvas` that is above it when it wakes.
class HUDRenderComponent : public Component {
public:
    static void Describe(TypeBuilder<HUDRenderComponent>& type);

    /// A gamma value.
    Color color() const { return m_Color; }
    void SetColor(Color color) { ChangeColor(m_Color, color); }

    std::span<const HUDRenderCommand> renderCommands() const { return m_CommandList; }
    /// Around what it draws, in its own space; brought up to date first.
    void GetLocalRenderRect(float2& min, float2& max);

    void MarkVertexDirty();
    void MarkProperticesDirty() { m_ProperticesDirty = true; }

    /// Acts once.
    void Init();
    /// Joins the nearest canvas at or above it.
    void RefreshCanvas();
    void CheckRectChanged();
    /// Its canvas calls this every frame.
    void UpdatePreRender();

    /// Gives a tool's preview what the canvas's material lacks.
    virtual void SetupPreview(PropertyBlock& /*propertyBlock*/) const {}
    /// Its settings or its canvas's assets have been changed from outside.
    virtual void OnValidated() {}

    Ref<RectangleTransform> rectTransform;
    Ref<HUDCanvas> Canvas;
    /// Rises whenever its rectangles are to change.
    int32_t VerticesVersion = 0;

protected:
    virtual bool IsTextRender() const { return false; }
    virtual float RenderTypeParam() const { return 0; }
    virtual void OnInit() {}
    virtual void OnDestroyed() {}
    /// Calls `AddRectangle` for each thing to draw.
    virtual void RebuildVertex() = 0;
    /// Writes `m_CustomParam`.
    virtual void RefreshCustomParam() {}

    void AddRectangle(float2 vertexMin, float2 vertexMax, float2 uvMapping);

    /// Each stores a value that differs, and marks what depends on it.
    template <class V>
    void ChangeVertices(V& field, V value) {
        if (std::exchange(field, value) != value) {
            MarkVertexDirty();
        }
    }
    template <class V>
    void ChangePropertices(V& field, V value) {
        m_ProperticesDirty |= std::exchange(field, value) != value;
    }
    void ChangeColor(Color& field, Color value);

    Rect m_LocalRect;
    float4 m_CustomParam{};

private:
    void OnWake() final { Init(); }
    void OnDestroying() final;

    void RefreshColliderSize() const;
    void RebuildVertices();
    void RefreshPropertices();

    bool m_IsInit = false;
    bool m_VertexDirty = false;
    bool m_ProperticesDirty = false;
    /// Whether the object's box collider follows the rectangle.
    bool m_RaycastTarget = false;
    std::vector<HUDRenderCommand> m_CommandList;
    int32_t m_RectangleCount = 0;
    float2 m_RenderRectMin{};
    float2 m_RenderRectMax{};
    Color m_Color = k_White;
    Ref<BoxCollider> m_Collider;
};

/// Draws nothing: with a box collider it is an area to tap.
class HUDEmptyRenderComponent final : public HUDRenderComponent {
public:
    static void Describe(TypeBuilder<HUDEmptyRenderComponent>& type);

private:
    void RebuildVertex() override {}
};

} // namespace orrin
