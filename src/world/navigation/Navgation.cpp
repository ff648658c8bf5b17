/*
 * Brings surfaces and obstacles together whichever comes first: a new obstacle is offered to the
 * surfaces already active, and a new surface is offered the obstacles already stored. Both lists
 * live in one shared registry. A single coroutine updates the active surfaces every frame, and
 * queries try them in order of registration until one succeeds.
 */
#include "world/navigation/Navgation.h"

#include "core/app/OrrinTime.h"
#include "core/containers/HeapNonSequenceSet.h"
#include "core/loop/CoroutineTool.h"
#include "world/navigation/NavgationSurface.h"

namespace orrin::Navgation {
namespace {

constexpr int32_t k_ObstacleCapacity = 100;

struct Registry {
    HeapNonSequenceSet<Ref<NavgationObstacle>> m_TotalObstacles{k_ObstacleCapacity};
    std::vector<Ref<NavgationSurface>> m_ActiveScenes;
};

Registry& TheRegistry() {
    static Immortal<Registry> registry;
    return *registry;
}

Task UpdateSurfaces() {
    for (;;) {
        co_await NextFrame{};
        for (const Ref<NavgationSurface> surface : ActiveScenes()) {
            surface->UpdateWithTime(OrrinTime::deltaTime);
        }
    }
}

} // namespace

void AddActiveScene(Ref<NavgationSurface> scene) {
    // The static's initialiser runs once, so the first surface starts the update loop and later
    // calls reuse it.
    [[maybe_unused]] static const Immortal<CoroutineHandle> updates(
        CoroutineTool::Instance().StartCoroutine(CoroutineID::Default, UpdateSurfaces()));

    Registry& registry = TheRegistry();
    // A surface that reloads comes through here again. It keeps its place in the order, but still
    // needs the obstacles below, because its `Refresh` has just dropped them.
    if (std::ranges::count(registry.m_ActiveScenes, scene) == 0) {
        registry.m_ActiveScenes.push_back(scene);
    }
    for (const auto& [id, obstacle] : registry.m_TotalObstacles) {
        scene->TryAddObstacle(obstacle);
    }
}

void RemoveActiveScene(Ref<NavgationSurface> scene) {
    std::erase(TheRegistry().m_ActiveScenes, scene);
}

std::span<const Ref<NavgationSurface>> ActiveScenes() {
    return TheRegistry().m_ActiveScenes;
}

NonSequenceSetId AddActiveObstacle(Ref<NavgationObstacle> obstacle) {
    RefreshObstacle(obstacle);
    return TheRegistry().m_TotalObstacles.Add(obstacle);
}

void RefreshObstacle(Ref<NavgationObstacle> obstacle) {
    for (const Ref<NavgationSurface> surface : ActiveScenes()) {
        surface->RefreshObstacle(obstacle);
    }
}

void RemoveActiveObjstacle(NonSequenceSetId id, Ref<NavgationObstacle> obstacle) {
    // Surfaces are told only if the id was really in the set.
    if (TheRegistry().m_TotalObstacles.Remove(id)) {
        for (const Ref<NavgationSurface> surface : ActiveScenes()) {
            surface->RemoveObstacle(obstacle);
        }
    }
}

bool SamplePosition(float3 pos, float3& hit, float maxDistance) {
    hit = pos;
    // A surface that misses writes `pos` back into `hit`, so a failed try leaves nothing behind
    // for the next.
    return std::ranges::any_of(
        ActiveScenes(), [&](Ref<NavgationSurface> surface) { return surface->SamplePosition(pos, hit, maxDistance); });
}

bool FindPath(float3 start, float3 target, std::vector<float3>& result, bool clear, PathOptimizeMode optimizeMode) {
    if (clear) {
        result.clear();
    }
    // These are copies, so the caller's points keep their height. The bounds are tested at height
    // 0 too, so a surface whose bounds leave out that height is passed over.
    start.y = target.y = 0;
    return std::ranges::any_of(ActiveScenes(), [&](Ref<NavgationSurface> surface) {
        return surface->Contains(start) && surface->Contains(target) &&
               surface->FindPath(start, target, result, optimizeMode);
    });
}

} // namespace orrin::Navgation
