#pragma once

#include "engine/canvas/layout/Layout.h"

namespace orrin::engine {

/// Overrides what the other components of its object ask of the layout. A size of -1 overrides nothing.
class LayoutElement : public CanvasBehaviour, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    float preferredWidth() const { return m_PreferredSize.x; }
    void SetPreferredWidth(float width) { SetPreferredSize({width, m_PreferredSize.y}); }
    float preferredHeight() const { return m_PreferredSize.y; }
    void SetPreferredHeight(float height) { SetPreferredSize({m_PreferredSize.x, height}); }
    void SetPreferredSize(float2 size) { Change(m_PreferredSize, size); }
    void SetMinSize(float2 size) { Change(m_MinSize, size); }
    void SetFlexibleSize(float2 shares) { Change(m_FlexibleSize, shares); }

    /// The group above leaves this object alone.
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);

    LayoutSizes MeasureLayout(Axis axis) override;
    int layoutPriority() const override { return 1; }

private:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }

    void Change(float2& field, float2 value);
    void SetDirty() const { Layout::MarkForRebuild(rectTransform()); }

    float2 m_MinSize{-1};
    float2 m_PreferredSize{-1};
    float2 m_FlexibleSize{-1};
    bool m_IgnoreLayout = false;
};

} // namespace orrin::engine
