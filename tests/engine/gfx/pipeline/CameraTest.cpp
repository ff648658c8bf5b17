/*
 * Checks that a camera's rays, screen points, matrices and frustum planes agree with each other,
 * that a degenerate projection is refused, and how the main camera is found. The CameraQueries
 * fixture gives these tests a turned and scaled camera on a 200 by 100 screen. A separate test
 * covers the debug shapes, which last for one frame.
 */
#include "engine/gfx/pipeline/Camera.h"

#include "engine/base/app/Application.h"
#include "engine/gfx/pipeline/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

class CameraQueries : public EngineTest {
protected:
    CameraQueries() {
        Screen::SetResolution(200, 100, false);
        camera->transform()->SetPositionAndRotation({10, 20, 30}, FromEuler({40, 70, 0}));
        // An uneven scale would distort depths and ray lengths if it leaked into the view matrix
        // or the rays.
        camera->transform()->SetLocalScale({2, 3, 4});
    }

    Ref<Camera> camera = SceneObject::Create()->AddComponent<Camera>(false);
};

TEST_F(CameraQueries, RaysScreenPointsAndMatricesAgree) {
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Ray ray = camera->ScreenPointToRay({150, 25});
        const float3 point = ray.GetPoint(8);
        const float3 position = camera->transform()->position();
        const float3 forward = camera->transform()->forward();

        EXPECT_NEAR(Length(ray.direction), 1, 1e-5f);
        // Orthographic rays start at different points of the plane through the camera, while
        // perspective rays all start at the camera itself.
        EXPECT_NEAR(Dot(ray.origin - position, forward), 0, 1e-4f);
        EXPECT_EQ(ray.origin == position, !orthographic);
        EXPECT_GT(Dot(point - position, camera->transform()->right()), 0);
        // The z of a screen point is the depth along the camera's forward axis, not the 8 units
        // travelled along the ray.
        EXPECT_THAT(camera->WorldToScreenPoint(point), IsNear({150, 25, Dot(point - position, forward)}, 1e-3f));
        const float3 clip = ProjectPoint(camera->projectionMatrix() * camera->viewMatrix(), point);
        // Clip x is 150 / 200 * 2 - 1 = 0.5 and clip y is 25 / 100 * 2 - 1 = -0.5.
        EXPECT_THAT(float3(clip.x, clip.y, 0), IsNear({0.5f, -0.5f, 0}));
    }
}

TEST_F(CameraQueries, FrustumPlanesHoldWhatIsOnTheScreen) {
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        FrustumPlanes planes;
        ASSERT_TRUE(camera->TryGetFrustumPlanes(planes));
        const auto sees = [&](float2 point, float distance) {
            return MayBeVisible(planes, {camera->ScreenPointToRay(point).GetPoint(distance)});
        };
        EXPECT_TRUE(sees({1, 1}, 10) && sees({199, 99}, 10));
        EXPECT_FALSE(sees({-1, 50}, 10) || sees({201, 50}, 10) || sees({100, -1}, 10) || sees({100, 101}, 10));
        // The ray through the middle runs straight forward, so distance equals depth here and
        // tests the near and far planes alone.
        EXPECT_FALSE(sees({100, 50}, 0.29f) || sees({100, 50}, 1000.1f));
    }
}

TEST_F(CameraQueries, DegenerateProjectionLeavesThePlanes) {
    const std::function<void(Camera&)> spoilers[] = {
        [](Camera& c) { c.fieldOfView = 0; },   [](Camera& c) { c.farClipPlane = c.nearClipPlane; },
        [](Camera& c) { c.nearClipPlane = 0; }, [](Camera& c) { c.SetAspect(0.0f); },
        [](Camera& c) { c.fieldOfView = NAN; },
    };
    for (const auto& spoil : spoilers) {
        const Ref<Camera> spoilt = SceneObject::Create()->AddComponent<Camera>();
        spoil(*spoilt);
        // The distance of 7 is a marker: a refused call must leave the caller's planes as they
        // were.
        FrustumPlanes planes = {Plane{k_Up, 7}};
        EXPECT_FALSE(spoilt->TryGetFrustumPlanes(planes));
        EXPECT_EQ(planes[0].distance, 7);
    }
}

TEST_F(CameraQueries, MainCameraIsTheTaggedOneEnabledOrNot) {
    EXPECT_FALSE(Camera::main());
    camera->sceneObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), camera);
    camera->sceneObject()->DestroyImmediately();
    EXPECT_FALSE(Camera::main());
}

TEST(DebugDrawing, KeepsItsColourAndLastsOneFrame) {
    DebugDraw::SetColor(k_Black);
    DebugDraw::DrawLine({}, k_Up);
    // Each shape takes the colour current when it is drawn, so this change must not reach the line
    // above.
    DebugDraw::SetColor(k_White);
    DebugDraw::DrawWireSphere({}, 2);
    EXPECT_EQ(At(DebugDraw::lines(), 0).color, k_Black);
    EXPECT_EQ(At(DebugDraw::wireSpheres(), 0).color, k_White);
    RunFrames();
    EXPECT_TRUE(DebugDraw::lines().empty() && DebugDraw::wireSpheres().empty());
}

} // namespace
} // namespace orrin::test
