#pragma once

#include "engine/scene/Component.h"

namespace orrin {

namespace engine {
class Canvas;
class CanvasGroup;
} // namespace engine

class EffectComponentContainer;
class UIRenderRectMask;

/// Sorts an effect, a mesh or a nested canvas a few steps above the canvas that holds it. Renderers also get the clip
/// rectangle of the `UIRenderRectMask` above, as "_UIClip", and the alpha of the canvas groups, as "_AdjustAlpha".
class UIDepth : public Component {
public:
    static void Describe(TypeBuilder<UIDepth>& type);

    /// The nearest canvas above `transform` that has a sorting of its own.
    static Ref<Canvas> GetParentCanvas(Ref<Transform> transform);

    /// Finds what is above it. It may be called before the component has woken.
    void Init();
    /// Takes the sorting from the parent canvas.
    void Refresh();
    void SetOrder(int order);
    float GetAlpha() const;

    int m_OrderValue = 1;
    /// The object is UI, and gets a canvas of its own.
    bool m_isUI = false;
    bool clipable = true;

private:
    void OnWake() override { Init(); }
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override { m_ClipMask = nullptr; }

    void SortRenderers(int layerId, int order) const;

    bool m_HasPropertyBlock = false;
    bool m_Inited = false;
    Ref<Canvas> m_Canvas;
    Ref<Canvas> m_ParentCanvas;
    /// Nearest first.
    std::vector<Ref<CanvasGroup>> m_CanvasGroup;
    Ref<UIRenderRectMask> m_ClipMask;
    Ref<EffectComponentContainer> m_CompContainer;
};

} // namespace orrin
