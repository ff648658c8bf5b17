/*
 * Builds scroll views in code, from a plain rectangle up to a complete view with an item to copy.
 * `AddScroller` makes the window and its content for either kind of view, and the two functions
 * after it add an inactive item and their own settings.
 */
#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"
#include "ui/forms/UIItem.h"
#include "ui/scroll/UIInfiniteDynamicScrollView.h"
#include "ui/scroll/UIInfiniteScrollView.h"
#include "ui/scroll/UIScrollRect.h"

/// Views of 300 by 300 in the middle of their parent, for the tests and the benchmarks.
namespace orrin::test {

inline constexpr float k_ViewSide = 300;

// Both anchors are the same point, so the rectangle does not stretch with its parent and `size` is
// its whole size.
inline Ref<RectangleTransform> AddRectangle(Ref<Transform> parent, float2 size, float2 anchor = float2(0.5f),
                                            float2 pivot = float2(0.5f)) {
    const Ref<RectangleTransform> rectangle = RectangleTransform::Create("Rectangle", parent);
    rectangle->SetAnchors(anchor, anchor);
    rectangle->SetPivot(pivot);
    rectangle->SetSizeDelta(size);
    return rectangle;
}

// `Scroller` is a component with `viewport`, `content`, `horizontal` and `vertical`, as both
// `UIScrollRect` and `UIInfiniteDynamicScrollView` have.
template <class Scroller>
Ref<Scroller> AddScroller(Ref<Transform> parent, Axis axis) {
    const Ref<RectangleTransform> view = AddRectangle(parent, float2(k_ViewSide));
    view->sceneObject()->AddComponent<Image>();
    const Ref<Scroller> scroller = view->sceneObject()->AddComponent<Scroller>();
    scroller->viewport = view;
    // Anchor and pivot are the same corner, so the content starts out covering the view exactly.
    scroller->content = AddRectangle(view, float2(k_ViewSide), {0, 1}, {0, 1});
    // The two flags follow from one axis, so a view scrolls in one direction only.
    scroller->horizontal = axis == k_Horizontal;
    scroller->vertical = axis == k_Vertical;
    return scroller;
}

inline Ref<UIInfiniteScrollView> AddFixedView(Ref<Transform> parent, Axis axis, float cellSide, int constraint) {
    const Ref<SceneObject> object = AddScroller<UIScrollRect>(parent, axis)->sceneObject();
    // Both branches are converted to the base reference, since the conditional operator needs one
    // common type.
    const Ref<UIInfiniteScrollView> view =
        axis == k_Vertical ? Ref<UIInfiniteScrollView>(object->AddComponent<UIInfiniteScrollViewVertical>())
                           : Ref<UIInfiniteScrollView>(object->AddComponent<UIInfiniteScrollViewHorizontal>());
    // A child of the view and not of its content, so it is kept apart from what scrolls.
    view->cellPrototype = AddRectangle(object->transform(), float2(cellSide), {0, 1});
    view->cellPrototype->sceneObject()->AddComponent<UIItem>();
    // Switched off because it is only a pattern for cells.
    view->cellPrototype->sceneObject()->SetActive(false);
    view->constraint = constraint;
    return view;
}

inline Ref<UIInfiniteDynamicScrollView> AddVariableView(Ref<Transform> parent) {
    // The view is itself the scroller here, whereas `AddFixedView` puts its view beside a separate
    // `UIScrollRect`.
    const auto view = AddScroller<UIInfiniteDynamicScrollView>(parent, k_Vertical);
    view->content->FillParent();
    // As wide as the view, 300, and with no height of its own.
    view->itemRect = AddRectangle(view->transform(), {k_ViewSide, 0}, {0, 1}, {0, 1});
    view->itemRect->sceneObject()->AddComponent<UIItem>();
    view->itemRect->sceneObject()->SetActive(false);
    return view;
}

} // namespace orrin::test
