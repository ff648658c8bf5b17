#include "content/Bakers.h"
#include "core/objects/GameObjectPool.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/gfx/renderers/MeshRenderer.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/math/Random.h"
#include "engine/nav/NavigationBaker.h"
#include "engine/scene/Scene.h"
#include "support/FrameworkTest.h"
#include "support/GlTest.h"
#include "support/Ground.h"
#include "support/Publish.h"
#include "world/navigation/GameObjectNavMeshObstacle.h"
#include "world/navigation/NavgationPreview.h"
#include "world/navigation/NavgationSurface.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

constexpr float3 k_Offset{100, 0, 200};
constexpr float3 k_West = k_Offset + float3(3, 0, 20);
constexpr float3 k_Middle = k_Offset + float3(20, 0, 20);
constexpr float3 k_East = k_Offset + float3(37, 0, 20);

class Navigation : public FrameworkTest {
protected:
    Navigation() {
        surface->transform()->SetPosition(k_Offset);
        Load(baked.bytes);
    }

    void Load(const Bytes& bytes) {
        const AssetRef<NavgationData> data = MakeAsset<NavgationData>();
        data->SetData(baked.bounds.min(), baked.bounds.max(), MakeAsset<TextAsset>(bytes));
        data->cellHeight = NavigationSettings().cellHeight;
        surface->SetData(data);
    }

    static Ref<NavgationObstacle> AddBox(float3 position, float3 size, float yaw = 0) {
        const Ref<SceneObject> object = SceneObject::Create();
        object->transform()->SetPositionAndRotation(position, FromEuler({0, yaw, 0}));
        const Ref<NavgationObstacle> obstacle = object->AddComponent<NavgationObstacle>();
        obstacle->SetBoxSize(size);
        return obstacle;
    }

    static bool IsWalkable(float3 point) {
        RunFrames();
        return Navgation::SamplePosition(point, point, 0.3f);
    }

    bool Cross() {
        RunFrames();
        return Navgation::FindPath(k_West, k_East, path, true, PathOptimizeMode::LineOptimized);
    }

    const BakedNavigation baked = BakeNavigation(GroundSquare(40));
    Ref<NavgationSurface> surface = SceneObject::Create()->AddComponent<NavgationSurface>();
    std::vector<float3> path;
};

TEST_F(Navigation, APathGoesRoundABuildingAndRecovers) {
    ASSERT_TRUE(Cross());
    EXPECT_THAT(path, ElementsAre(IsNear(k_West, 0.01f), IsNear(k_East, 0.01f)));

    const auto building =
        GameObjectPool::Instance()->GetObject<GameObjectNavMeshObstacle>(GameObjectType::NavMeshObstacle, nullptr);
    building->transform->SetPosition(k_Middle);
    building->SetSize({6, 2, 10});
    ASSERT_TRUE(Cross());
    EXPECT_TRUE(std::ranges::any_of(path, [](float3 point) { return std::abs(point.z - k_Middle.z) >= 5; }));

    building->SetSize({6, 2, 100});
    EXPECT_FALSE(Cross());
    EXPECT_TRUE(path.empty());
    building->Release();
    ASSERT_TRUE(Cross());
    EXPECT_EQ(path.size(), 2);
}

TEST_F(Navigation, EachKindOfObstacleCarvesItsOwnShape) {
    const Ref<NavgationObstacle> obstacle = AddBox(k_Middle, {2, 2, 16}, 45);
    EXPECT_FALSE(IsWalkable(k_Middle + float3(4, 0, 4)));
    EXPECT_TRUE(IsWalkable(k_Middle + float3(-4, 0, 4)));

    obstacle->SetType(NavgationObstacleType::StaticBox);
    EXPECT_TRUE(IsWalkable(k_Middle + float3(4, 0, 4)));
    EXPECT_FALSE(IsWalkable(k_Middle + float3(0, 0, 6)));

    obstacle->SetType(NavgationObstacleType::Capsule);
    EXPECT_TRUE(IsWalkable(k_Middle));
    obstacle->SetCapsuleSize({8, 2});
    EXPECT_FALSE(IsWalkable(k_Middle + float3(3, 0, 0)));
    EXPECT_TRUE(IsWalkable(k_Middle + float3(3.8f, 0, 3.8f)));
}

TEST_F(Navigation, AReloadCarvesTheObstaclesThatAreLeft) {
    const Ref<NavgationObstacle> gone = AddBox(k_West, float3(3));
    for (int i = 0; i < 200; ++i) {
        AddBox(k_Middle, float3(3));
    }
    surface->SetEnabled(false);
    gone->SetEnabled(false);
    EXPECT_FALSE(IsWalkable(k_East));
    surface->SetEnabled(true);
    EXPECT_TRUE(IsWalkable(k_West));
    EXPECT_FALSE(IsWalkable(k_Middle));

    surface->sceneObject()->DestroyImmediately();
    EXPECT_TRUE(Navgation::ActiveScenes().empty());
}

