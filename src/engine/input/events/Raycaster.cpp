/*
 * Keeps the list of enabled ray-casters and merges their hits into one list, sorted from front to
 * back.
 */
#include "engine/input/events/Raycaster.h"

#include <algorithm>
#include <tuple>

namespace orrin::engine {
namespace {

std::vector<Ref<Raycaster>>& TheRaycasters() {
    static Immortal<std::vector<Ref<Raycaster>>> raycasters;
    return *raycasters;
}

} // namespace

void Raycaster::RaycastAll(float2 screenPoint, std::vector<PointerHit>& hits) {
    hits.clear();
    for (const Ref<Raycaster> raycaster : TheRaycasters()) {
        raycaster->Raycast(screenPoint, hits);
    }
    // Compared field by field: any overlay beats any other hit, and `depth` matters only when all
    // the fields before it are equal.
    std::ranges::sort(hits, std::greater(), [](const PointerHit& hit) {
        return std::tuple(hit.isOverlay, hit.sortingLayer, hit.sortingOrder, hit.canvasId, hit.depth);
    });
}

void Raycaster::OnEnabled() {
    TheRaycasters().emplace_back(this);
}

void Raycaster::OnDisabled() {
    std::erase(TheRaycasters(), this);
}

} // namespace orrin::engine
