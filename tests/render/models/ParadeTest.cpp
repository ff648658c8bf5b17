/*
 * Draws a crowd of 500 soldiers in a world with ground, sun and camera, and compares whole screens
 * of pixels. The picture without soldiers is taken first and must come back exactly once the
 * parade is destroyed.
 */
#include "render/models/Parade.h"

#include <set>

#include "engine/base/app/Application.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/pipeline/Light.h"
#include "render/batched/Props.h"
#include "render/features/DefaultPipeline.h"
#include "render/skinning/GPUSkinningPlayer.h"
#include "support/GlTest.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using ParadeTest = WithGl<FrameworkTest>;

TEST_F(ParadeTest, SoldiersRunOutOfStepAndLeaveNothingBehind) {
    Screen::SetResolution(960, 540, false);
    Clock::SetFixedStep(1.0f / 30);
    RenderPipeline::SetAsset(MakeDefaultPipeline());
    BRGRenderManager::Instance()->Init(BRGRenderProperticesSchema::ForWorldShader());
    CameraManager::Instance().mainCamera = Place<Camera>({12, 6, -5});
    CameraManager::Instance().mainCamera->transform()->SetEulerAngles({35, 0, 0});
    Place<Light>()->transform()->SetEulerAngles({50, -35, 0});
    MakeSquare(WorldMaterial({0.5f, 0.7f, 0.35f}, "World/Terrain"), {}, 200)->transform()->SetEulerAngles({90, 0, 0});
    const auto draw = [] {
        RunFrames(2);
        return ReadScreen().pixels();
    };
    const std::vector<Color32> empty = draw();
    {
        Parade parade(500);
        std::set<float> frames;
        for (const std::shared_ptr<ModelObject>& model : parade.models) {
            frames.insert(std::dynamic_pointer_cast<GPUSkinningPlayer>(model->animPlayer())->frameProperty);
        }
        // Soldiers that had all started at the same time would share a single frame.
        EXPECT_GT(frames.size(), 10U);

        const std::vector<Color32> before = draw();
        // The AnimStates are updated by Parade::RunFrame, not by the frames inside draw. So the
        // next picture differs through these two steps, and the one after it through the rim
        // colour.
        parade.RunFrame();
        parade.RunFrame();
        const std::vector<Color32> after = draw();
        EXPECT_TRUE(after != before);
        // Soldier 12 is in the middle of the front rank, right before the camera at x = 12.
        parade.models[12]->materialPropSet().SetVector(ID_RimLightColor, {1, 1, 0, 1});
        EXPECT_TRUE(draw() != after);
    }
    EXPECT_TRUE(draw() == empty);
}

} // namespace
} // namespace orrin::test
