/*
 * Edits an ordered list of splines and reports each change through one set of signals shared by
 * all containers, once the list is already in its new state.
 */
#include "engine/splines/SplineContainer.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

void SplineContainer::Describe(TypeBuilder<SplineContainer>& type) {
    type.Field("splines", &SplineContainer::m_Splines);
}

SplineContainer::Events& SplineContainer::events() {
    static Immortal<Events> events;
    return *events;
}

void SplineContainer::Add(Spline spline) {
    m_Splines.push_back(std::move(spline));
    events().onAdded.Emit(this, static_cast<int>(m_Splines.size()) - 1);
}

void SplineContainer::RemoveAt(int index) {
    m_Splines.erase(m_Splines.begin() + CheckIndex(index, m_Splines.size()));
    events().onRemoved.Emit(this, index);
}

void SplineContainer::Reorder(int previousIndex, int newIndex) {
    CheckIndex(newIndex, m_Splines.size());
    Spline moved = std::move(At(m_Splines, previousIndex));
    m_Splines.erase(m_Splines.begin() + previousIndex);
    // With the spline already taken out, `newIndex` is its final position: moving 0 to 2 turns A,
    // B, C into B, C, A.
    m_Splines.insert(m_Splines.begin() + newIndex, std::move(moved));
    events().onReordered.Emit(this, previousIndex, newIndex);
}

} // namespace orrin::engine
