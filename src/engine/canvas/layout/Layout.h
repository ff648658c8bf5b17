#pragma once

#include "engine/canvas/CanvasBehaviour.h"
#include "engine/canvas/RectangleTransform.h"

namespace orrin::engine {

/// What a rectangle asks for along one axis. A negative value is no wish at all.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its share of the space that is left once all have their preferred size.
    float flexible = -1;
};

/// A component that has a say in the size of its rectangle: an image, a text, a group.
class LayoutSource {
public:
    /// Widths are settled before heights are asked for, so a height may depend on the rectangle's width.
    virtual LayoutSizes MeasureLayout(Axis axis) = 0;
    /// Among the sources on one object the highest priority wins, and among equals the largest size.
    virtual int layoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// A component that sizes or places rectangles when the layout is rebuilt.
class LayoutController : public CanvasBehaviour {
public:
    static void Describe(TypeBuilder<LayoutController>& type);

    /// The horizontal step of a whole layout runs before its vertical one, parents before children.
    virtual void Arrange(Axis axis) = 0;
    /// False for one that only sizes its own rectangle, which it does first.
    virtual bool arrangesChildren() const = 0;

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }

    void SetDirty() const;
};

/// Automatic layout. What is marked is rebuilt in the frame's layout step, with or without a canvas.
namespace Layout {

/// Asks for a rebuild of the layout that the rectangle is part of, if there is one.
void MarkForRebuild(Ref<RectangleTransform> rectangle);
/// Rebuilds the whole subtree now; also from `OnDimensionsChanged`.
void RebuildImmediately(Ref<RectangleTransform> rectangle);
/// Rebuilds all that is marked, now.
void Flush();

/// What the enabled sources on the object ask for together; never negative, and `preferred` at least `min`.
LayoutSizes Measure(const RectangleTransform& rectangle, Axis axis);

} // namespace Layout

} // namespace orrin::engine
