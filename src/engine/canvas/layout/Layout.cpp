/*
 * Keeps a queue of rectangles whose layout is stale and works it off in the frame's layout step.
 * MarkForRebuild climbs to the outermost of the groups that enclose a change without a break, and
 * Flush arranges from there downwards, first all widths and then all heights, since a height can
 * depend on a width. Measure merges what the sources on one object ask for; a controller such as
 * ContentFitter calls it while arranging.
 */
#include "engine/canvas/layout/Layout.h"

#include <algorithm>

#include "engine/base/app/FrameStep.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void LayoutController::Describe(TypeBuilder<LayoutController>& type) {
    type.Base<CanvasBehaviour>();
}

void LayoutController::SetDirty() const {
    Layout::MarkForRebuild(rectTransform());
}

namespace Layout {
namespace {

/// A rebuild can call for another, as when a fitter resizes a group's child. Layouts that never settle get this many
/// in each frame.
constexpr int k_MaxRounds = 8;

struct Queue {
    // Runs at the first use of the queue, so Flush joins the frame step once.
    Queue() { OnFrameStep(FrameStep::Layout).Add(Flush); }

    std::vector<Ref<RectangleTransform>> marked;
    // What a flush is working on. Marks made meanwhile go to the other list, so this one does not
    // change while it is iterated.
    std::vector<Ref<RectangleTransform>> running;
};

Queue& TheQueue() {
    static Immortal<Queue> queue;
    return *queue;
}

/// One of the three sizes, while the sources of an object are being heard.
struct Wish {
    void Hear(float otherSize, int otherPriority) {
        // A negative size is no answer. A higher priority replaces, an equal one can only enlarge
        // and a lower one is ignored: 50 and then 80 at priority 0 give 80, and 30 at priority 1
        // then gives 30.
        if (otherSize >= 0 && otherPriority >= priority) {
            size = otherPriority > priority ? otherSize : Max(size, otherSize);
            priority = otherPriority;
        }
    }

    float size = 0;
    int priority = std::numeric_limits<int>::min();
};

bool IsGroup(Ref<RectangleTransform> rectangle) {
    bool isGroup = false;
    if (rectangle) {
        ForEachEnabled<LayoutController>(*rectangle, [&](auto& each) { isGroup |= each.arrangesChildren(); });
    }
    return isGroup;
}

// `Layout` descends only through groups; `Subtree` visits every active descendant.
enum class Reach { Layout, Subtree };

void Arrange(Ref<RectangleTransform> rectangle, Axis axis, Reach reach) {
    if (!rectangle || !rectangle->sceneObject()->activeInHierarchy()) {
        return;
    }
    const RectangleTransform& arranged = *rectangle;
    // Controllers that size the rectangle itself go first, because those that arrange children
    // divide up the size it then has.
    for (const bool isChildrensTurn : {false, true}) {
        ForEachEnabled<LayoutController>(arranged, [&](LayoutController& controller) {
            if (controller.arrangesChildren() == isChildrensTurn) {
                RunGuarded([&] { controller.Arrange(axis); }, &controller);
            }
        });
    }
    if (reach == Reach::Subtree || IsGroup(rectangle)) {
        for (int i = 0; i < arranged.childCount(); ++i) {
            Arrange(RectangleTransform::Of(arranged.GetChild(i)), axis, reach);
        }
    }
}

void Rebuild(Ref<RectangleTransform> rectangle, Reach reach) {
    // The whole tree gets its widths before any height is arranged; a flexible grid, for one,
    // counts its rows from its width.
    Arrange(rectangle, k_Horizontal, reach);
    Arrange(rectangle, k_Vertical, reach);
}

} // namespace

void MarkForRebuild(Ref<RectangleTransform> rectangle) {
    if (!rectangle) {
        return;
    }
    // A group's own size can matter to the group above it, so the climb goes on until a parent
    // arranges no children.
    while (IsGroup(RectangleTransform::Of(rectangle->parent()))) {
        rectangle = RectangleTransform::Of(rectangle->parent());
    }
    std::vector<Ref<RectangleTransform>>& marked = TheQueue().marked;
    // A rectangle without an enabled controller has nothing to arrange, and one that is already
    // waiting is not added twice.
    if (FindEnabled<LayoutController>(*rectangle) && std::ranges::find(marked, rectangle) == marked.end()) {
        marked.push_back(rectangle);
    }
}

// Goes past the queue: a mark that is already waiting stays and is worked off in the layout step
// as well.
void RebuildImmediately(Ref<RectangleTransform> rectangle) {
    Rebuild(rectangle, Reach::Subtree);
}

void Flush() {
    Queue& queue = TheQueue();
    // A `running` list that is not empty means that this call came from within a rebuild, so it
    // leaves the work to the outer one. What is still marked after the last round waits for the
    // next flush.
    for (int round = 0; round < k_MaxRounds && !queue.marked.empty() && queue.running.empty(); ++round) {
        std::swap(queue.marked, queue.running);
        for (const Ref<RectangleTransform> root : queue.running) {
            Rebuild(root, Reach::Layout);
        }
        queue.running.clear();
    }
}

LayoutSizes Measure(const RectangleTransform& rectangle, Axis axis) {
    Wish min;
    Wish preferred;
    Wish flexible;
    ForEachEnabled<LayoutSource>(rectangle, [&](LayoutSource& source) {
        const LayoutSizes sizes = source.MeasureLayout(axis);
        min.Hear(sizes.min, source.layoutPriority());
        preferred.Hear(sizes.preferred, source.layoutPriority());
        flexible.Hear(sizes.flexible, source.layoutPriority());
    });
    // The preferred size is never below the minimum: 40 and 30 come out as 40 and 40.
    return {min.size, Max(min.size, preferred.size), flexible.size};
}

} // namespace Layout

} // namespace orrin::engine
