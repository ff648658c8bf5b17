/*
 * Checks what the render pipeline submits, in which order and with which values, by reading a
 * recording device instead of pixels. The Pipeline fixture turns logging on; Marked places squares
 * whose materials carry a number, and MarksOfAFrame runs one frame and returns those numbers in
 * draw order. Scripted passes hook into chosen events to change the scene or draw during a frame.
 * Other tests look at published shader globals, a renderer's own material and components loaded
 * from content.
 */
#include <fmt/format.h>

#include "Stage.h"
#include "engine/canvas/RectangleTransform.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/pipeline/SceneUniforms.h"
#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/gfx/renderers/SpriteRenderer.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/host/EngineTypes.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view k_TaggedShader = R"(#pragma shader Tagged
#pragma keywords LIGHTMAP_ON
uniform float _Mark;
uniform vec4 _LightmapScaleOffset;
#pragma pass Forward
#pragma pass Outline
)";

class Pipeline : public EngineTest {
protected:
    Pipeline() { device.isLogging = true; }

    /// A square whose draws can be told apart in the log.
    Ref<MeshRenderer> Marked(float mark, int queue = RenderQueue::k_Opaque, float3 center = {}) {
        // Each square gets a material of its own from the common shader, so its mark and queue do
        // not affect the others.
        const Ref<MeshRenderer> renderer = MakeSquare(MakeAsset<Material>(material->shader()), center);
        renderer->sharedMaterial->SetFloat("_Mark", mark);
        renderer->sharedMaterial->SetRenderQueue(queue);
        return renderer;
    }

    std::vector<float> MarksOfAFrame() {
        // Emptying the log first limits the result to this one frame.
        device.log.clear();
        RunFrames();
        std::vector<float> marks;
        for (const RecordingDevice::LoggedDraw& draw : device.log) {
            // The lookup throws when a draw carries no mark, so tests with unmarked squares read
            // the log directly.
            marks.push_back(draw.uniforms.at("_Mark")[0].x);
        }
        return marks;
    }

    RecordingDevice& device = RecordingDevice::Current();
    Ref<Camera> camera = MakeCamera();
    AssetRef<Material> material = MaterialOf(k_TaggedShader);
};

