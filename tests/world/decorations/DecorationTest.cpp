/*
 * Checks that decorations on the ground hide while an obstacle covers them in view of the camera.
 * Update begins a check and LateUpdate finishes it, so a pass needs both in that order. A
 * decoration starts hidden: the first value its callback hears is true, and false follows once a
 * pass finds it uncovered. Later calls come when the answer changes, which is why the expected
 * lists alternate.
 */
#include "support/FrameworkTest.h"
#include "support/Ground.h"
#include "world/camera/CameraManager.h"
#include "world/decorations/WorldDecorationManager.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

class Decorations : public FrameworkTest {
protected:
    Decorations() {
        CameraManager::Instance().Create();
        manager.Create();
    }

    static Ref<Transform> Place(float2 position) {
        const Ref<Transform> transform = SceneObject::Create()->transform();
        transform->SetPosition(FromXZ(position));
        return transform;
    }

    WorldDecorationHandle AddGrass(float2 position) {
        return manager.AddDecorationObject(Place(position), 1, 0, [this](int, bool hide) { heard.push_back(hide); });
    }

    void RunPass() {
        manager.Update();
        manager.LateUpdate();
    }

    Ref<Camera> camera = AddCameraAbove({0, 100, 0});
    WorldDecorationManager& manager = WorldDecorationManager::Instance();
    std::vector<bool> heard;
};

TEST_F(Decorations, HideOnlyUnderAnObstacleInView) {
    // An obstacle covers half its size to each side of its centre. At 12 with size 4 it spans 10
    // to 14 and hides grass on its very edge at 10; at 10.5 with size 0.5 it begins at 10.25 and
    // misses it. Further cases cover negative coordinates, a covered spot out of view, and an
    // enormous size.
    const struct {
        float2 grass, obstacle, size;
        bool hides;
    } cases[] = {
        {{10, 10}, {12, 10}, {4, 4}, true},    {{10, 10}, {14.5f, 10}, {2, 2}, false},
        {{-2, -2}, {1, 1}, {8, 8}, true},      {{10, 10}, {10.5f, 10.5f}, {0.5f, 0.5f}, false},
        {{900, 10}, {900, 10}, {4, 4}, false}, {{10, 10}, {0, 0}, {1e30f, 1e30f}, true},
    };
    for (const auto& each : cases) {
        WorldDecorationHandle grass = AddGrass(each.grass);
        WorldDecorationObstacleHandle house = manager.AddObstacle(Place(each.obstacle), {}, each.size);
        RunPass();
        EXPECT_EQ(heard.back(), each.hides) << testing::PrintToString(each.obstacle);
        house.Dispose();
        RunPass();
        // The grass is already shown by now, so disposing it adds no second false.
        grass.Dispose();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(true, false));
    }
}

TEST_F(Decorations, ACameraThatSeesTheHorizonCostsNothing) {
    // The upper edge of the view dips about 0.001 degrees below the horizon, so from a height of
    // 100 it meets the ground millions of units away. The check must still finish and find the
    // grass at 5000.
    camera->transform()->SetEulerAngles({camera->fieldOfView / 2 + 0.001f, 0, 0});
    WorldDecorationHandle grass = AddGrass({0, 5000});
    manager.AddObstacle(Place({0, 4990}), {0, 10}, {4, 4});
    manager.Update(); // Its late update never comes.
    RunPass();
    EXPECT_THAT(heard, ElementsAre(true));
    // Disposing a hidden decoration shows it again; doing so twice reports once.
    grass.Dispose();
    grass.Dispose();
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Decorations, TheCheckSeesWhereADecorationWasWhenItBegan) {
    const Ref<Transform> grass = Place({40, 40});
    manager.AddDecorationObject(grass, 1, 0, [this](int, bool hide) { heard.push_back(hide); });
    manager.AddObstacle(Place({10, 10}), {}, {4, 4});
    RunPass();
    manager.Update();
    // Moves under the obstacle between the two halves of the check. The running check keeps the
    // old place, and the next pass hides the grass.
    grass->SetPosition(FromXZ(float2(10, 10)));
    manager.LateUpdate();
    EXPECT_THAT(heard, ElementsAre(true, false));
    RunPass();
    EXPECT_THAT(heard, ElementsAre(true, false, true));
}

TEST_F(Decorations, ACallbackMayRemoveItselfAndAddOthers) {
    WorldDecorationHandle handle;
    // Disposes its own registration and adds 200 more, then reads its captures. The callback must
    // therefore stay alive until it returns, and the long text would reveal it if it did not.
    handle = manager.AddDecorationObject(Place({}), 1, 7, [&, text = std::string(99, 'x')](int context, bool hide) {
        if (!hide) {
            handle.Dispose();
            for (int i = 0; i < 200; ++i) {
                manager.AddDecorationObject(Place({}), 1, 0, nullptr);
            }
            heard.push_back(context == 7 && text.back() == 'x');
        }
    });
    RunPass();
    EXPECT_THAT(heard, ElementsAre(true));

    WorldDecorationHandle outliving = AddGrass({});
    manager.Release();
    // The manager has already let go of this decoration, so the late call must report nothing.
    outliving.Dispose();
    EXPECT_EQ(heard.size(), 2);
}

} // namespace
} // namespace orrin::test