TEST_F(Navigation, PointsAreFoundOnTheMeshAndWithinReach) {
    AddBox(k_Middle, float3(6));
    RunFrames();
    float3 point{};
    EXPECT_FALSE(Navgation::FindPath(k_Middle, k_East, path));
    for (const float reach : {0.0f, k_MaxFloat}) {
        EXPECT_TRUE(surface->SamplePosition(k_Middle, point, reach));
        EXPECT_NEAR(Distance(point, k_Middle), 3, 0.5f);
    }
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(surface->RandomPoint(point) && surface->Contains(point));
        EXPECT_TRUE(surface->RandomPointAroundCircle(k_West, 2, point));
        EXPECT_LE(Distance(XZ(point), XZ(k_West)), 2.001f);
    }
}

TEST_F(Navigation, DamagedBytesAreAnError) {
    Bytes flipped = baked.bytes;
    flipped[500] ^= 1;
    const auto forged = [this](auto change) {
        NavigationFile file;
        file.Read(baked.bytes);
        change(file);
        return file.Write();
    };
    for (const Bytes& bytes : {Bytes(), Bytes(baked.bytes.begin(), baked.bytes.end() - 1), flipped,
                               forged([](NavigationFile& file) { file.header.cellSize = 0; }),
                               forged([](NavigationFile& file) { file.layers[0].connections[0] = 15; }),
                               forged([](NavigationFile& file) { file.layers[1].tile.x = -1; })}) {
        Load(bytes);
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Recast NavMesh Init Error, Code=")));
        EXPECT_FALSE(Cross());
    }
}

TEST_F(Navigation, NonsenseUnderAGoodChecksumDoesNoHarm) {
    Random random(1);
    const Bytes oneTile = BakeNavigation(GroundSquare(12)).bytes;
    for (int round = 0; round < 300; ++round) {
        NavigationFile file;
        file.Read(oneTile);
        NavigationFile::Layer& layer = file.layers.front();
        for (int i = 0; i < round * 4; ++i) {
            const int cell = random.NextInt(1, 47) + random.NextInt(1, 47) * NavigationFile::k_TileSide;
            auto& cells = i % 3 == 0 ? layer.connections : i % 3 == 1 ? layer.heights : layer.areas;
            cells[cell] = static_cast<uint8_t>(random.NextInt(i % 3 == 2 ? 64 : 256));
        }
        NavigationMesh mesh;
        const bool isLoaded = mesh.InitData(file.Write()) == NavigationStatus::Ok;
        float3 points[8];
        EXPECT_TRUE(mesh.FindPath(float3(5), {1, 0, 1}, {11, 0, 11}, points) == 0 || isLoaded);
    }
}

constexpr int k_TileSide = NavigationFile::k_TileSide;
constexpr uint8_t k_Walkable = 63;
/// A cell's connections: a bit for each neighbour on the tile that it leads to, and these bits shifted by
/// `k_IntoNextTile` for the next tile.
constexpr uint8_t k_ToLeft = 1, k_ToFront = 2, k_ToRight = 4, k_ToBack = 8;
constexpr uint8_t k_ToAll = k_ToLeft | k_ToFront | k_ToRight | k_ToBack;
constexpr int k_IntoNextTile = 4;

/// Where a path from `from` towards `to` ends, when there is one.
std::optional<float3> PathEnd(NavigationMesh& mesh, float3 from, float3 to) {
    float3 points[8];
    const int count = mesh.FindPath({0.5f, 1, 0.5f}, from, to, points);
    return count > 0 ? std::optional(points[count - 1]) : std::nullopt;
}

