#pragma once

#include "engine/scene/Component.h"
#include "engine/splines/Spline.h"

namespace orrin::engine {

/// Holds splines, which lie in its object's space.
class SplineContainer : public Component {
public:
    /// Of all containers, each emitted after the change. The numbers are indices.
    struct Events {
        Signal<Ref<SplineContainer>, int> onAdded;
        Signal<Ref<SplineContainer>, int> onRemoved;
        Signal<Ref<SplineContainer>, int, int> onReordered;
    };

    static void Describe(TypeBuilder<SplineContainer>& type);
    static Events& events();

    /// Valid until a spline is added, removed or moved.
    std::span<Spline> splines() { return m_Splines; }

    void Add(Spline spline);
    void RemoveAt(int index);
    void Reorder(int previousIndex, int newIndex);

private:
    std::vector<Spline> m_Splines;
};

} // namespace orrin::engine
