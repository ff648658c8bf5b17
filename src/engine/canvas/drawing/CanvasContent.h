#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/RectangleTransform.h"

namespace orrin::engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectangleMask;

/// The graphics that one canvas draws, as a flat list in drawing order, and the groups and masks above each.
class CanvasContent {
public:
    /// What lies between the canvas and some of its graphics: a group, a mask or both, inside the parent scope.
    struct Scope {
        /// The first scope, which is the canvas itself, is its own parent.
        int parent = 0;
        Ref<CanvasGroup> group{};
        Ref<RectangleMask> mask{};
    };

    struct Element {
        Ref<Graphic> graphic;
        Ref<RectangleTransform> rectangle;
        /// The nearest one, which may be nested in the one that draws.
        Ref<Canvas> canvas;
        int scope = 0;
    };

    /// Walks the hierarchy, but only if it has changed since the last time.
    void Refresh(Canvas& canvas);

    /// Changes with each walk.
    uint32_t version() const { return m_Version; }
    /// Parents come before their children.
    std::span<const Scope> scopes() const { return m_Scopes; }
    std::span<const Element> elements() const { return m_Elements; }

private:
    void Collect(const Transform& transform, Ref<Canvas> canvas, int scope);

    std::vector<Scope> m_Scopes;
    std::vector<Element> m_Elements;
    std::optional<uint32_t> m_HierarchyVersion;
    uint32_t m_Version = 0;
};

} // namespace orrin::engine