/// A tile whose outlines share no corner, in cells such as a baked file holds: a strip along its west edge, where the
/// ground goes on into the next tile, steps down one climb halfway along; the ground east of it lies a climb above the
/// strip's upper half, and beside the lower half there may be a hole. The polygon builder takes out the hole's corner
/// at the step, since the only cells that meet there are the strip's, which both lead into the next tile.
NavigationFile LedgeTile(bool withHole) {
    constexpr int k_Step = 2;

    const auto isGround = [withHole](int x, int z) {
        return x >= 0 && z >= 0 && x < k_TileSide && z < k_TileSide && !(withHole && x > 0 && z >= k_TileSide / 2);
    };
    const auto height = [](int x, int z) { return x > 0 ? 2 * k_Step : z < k_TileSide / 2 ? k_Step : 0; };
    const auto joins = [&](int x, int z, int dx, int dz, uint8_t bit) -> uint8_t {
        const bool isClimbable = std::abs(height(x, z) - height(x + dx, z + dz)) <= k_Step;
        return isGround(x + dx, z + dz) && isClimbable ? bit : 0;
    };
    NavigationFile file;
    file.header = {.cellSize = 0.25f, .cellHeight = 0.2f, .agentHeight = 2, .agentClimb = k_Step * 0.2f};
    NavigationFile::Layer& layer = file.layers.emplace_back();
    layer.maxY = 1;
    for (int z = 0; z < k_TileSide; ++z) {
        for (int x = 0; x < k_TileSide; ++x) {
            if (isGround(x, z)) {
                const size_t cell = x + z * k_TileSide;
                layer.areas[cell] = k_Walkable;
                layer.heights[cell] = static_cast<uint8_t>(height(x, z));
                layer.connections[cell] = (x == 0 ? k_ToLeft << k_IntoNextTile : joins(x, z, -1, 0, k_ToLeft)) |
                                          joins(x, z, 0, 1, k_ToFront) | joins(x, z, 1, 0, k_ToRight) |
                                          joins(x, z, 0, -1, k_ToBack);
            }
        }
    }
    return file;
}

// On such a tile the library's polygon builder, as Debian ships it, reads one vertex past the end of its array: on
// loading when the file has the hole, on carving when an obstacle makes it. Only the sanitizers' build sees the read.
TEST_F(Navigation, ALedgeBesideAHoleAtATileEdgeIsWalked) {
    const float3 stripFoot{0.125f, 0, 11.5f};
    const float3 farCorner{11.5f, 0.8f, 0.5f};
    const float3 hole{11, 0.8f, 11};
    for (const bool isHoleInFile : {true, false}) {
        NavigationMesh mesh;
        ASSERT_EQ(mesh.InitData(LedgeTile(isHoleInFile).Write()), NavigationStatus::Ok);
        if (!isHoleInFile) {
            // Over the cells of the hole, and none of the strip's.
            mesh.AddBoxObstacle({0.3f, -1, 6.05f}, {13, 2, 13});
            mesh.Update();
        }
        EXPECT_THAT(PathEnd(mesh, stripFoot, farCorner), Optional(IsNear(farCorner, 0.05f)));
        const std::optional<float3> besideHole = mesh.FindNearestPoint(float3(12), hole);
        ASSERT_TRUE(besideHole);
        EXPECT_GT(Distance(XZ(*besideHole), XZ(hole)), 2);
    }
}

/// A strip of ground along the north of a tile, with a notch at its east end, above columns of two kinds of ground in
/// turn. Each column meets the strip at a corner of its own, and the strip's polygons fan out to them from the notch's
/// inner corner. The strip's cells also lead into the next tile eastwards where they join their neighbours here, which
/// a baked file never has, so the polygon builder tries to remove that corner.
NavigationFile FanTile() {
    constexpr int k_StripFirstRow = 42;
    constexpr int k_NotchFirstRow = 46;
    constexpr int k_NotchFirstColumn = 40;
    constexpr int k_ColumnsFirst = 24;
    constexpr uint8_t k_OtherKind = 1;

    NavigationFile file;
    file.header = {.cellSize = 0.25f, .cellHeight = 0.2f, .agentHeight = 2, .agentClimb = 0.4f};
    NavigationFile::Layer& layer = file.layers.emplace_back();
    layer.maxY = 1;
    for (int z = 0; z < k_TileSide; ++z) {
        for (int x = 0; x < k_TileSide; ++x) {
            const size_t cell = x + z * k_TileSide;
            const bool isInNotch = z >= k_NotchFirstRow && x >= k_NotchFirstColumn;
            if (z < k_StripFirstRow) {
                layer.areas[cell] = x >= k_ColumnsFirst && x % 2 == 1 ? k_OtherKind + 1 : k_OtherKind;
            } else if (!isInNotch) {
                layer.areas[cell] = k_Walkable;
            }
            // Those over the tile's edges are taken out below.
            layer.connections[cell] = k_ToAll | (layer.areas[cell] == k_Walkable ? k_ToRight << k_IntoNextTile : 0);
        }
    }
    for (int i = 0; i < k_TileSide; ++i) {
        layer.connections[i * k_TileSide] &= ~k_ToLeft;
        layer.connections[i + (k_TileSide - 1) * k_TileSide] &= ~k_ToFront;
        layer.connections[k_TileSide - 1 + i * k_TileSide] &= ~k_ToRight;
        layer.connections[i] &= ~k_ToBack;
    }
    return file;
}

