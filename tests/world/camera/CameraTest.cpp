/*
 * Checks how virtual cameras are blended onto the real camera, how its clip distances are fitted
 * to a slab, and which base camera draws with which overlays. A Viewpoint registers itself when
 * constructed, so declaring one is enough for the next Update to run its step and blend it in.
 * Results are read from the real camera, which starts 100 units above the origin looking down.
 */
#include "support/FrameworkTest.h"
#include "support/Ground.h"
#include "world/camera/CameraManager.h"
#include "world/camera/CameraStackManager.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

// Hands its own address to the manager, so it must not be moved while it is registered.
struct Viewpoint : IVirtualCamera {
    Viewpoint(int32_t rank, float share, float3 place) : m_Order(rank), m_Weight(share), m_Position(place) {
        CameraManager::Instance().AddVirtualCamera(this);
    }

    int32_t order() const override { return m_Order; }
    bool CameraIsMoving() const override { return true; }
    float weight() const override { return m_Weight; }
    float filedOfView() const override { return 40; }
    float farClipPlane() const override { return 500; }
    float3 realPosition() const override { return m_Position; }
    quaternion realRotation() const override { return FromEuler({90, 0, 0}); }
    void Update() override { onUpdate(); }

    int32_t m_Order;
    float m_Weight;
    float3 m_Position;
    std::function<void()> onUpdate = [] {};
};

class Cameras : public FrameworkTest {
protected:
    // The members are initialised before this body runs, so the scene has its camera by the time
    // of Create.
    Cameras() { manager.Create(); }

    static Ref<Camera> AddCamera() { return SceneObject::Create()->AddComponent<Camera>(); }

    Ref<Camera> camera = AddCameraAbove({0, 100, 0});
    CameraManager& manager = CameraManager::Instance();
};

TEST_F(Cameras, BlendFromTheHighestOrderDownToTheFirstFullWeight) {
    const Viewpoint top(2, 0.5f, {8, 100, 0});
    const Viewpoint hidden(1, 1, {0, 900, 0});
    Viewpoint base(1, 1, {0, 100, 8});
    manager.AddVirtualCamera(&base);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("VirtualCamera Has Added!!!!"));

    manager.Update();
    // Top takes half: {4, 100, 0}. Base asks for full weight and gets the remaining half: {2, 100,
    // 4}. The field of view goes from 60 to 50 to 45 and the far plane from 1000 to 750 to 625 in
    // the same way. Hidden has the same order as base but was added earlier, and no weight is left
    // for it.
    EXPECT_THAT(camera->transform()->position(), IsNear({2, 100, 4}));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 625);
    EXPECT_TRUE(manager.CameraIsMoving);
    EXPECT_THAT(manager.TerrainRaycastCenter(), IsNear({2, 0, 4}, 0.01f));
    EXPECT_LT(manager.TerrainRaycastPoints()[1].x, 0);
    EXPECT_GT(manager.TerrainRaycastPoints()[1].z, 4);
}

TEST_F(Cameras, AStepMayDestroyAnotherCameraAndRemoveItsOwn) {
    Viewpoint first(0, 1, {1, 1, 1});
    auto second = std::make_unique<Viewpoint>(1, 1, float3(2));
    // Both cameras are gone once the steps have run, one destroyed and one removed by its own
    // step. Nothing is left to blend, so the real camera keeps its place.
    first.onUpdate = [&] {
        second.reset();
        manager.RemoveVirtualCamera(&first);
    };
    manager.Update();
    EXPECT_THAT(camera->transform()->position(), IsNear({0, 100, 0}));
    EXPECT_FALSE(manager.CameraIsMoving);
}

TEST_F(Cameras, ClipDistancesFitTheSlab) {
    // The slab reaches from the ground up to 10, and the camera looks down from 100, so it spans
    // distances 90 to 100. The effect root sits one unit behind the near plane.
    manager.SetClipPlane({k_Up, 0}, 10);
    manager.LateUpdate();
    EXPECT_NEAR(camera->nearClipPlane, 90, 0.01f);
    EXPECT_NEAR(camera->farClipPlane, 100, 0.01f);
    EXPECT_NEAR(camera->transform()->Find("EffectBindRoot")->localPosition().z, 91, 0.01f);

    // A slab 200 thick contains the camera, so the near distance falls back to 0.3 instead of
    // going negative. The change applies within the call, without a LateUpdate.
    manager.SetClipPlane({k_Up, 0}, 200);
    EXPECT_EQ(camera->nearClipPlane, 0.3f);
    manager.ClearClipPlane();
    EXPECT_EQ(camera->farClipPlane, 1000);
}

TEST_F(Cameras, TheHighestEnabledBaseDrawsWithItsOverlaysInOrder) {
    const Ref<Camera> authored = AddCamera();
    const Ref<Camera> mainOnly = AddCamera();
    const Ref<Camera> model = AddCamera();
    // Put into the list directly, not through the stack manager, and still carried over to
    // whichever base camera draws.
    camera->pipelineData()->cameraStack = {authored};
    CameraStackManager& stack = CameraStackManager::Instance();
    stack.AddOverlayCamera(mainOnly, -1, 1);
    stack.RegistCamera(BaseCameraType::UIModelCamera, model);
    EXPECT_THAT(camera->pipelineData()->cameraStack, ElementsAre(mainOnly, authored));
    EXPECT_TRUE(camera->enabled() && !model->enabled());

    stack.SetCameraEnable(BaseCameraType::UIModelCamera, true);
    // Adding the same overlay again changes its order instead of listing it twice: at -1 it drew
    // before authored, at 0 it draws after it. Its last argument keeps it off the model camera.
    stack.AddOverlayCamera(mainOnly, 0, 1);
    EXPECT_TRUE(!camera->enabled() && model->enabled());
    EXPECT_THAT(model->pipelineData()->cameraStack, ElementsAre(authored));

    model->sceneObject()->DestroyImmediately();
    // The model camera is destroyed and this test registers none for EmptyCamera, so enabling that
    // type leaves the main camera drawing.
    stack.SetCameraEnable(BaseCameraType::EmptyCamera, true);
    EXPECT_EQ(stack.GetCurBaseCameraType(), BaseCameraType::MainCamera);
    EXPECT_THAT(camera->pipelineData()->cameraStack, ElementsAre(authored, mainOnly));
    EXPECT_THROW(stack.SetCameraEnable(BaseCameraType::Max, true), IndexOutOfRangeError);
}

} // namespace
} // namespace orrin::test
