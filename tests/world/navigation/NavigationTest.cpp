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
