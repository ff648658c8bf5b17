#pragma once

#include "engine/canvas/CanvasBehaviour.h"

namespace orrin {

/// On a very wide screen, draws its rectangle in from the left and the right, clear of notches and round corners.
class UITuneAdaptor : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<UITuneAdaptor>& type);

    /// Runs by itself whenever the canvases above it change.
    void TuneAdaptorInit() const;
    /// Insets both sides by `value`.
    void SetRect(float value) const;

    /// The width that it gives up in all, though it stays at least 1920 wide.
    float adaptOffset = 100;

private:
    void OnCanvasHierarchyChanged() override { TuneAdaptorInit(); }
};

} // namespace orrin