// Under the sanitizers: the library's polygon builder, as Debian ships it, counts the polygons round a corner to remove
// it, and writes past the end of its array when 17 edges or more meet there.
TEST_F(Navigation, ACornerWhereManyPolygonsMeetIsBuiltSafely) {
    NavigationMesh mesh;
    ASSERT_EQ(mesh.InitData(FanTile().Write()), NavigationStatus::Ok);
    const float3 westEnd{0.5f, 0, 11.5f};
    const float3 eastEnd{11.5f, 0, 11};
    EXPECT_THAT(PathEnd(mesh, westEnd, eastEnd), Optional(IsNear(eastEnd, 0.05f)));
}

/// Cells at a tile's east end that lead to neighbours that are not there, drawn from south to north: `#` leads every
/// way on the tile; `E` every way but east on it and east into the next tile, and `e` likewise but not south. A fuzzer
/// made them, and the checksum covers them.
NavigationFile CellsLeadingNowhere() {
    constexpr int k_FirstColumn = 28;
    constexpr int k_FirstRow = 35;
    constexpr uint8_t k_EastOut = k_ToLeft | k_ToFront | k_ToRight << k_IntoNextTile;
    constexpr std::string_view k_Rows[] = {
        "...................E", "...................e", "...................E",
        "...................E", "...................E", "...................E",
        "..............#####E", ".............##.....", "...###########......",
    };

    NavigationFile file;
    file.header = {.cellSize = 0.25f, .cellHeight = 0.2f, .agentHeight = 2, .agentClimb = 0.4f};
    NavigationFile::Layer& layer = file.layers.emplace_back();
    for (int row = 0; row < std::ssize(k_Rows); ++row) {
        for (int column = 0; column < std::ssize(k_Rows[row]); ++column) {
            const char kind = k_Rows[row][column];
            const size_t cell = k_FirstColumn + column + (k_FirstRow + row) * k_TileSide;
            if (kind != '.') {
                layer.areas[cell] = k_Walkable;
                layer.connections[cell] = kind == '#' ? k_ToAll : kind == 'E' ? k_EastOut | k_ToBack : k_EastOut;
            }
        }
    }
    return file;
}

// On such cells the polygon builder takes out a corner whose polygons' far edges do not join up. The library, as Debian
// ships it, then triangulated a hole of fewer than three corners from indices that it never wrote.
TEST_F(Navigation, CellsWhoseOutlinesCannotCloseAreRefused) {
    NavigationMesh mesh;
    EXPECT_EQ(mesh.InitData(CellsLeadingNowhere().Write()), NavigationStatus::TooComplex);
}

using NavigationPicture = WithGl<Navigation>;

TEST_F(NavigationPicture, ThePreviewCoversTheMeshButNotItsHoles) {
    AddCameraAbove(k_Middle + k_Up * 45.0f);
    AddBox(k_Middle, {6, 2, 16}, 30);
    RunFrames();
    NavgationPreview::SetActive(true);
    RunFrames();
    const Picture picture = ReadScreen();
    EXPECT_THAT(picture(32, 32), IsColor(k_Black));
    EXPECT_GT(picture(16, 32).g, picture(16, 32).r + 20);

    const AssetRef<Mesh> mesh = Scene::Find("NavgationPreview")->GetComponent<MeshFilter>()->sharedMesh;
    EXPECT_THAT(mesh->bounds().center, IsNear(k_Middle + float3(0, 0.3f, 0), 0.1f));
    EXPECT_THAT(mesh->normals().front(), IsNear(k_Up));
    NavgationPreview::SetActive(false);
    EXPECT_FALSE(mesh || NavgationPreview::Active());
}

TEST_F(Navigation, TheContentToolBakesPlacedMeshes) {
    const std::string folder = Application::folders().data;
    Files::WriteText(Paths::Join(folder, "Tile.json"), R"({"$type": "Mesh",
        "positions": [[0, 0, 0], [0, 0, 1], [1, 0, 1], [1, 0, 0]], "subMeshes": [[0, 1, 2, 0, 2, 3]]})");
    const std::string recipe = R"({"meshes": [{"file": "Tile.json", "position": [40, 0, 0], "scale": [-40, 1, 40]}]})";
    for (const AssetFile& file :
         content::Bake({"City.navigation.json", Bytes(recipe.begin(), recipe.end())}, folder).files) {
        Publish(file.path, std::string(AsText(file.bytes)));
    }
    surface->SetData(LoadNow<NavgationData>("City"));
    EXPECT_TRUE(Cross());
}

} // namespace
} // namespace orrin::test
