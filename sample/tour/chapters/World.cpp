/*
 * Visits the city and the world map, and checks that the world stays steady while it loads,
 * scrolls, zooms and moves its origin. Positions are compared in game space, which does not change
 * when the origin shifts, while world space does. Most steps follow a wait for loading to settle,
 * because counts of drawn objects mean little before that. The map visit records its starting
 * view, goes to the lake and back by mirrored drags, and compares.
 */
#include <set>

#include "core/assets/AssetManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/app/FrameStep.h"
#include "render/batched/CustomMeshRenderer.h"
#include "tour/chapters/Chapters.h"
#include "world/GameWorldManager.h"
#include "world/camera/CameraManager.h"
#include "world/scenes/GameScene.h"

namespace orrin::sample {
namespace {

// All at one height, so drags between them are level. A drag and its reverse cancel out, which the
// way back from the lake relies on.
constexpr float2 k_Left{30, 360};
constexpr float2 k_Middle{540, 360};
constexpr float2 k_Right{1250, 360};

GameWorldManager& World() {
    return GameWorldManager::Instance();
}

/// Until the layer is shown, and what is in view has loaded and been built.
void Rest(Tour& tour) {
    constexpr int k_QuietFrames = 5;
    int quietFrames = 0;
    tour.WaitUntil("the world has loaded", [&] {
        constexpr int32_t k_Groups = AssetTypeMask(AssetType::MapScene) | AssetTypeMask(AssetType::MapObject);
        const bool isQuiet = World().CurrentLayer() && World().AssetLoadDone() &&
                             AssetManager::Instance().GetLoadingAssetCount(k_Groups) == 0;
        // One busy frame starts the count again, and six quiet ones in a row are needed. A single
        // quiet frame could be the gap between a finished load and the next one it sets off.
        quietFrames = isQuiet ? quietFrames + 1 : 0;
        return quietFrames > k_QuietFrames;
    });
}

int CountShown(Ref<Transform> root) {
    std::vector<Ref<CustomMeshRenderer>> renderers;
    root->GetComponentsBelow(renderers);
    return static_cast<int>(std::ranges::count_if(renderers, [](auto shown) { return shown->isActiveAndEnabled(); }));
}

/// In game space.
double3 LookedAt() {
    return World().TransformWorldToGameSpace(CameraManager::Instance().TerrainRaycastCenter());
}

/// How near the villager comes to the middle of the green while he next crosses it, up to its far side.
float WatchVillager(Tour& tour, std::string_view picture) {
    const Ref<Transform> villager = Tour::Find("Villager")->transform();
    // The middle of the green is at x = 80, z = 80; height is left out.
    const auto fromMiddle = [&] { return XZ(villager->position()) - float2(80); };
    // Without this, a call made while he is near the middle would end at its first poll and
    // measure only a piece of the crossing.
    tour.WaitUntil("the villager is beside the green", [&] { return std::abs(fromMiddle().x) > 4; });
    float nearest = k_Infinity;
    tour.WaitUntil("the villager is half-way", [&] {
        // Taken at every poll, including the last. With the hall in his way he might be 0.4 off in
        // x and 3 off in z when the wait ends, which gives about 3.03, beyond the reach of 2.
        nearest = Min(nearest, Length(fromMiddle()));
        return std::abs(fromMiddle().x) < 0.5f;
    });
    tour.Picture(picture);
    return nearest;
}

/// Drags the map, and checks in every frame that cells keep their place under the camera and that nothing blinks.
void Travel(Tour& tour, float2 from, float2 to) {
    const Ref<Transform> root = World().CurrentLayer()->RootTransform();
    double3 lookedAt = LookedAt();
    int shown = CountShown(root);
    bool isSteady = true;
    const auto watch = OnFrameStep(FrameStep::EndOfFrame).Add([&] {
        const auto cell = World().GetOrCreateScene(World().GetSceneIndex(LookedAt()));
        // The point looked at goes through the cell's own transform and is then added to the
        // cell's zero point. A cell left behind by a shift of the origin would make the sum jump,
        // which the game-space position alone would not show.
        const float3 inCell = cell->Root().transform->WorldToLocal(CameraManager::Instance().TerrainRaycastCenter());
        const double3 seen = cell->ZeroPoint() + double3(inCell);
        // std::exchange stores the new value and hands back the one of the frame before, so
        // consecutive frames are compared. The view may move by less than 25 units in one.
        isSteady &= Distance(seen, std::exchange(lookedAt, seen)) < 25;
        // More than half of the last frame's renderers must still be shown: from 40 down to 21
        // passes, down to 20 fails. The handler only gathers the result, and the check is made
        // after the drag.
        isSteady &= CountShown(root) > std::exchange(shown, CountShown(root)) / 2;
    });
    tour.Drag(from, to);
    OnFrameStep(FrameStep::EndOfFrame).Remove(watch);
    Tour::Check(isSteady, "what is drawn keeps its place while the origin shifts");
}

/// The flock is the one object of its cell with many parts.
Ref<Transform> FindSwan(const GameScene& lake) {
    const Ref<Transform> objects = lake.SceneObjectRoot().transform;
    for (int i = 0; i < objects->childCount(); ++i) {
        if (objects->GetChild(i)->childCount() > 2) {
            return objects->GetChild(i)->GetChild(0);
        }
    }
    return nullptr;
}

void VisitLake(Tour& tour) {
    Tour::Check(AudioEngine::GetParameter("Rtpc_Theme") == 100, "the music plays in the village");
    Travel(tour, k_Right, k_Middle);
    Rest(tour);
    const float waves = AudioEngine::GetParameter("Rtpc_Waves");
    // The two volumes are faded against each other and add up to 100, give or take 1: waves at 40
    // go with a theme at 60. The limits on the waves make sure the spot is really between village
    // and lake.
    Tour::Check(waves > 1 && waves < 99 && std::abs(AudioEngine::GetParameter("Rtpc_Theme") + waves - 100) < 1,
                "the waves rise as the music falls");
    Travel(tour, k_Right, k_Middle);
    Rest(tour);
    Tour::Check(AudioEngine::GetParameter("Rtpc_Theme") == 0, "only the waves are heard at the lake");

    const Ref<Transform> swan = FindSwan(*World().GetOrCreateScene(World().GetSceneIndex(LookedAt())));
    // Each call itself runs three frames, so asking also lets time pass. The local position is
    // compared, since the world position would change with the origin too.
    const auto swims = [&] {
        const float3 start = swan->localPosition();
        tour.RunFrames(3);
        return swan->localPosition() != start;
    };
    tour.WaitUntil("the swans swim", swims);
    tour.Picture("map-lake");
    // The swan is kept from before, not searched for again: the same object has to stop out of
    // view and go on after the reverse drag.
    Travel(tour, k_Right, k_Left);
    Tour::Check(!swims(), "the swans rest out of view");
    Travel(tour, k_Left, k_Right);
    tour.WaitUntil("the swans swim on", swims);
}

} // namespace

void VisitCity(Tour& tour) {
    constexpr float k_HallReach = 2;
    tour.Tap("City");
    Rest(tour);
    const auto layer = World().CurrentLayer();
    // The green is looked up anew at each count, because the city is left and entered again
    // between them.
    const auto countGrass = [] { return CountShown(Tour::Find("Town/Green")->transform()); };
    const int tufts = countGrass();
    Tour::Check(WatchVillager(tour, "city") < k_HallReach, "the villager walks straight across");

    tour.Tap("City_Build");
    Tour::Check(WatchVillager(tour, "city-built") > k_HallReach, "the villager walks round the hall");
    Tour::Check(countGrass() < tufts - 20, "the grass under the hall hides");

    tour.Tap("City_Travel");
    Rest(tour);
    Tour::Check(World().CurrentLayer() != layer && !Tour::Find("Villager"), "the city is left");
    tour.Tap("City_Travel");
    Rest(tour);
    // The very same layer must return, not an equal one, and with a single child under its root.
    Tour::Check(World().CurrentLayer() == layer && layer->RootTransform()->childCount() == 1,
                "the city comes back from the cache");
    Tour::Check(countGrass() < tufts - 20, "the hall is still there");
    tour.Picture("city-again");

    tour.Tap("City_Build");
    // The villager is watched first, which gives the grass time to come back. The count must then
    // match the first one exactly.
    Tour::Check(WatchVillager(tour, "city-cleared") < k_HallReach && countGrass() == tufts, "way and grass recover");
    tour.BackToMenu();
}

void VisitWorldMap(Tour& tour) {
    tour.Tap("WorldMap");
    Rest(tour);
    tour.Picture("map-village");
    const Ref<Transform> root = World().CurrentLayer()->RootTransform();
    const int shownAtHome = CountShown(root);
    const double3 home = LookedAt();

    VisitLake(tour);

    // The way back, by the same drags.
    Travel(tour, k_Middle, k_Right);
    Travel(tour, k_Middle, k_Right);
    Rest(tour);
    Tour::Check(Distance(LookedAt(), home) < 0.1 && std::abs(CountShown(root) - shownAtHome) < 3,
                "everything in view is there again");

    tour.Pinch(0.55f, 4);
    Rest(tour);
    Tour::Check(World().RenderLOD() == 1, "a pinch lowers the level of detail");
    tour.Picture("map-higher");
    tour.Pinch(0.5f, 4);
    // Gathers the distinct cells active after each drag. If the root ends up with fewer children
    // than there were cells, objects have been used again for new cells.
    std::set<std::pair<int, int>> visited;
    for (int drag = 0; drag < 3; ++drag) {
        Travel(tour, {1000, 500}, {200, 300});
        for (const auto& [index, cell] : *World().GetMaybeActiveScenes()) {
            visited.emplace(index.x, index.y);
        }
    }
    Rest(tour);
    tour.Picture("map-highest");
    Tour::Check(std::cmp_less(root->childCount(), visited.size()), "cells are recycled");
    // The map has moved beyond 40,000 in game space, yet the camera is within 500 of the world's
    // zero point, so the origin must have moved along.
    Tour::Check(LookedAt().x > 40'000 && Length(CameraManager::Instance().MainCameraTransform->position()) < 500,
                "world coordinates stay small");
    tour.BackToMenu();
}

} // namespace orrin::sample
