#pragma once

#include "engine/canvas/layout/Layout.h"

namespace orrin::engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its rectangle to what the object's text, image or group asks for.
class ContentFitter : public LayoutController {
public:
    static void Describe(TypeBuilder<ContentFitter>& type);

    FitMode fit(Axis axis) const { return axis == k_Horizontal ? m_HorizontalFit : m_VerticalFit; }
    void SetFit(FitMode horizontal, FitMode vertical);

    void Arrange(Axis axis) override;
    bool arrangesChildren() const override { return false; }

private:
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

} // namespace orrin::engine