TEST_F(Pipeline, SortsByLayerOrderQueueAndDistance) {
    Marked(9, 3000)->SetSortingLayerName("HUD");
    // This order and the -40000 below do not fit in 16 signed bits, so a sort key that cut them
    // short would misplace both squares.
    Marked(8, 3000)->sortingOrder = 49900;
    Marked(7, 3001, {0, 0, 50});
    Marked(5, 3000, {0, 0, 1});
    // Squares 5 and 6 have the same depth though 6 is farther in a straight line. Drawing 5 first
    // shows that distance is measured along the view, with ties left in order of creation.
    Marked(6, 3000, {9, 0, 1});
    Marked(4, 3000, {0, 0, 2});
    Marked(3, 4000)->sortingOrder = -40000;
    // Queue 2500 still counts as opaque: it is drawn before square 3, whose very low order would
    // otherwise put it first.
    Marked(2, 2500);
    Marked(1, 2000, {0, 0, 50});
    EXPECT_THAT(MarksOfAFrame(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(Pipeline, DrawsNothingThatIsUnseenDisabledOrDestroyed) {
    const float3 outside{500, 0, 0};
    Marked(0, 2000, outside);
    // Culling goes by the bounds, so widening them brings this square back although its mesh stays
    // out of view.
    Marked(1, 2000, outside)->localBounds = Bounds{{}, float3(100)};
    Marked(0)->SetEnabled(false);
    Marked(0)->sceneObject()->SetLayer(3);
    camera->cullingMask = ~Layers::MaskOf(3);
    Marked(0)->sharedMaterial->Destroy();
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    Marked(0)->GetComponent<MeshFilter>()->sharedMesh = mesh;
    mesh->Destroy();

    const Ref<Renderer> doomed = Marked(0);
    const Ref<Renderer> stripped = Marked(0);
    // Event 250 falls after culling and before the opaque draws. Both squares are already listed
    // by then, so the drawing step itself must notice the missing object and the missing material.
    ScriptedFeature::Install()->Add(250, [&](auto&, auto&) {
        doomed->sceneObject()->DestroyImmediately();
        stripped->sharedMaterial = nullptr;
    });
    EXPECT_THAT(MarksOfAFrame(), ElementsAre(1));
}

TEST_F(Pipeline, AnObjectDrawsWhereItIsWhenDrawnThoughItsTransformWasMovedOrReplacedSinceTheCull) {
    const Ref<MeshRenderer> moved = MakeSquare(Opaque(k_White));
    const Ref<MeshRenderer> replaced = MakeSquare(Opaque(k_White), {0, 0, 1});
    ScriptedFeature::Install()->Add(250, [&](auto&, auto&) {
        moved->transform()->SetPosition({5, 0, 0});
        // Adding this component replaces the object's transform, so a pointer kept since the cull
        // would no longer lead to the current position.
        replaced->sceneObject()->AddComponent<RectangleTransform>()->SetPosition({0, 7, 1});
    });
    device.log.clear();
    RunFrames();
    ASSERT_EQ(device.log.size(), 2);
    // Column 3 of the matrix holds the translation. The moved square is logged first because it is
    // nearer, at z = 0 against 1.
    EXPECT_EQ(device.log[0].uniforms.at("_ObjectToWorld").at(3), float4(5, 0, 0, 1));
    EXPECT_EQ(device.log[1].uniforms.at("_ObjectToWorld").at(3), float4(0, 7, 1, 1));
}

TEST_F(Pipeline, PassesAreAllSetUpThenRunByEventThenCleanedUpEvenWhenOneThrows) {
    // The disabled overlay must not set up the passes again, which would add more marks to the
    // story.
    MakeOverlay(*camera, 5)->SetEnabled(false);
    const AssetRef<ScriptedFeature> feature = ScriptedFeature::Install();
    std::string story;
    for (const auto& entry : {std::pair{600, 'd'}, {450, 'b'}, {450, 'c'}, {250, 'a'}}) {
        // The pass runs long after this loop turn has ended, so it takes the name by value.
        const char name = entry.second;
        ScriptedPass& pass = feature->Add(entry.first, [&, name](auto&, auto&) {
            story += fmt::format(" {}{}", name, device.log.size());
            if (name == 'b') {
                // Dropping the pipeline in mid-frame must not free the feature yet, as its later
                // passes and clean-ups still have to run. It is gone once the frame is over.
                RenderPipeline::SetAsset(nullptr);
                throw Error("Out of ink");
            }
        });
        pass.setUp = [&](auto&, auto&) { story += '<'; };
        pass.cleanUp = [&] { story += '>'; };
    }
    RenderPipeline::onOverlay().Add([&] { story += " overlay"; });
    Marked(1);
    Marked(2, 3000);
    EXPECT_TRUE(feature->isLive);

    RunFrames();
    // Each digit is the number of draws logged so far: none before a, the opaque square before b
    // and c, and the blended one too before d. Passes b and c share an event and keep the order of
    // adding, and c still runs after b has thrown.
    EXPECT_EQ(story, "<<<< a0 b1 c1 d2>>>> overlay");
    EXPECT_FALSE(feature->isLive);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Out of ink")));
}

TEST_F(Pipeline, PassDrawsByTagQueueAndLayerIntoItsOwnTarget) {
    Marked(1, 1999);
    Marked(2, 2000);
    Marked(3, 2200)->sceneObject()->SetLayer(4);
    Marked(4, 2400);
    const AssetRef<RenderTexture> target = MakeAsset<RenderTexture>(RenderTextureDescriptor{});
    ScriptedPass& pass = ScriptedFeature::Install()->Add(250, [](RenderContext& context, auto&) {
        // Both ends of the queue range count, so 2000 and 2400 are drawn. Square 1 falls just
        // below it, and square 3 is left out by its layer.
        context.DrawRenderers(std::array<PropertyId, 1>{"Outline"}, Sorting::Opaque, {2000, 2400, ~Layers::MaskOf(4)});
    });
    pass.setUp = [&](auto&, auto&) { pass.ConfigureTarget(target); };

    // The pass draws 2 and 4 first, then the camera draws all four squares as usual.
    ASSERT_THAT(MarksOfAFrame(), ElementsAre(2, 4, 1, 2, 3, 4));
    EXPECT_THAT(device.log[1].program, HasSubstr("pass 1"));
    EXPECT_EQ(device.log[1].target, target->gpuTarget());
    // The pass's own target must not stick, so the camera's draws go back to the screen.
    EXPECT_EQ(device.log[2].target, RenderTexture::OfScreen()->gpuTarget());
}

TEST_F(Pipeline, FrameBufferFlagIsReadBeforeTheSetUp) {
    std::vector<int> widths;
    ScriptedPass& pass = ScriptedFeature::Install(0.5f)->Add(600, [&](auto&, CameraData& data) {
        widths.push_back(data.colorTarget->width());
        EXPECT_EQ(data.targetDescriptor.width / data.renderScale, camera->pixelSize().x);
    });
    // Set during the first frame's set-up, the flag comes too late for that frame, which keeps the
    // half-width target. The second frame draws at full width.
    pass.setUp = [&](auto&, auto&) { camera->pipelineData()->rendersIntoFrameBuffer = true; };
    RunFrames(2);
    EXPECT_THAT(widths, ElementsAre(camera->pixelSize().x / 2, camera->pixelSize().x));
}

TEST_F(Pipeline, CommandBufferCopiesItsBlocksAndRunsOnlyWhenExecuted) {
    const CommandBuffer::Pooled commands = CommandBuffer::Get("Labels");
    PropertyBlock block;
    block.SetFloat("_Mark", 1);
    commands->DrawMesh(Mesh::Quad(), k_IdentityMatrix, material, 0, 0, &block);
    commands->Blit(Texture::White(), PropertyId("_Missing"));
    {
        const ProfilingScope scope(*commands, "Broken");
        commands->Blit(Texture::White(), PropertyId("_Missing"));
    }
    // The first draw was recorded with the value 1, and changing the block afterwards must not
    // alter it.
    block.SetFloat("_Mark", 2);
    std::vector matrices(1023, k_IdentityMatrix);
    commands->DrawMeshInstanced(Mesh::Quad(), Instances::OfMatrices(matrices), material, 0, 0, &block);
    commands->SetGlobalFloat("_Mark", 3);
    commands->DrawMesh(Mesh::Quad(), k_IdentityMatrix, material);
    // One instance more than 1023 is refused while recording, and the commands recorded before it
    // stay usable.
    matrices.push_back(k_IdentityMatrix);
    EXPECT_THROW(commands->DrawMeshInstanced(Mesh::Quad(), Instances::OfMatrices(matrices), material),
                 ArgumentOutOfRangeError);
    // Setting a global is only recorded so far. It takes effect on execution, in time for the last
    // draw, which has no block and so reads 3.
    EXPECT_FALSE(ShaderGlobals().Has("_Mark"));

    ScriptedFeature::Install()->Add(450, [&](RenderContext& context, auto&) {
        const ProfilingScope scope(context, "Pass");
        context.ExecuteCommandBuffer(*commands);
    });
    ASSERT_THAT(MarksOfAFrame(), ElementsAre(1, 2, 3));
    EXPECT_EQ(device.log[1].instanceCount, 1023u);
    // A failed blit is reported under the innermost open scope, here the context's "Pass" for the
    // first and the buffer's own "Broken" for the second. Neither stops the commands after it.
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(HasSubstr("\"Labels\", scope \"Pass\""), HasSubstr("\"Labels\", scope \"Broken\"")));
}

TEST_F(Pipeline, OnlyAListedLightmapIsUsed) {
    Lightmaps::Set({{Texture::White()}});
    const Ref<Renderer> lit = Marked(1);
    lit->lightmapIndex = 0;
    lit->lightmapScaleOffset = {1, 2, 3, 4};
    // The list holds one lightmap, so index 1 is past its end and this square must be drawn
    // without the keyword.
    Marked(2)->lightmapIndex = 1;

    ASSERT_THAT(MarksOfAFrame(), ElementsAre(1, 2));
    EXPECT_THAT(device.log[0].program, HasSubstr("[LIGHTMAP_ON]"));
    EXPECT_EQ(device.log[0].uniforms.at("_LightmapScaleOffset")[0], float4(1, 2, 3, 4));
    EXPECT_THAT(device.log[1].program, HasSubstr("[]"));
}

TEST_F(Pipeline, PublishesTheLightAndTheCustomShadow) {
    Place<Light>()->intensity = 2;
    // The black light gives nothing, so the published colour has to come from the first one: white
    // times 2.
    Place<Light>()->color = k_Black;
    RenderSettings::current().ambientMode = AmbientMode::Flat;
    RenderSettings::current().ambientLight = {1, 0, 0};
    PipelineValues::current().customShadow.enabled = true;
    for (const bool isReversed : {false, true}) {
        device.capabilities.usesReversedDepth = isReversed;
        RunFrames();
        // The depth direction of the device flips the sign of the matrix's z scale, so both
        // settings are tried.
        EXPECT_EQ(ShaderGlobals().GetMatrix(SceneUniforms::k_WorldToShadow)[2].z, isReversed ? 1 : -1);
    }
    EXPECT_THAT(float3(ShaderGlobals().GetVector(SceneUniforms::k_MainLightColor)), IsNear(float3(2)));
    // The published direction points towards the light, against the way it shines.
    EXPECT_THAT(float3(ShaderGlobals().GetVector(SceneUniforms::k_MainLightDirection)), IsNear(-k_Forward));
    // In flat mode the single ambient colour also fills the ground value.
    EXPECT_THAT(float3(ShaderGlobals().GetVector(SceneUniforms::k_AmbientGround)), IsNear({1, 0, 0}));
}

TEST_F(Pipeline, SpriteRendererMakesItsOwnMaterialOnce) {
    const Ref<SpriteRenderer> renderer = Place<SpriteRenderer>();
    EXPECT_EQ(renderer->sharedMaterial, Material::DefaultSprite());
    renderer->material()->SetRenderQueue(3100);
    // The first call makes the renderer's own copy and later calls return that same one, which
    // sharedMaterial now refers to as well.
    EXPECT_EQ(renderer->material(), renderer->material());
    EXPECT_EQ(renderer->sharedMaterial->renderQueue(), 3100);
    renderer->sharedMaterial = Material::DefaultSprite();
    // Assigning a shared material makes the next call copy afresh. Queue 3000 shows that the
    // earlier 3100 never reached the default material.
    EXPECT_EQ(renderer->material()->renderQueue(), 3000);
}

TEST_F(Pipeline, CamerasAndRenderersComeFromContent) {
    // The type names in the content below can be resolved only once the engine's types are
    // registered.
    RegisterEngineTypes();
    const Ref<SceneObject> root = ParseTemplate(R"({"components": [
        {"$type": "Camera", "fieldOfView": 30}, {"$type": "PipelineCameraData", "cameraStack": ["Top"]},
        {"$type": "LineRenderer", "sortingLayer": "Pop", "positions": [[0, 0, 5], [1, 0, 5]]}],
        "children": [{"name": "Top", "components": [{"$type": "Camera"}]}]})")
                                      ->root()
                                      ->Clone();
    EXPECT_THAT(root->GetComponent<Camera>()->pipelineData()->cameraStack,
                ElementsAre(root->transform()->Find("Top")->GetComponent<Camera>()));
    EXPECT_EQ(root->GetComponent<LineRenderer>()->sortingLayerName(), "Pop");
    EXPECT_EQ(root->GetComponent<LineRenderer>()->positionCount(), 2);
}

} // namespace
} // namespace orrin::test
