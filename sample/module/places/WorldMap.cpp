/*
 * Lays out a huge square world from a small repeating pattern and makes it the world manager's
 * current layer. Enter hands the layout, the scene names and a controller to the manager, then
 * points the camera at the middle. Destroying the place puts an empty layer with no controller in
 * its stead.
 */
#include "places/WorldMap.h"

#include "world/GameWorldManager.h"

namespace orrin::sample {
namespace {

constexpr int32_t k_CellCount = 1000;
constexpr float k_CellSide = 80;
// The centre of cell 500, not a corner between cells: 1001 * 80 / 2 = 40040, halfway through 40000
// to 40080. As 500 % 4 is 0, that cell is k_Pattern[0][0], a village.
constexpr double k_Middle = (k_CellCount + 1) * k_CellSide / 2;

// The values index sceneAssetName in Enter, so both must keep the same order.
enum SceneAsset : int32_t { k_Woods, k_Village, k_Lake };
/// Repeated all over the map, by x and then by z.
constexpr SceneAsset k_Pattern[4][4] = {{k_Village, k_Woods, k_Lake, k_Woods},
                                        {k_Lake, k_Woods, k_Woods, k_Village},
                                        {k_Woods, k_Village, k_Woods, k_Woods},
                                        {k_Woods, k_Woods, k_Village, k_Lake}};

ReadOnlyArray2D<int32_t> MakeLayout() {
    std::vector<std::vector<int32_t>> layout(k_CellCount, std::vector<int32_t>(k_CellCount));
    for (size_t x = 0; x < k_CellCount; ++x) {
        for (size_t z = 0; z < k_CellCount; ++z) {
            layout[x][z] = k_Pattern[x % std::size(k_Pattern)][z % std::size(k_Pattern)];
        }
    }
    return layout;
}

/// Nothing of the game's lives in the map's cells, so all that leave the window are recycled.
class MapController final : public IGameWorldController {
    bool SceneIsUsing(GameScene&) override { return false; }
};

} // namespace

void WorldMap::Enter(MapCamera& camera) {
    const GameWorldBuildInfo map{.TotalSceneCount = int2(k_CellCount),
                                 .singleSceneSize = float2(k_CellSide),
                                 .sceneAssetName = {"Woods", "Village", "Lake"},
                                 .sceneLayout = MakeLayout(),
                                 .cacheSceneCount = 4};
    GameWorldManager::MaxWaitUnloadAssetCount = 4;
    GameWorldManager::Instance().SwitchWorldLayer("Map", map, std::make_shared<MapController>());
    // The range ends four cell sides short of k_Middle: 40040 - 320 = 39720.
    camera.Show(
        {.target = {k_Middle, 0, k_Middle}, .range = k_Middle - 4 * k_CellSide, .distance = 75, .maxDistance = 240});
}

WorldMap::~WorldMap() {
    GameWorldManager::Instance().SwitchWorldLayer({}, {}, nullptr);
}

} // namespace orrin::sample
