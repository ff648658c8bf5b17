#pragma once

#include "engine/canvas/CanvasBehaviour.h"

namespace orrin::engine {
class LayoutElement;
class LayoutGroup;
} // namespace orrin::engine

namespace orrin {

/// Lets a box grow with its content up to a maximum, and then freezes it there. Enabling it again frees the height, but
/// not the width. It needs a `LayoutElement` and a `LayoutGroup` on its object.
class LayoutMaxClamp : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<LayoutMaxClamp>& type);

    /// 0 or less means no maximum.
    float maxWidth = 0;
    float maxHeight = 0;

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnDimensionsChanged() override;

    void Freeze();

    Ref<LayoutElement> m_Layout;
    Ref<LayoutGroup> m_LayoutGroup;
};

} // namespace orrin
