/*
 * Renders small scenes and compares single pixels with colours worked out by hand, covering depth,
 * sorting, camera stacking, pass events, blits, the skybox, sprites, lines and batches.
 * CameraPicture supplies the camera, and Shoot runs a frame and returns a lookup centred on the
 * screen. A test places its objects first, then shoots; anything changed later needs another shot.
 * With the orthographic camera the expected positions count one world unit as one pixel.
 */
#include "Stage.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/gfx/renderers/BatchGroup.h"
#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/gfx/renderers/SpriteRenderer.h"
#include "engine/gfx/resources/GraphicsBuffer.h"
#include "engine/gfx/resources/Sprite.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

constexpr Color k_Red{1, 0, 0};
constexpr Color k_Green{0, 1, 0};
constexpr Color k_Blue{0, 0, 1};

class CameraPicture : public GlTest {
protected:
    /// Draws a frame, and gives its pixels by their distance from the middle.
    static auto Shoot() {
        RunFrames();
        // The lookup holds the picture it read, so pixel(0, 0) means the middle of that shot.
        return [picture = ReadScreen()](int x, int y) { return picture(k_ScreenSide / 2 + x, k_ScreenSide / 2 + y); };
    }

    Ref<Camera> camera = MakeCamera();
};

TEST_F(CameraPicture, NearFrontFacesHideFarOnes) {
    camera->orthographic = false;
    camera->fieldOfView = 36;
    camera->backgroundColor = {0.5f, 0.5f, 0.5f};
    MakeSquare(Opaque(k_Red), {0, 0, 0});
    // This square lies behind the red one and overlaps it at (4, 4), where red must win; (12, 12)
    // is outside the red.
    MakeSquare(Opaque(k_Green), {8, 8, 5});
    MakeSquare(Opaque(k_Blue), {-8, -8, -5})->transform()->SetLocalEulerAngles({0, 180, 0});
    // A negative scale reverses the winding of the triangles, so culling has to allow for it or
    // this square would vanish as a back face.
    MakeSquare(Opaque(k_White), {-20, 20, 0})->transform()->SetLocalScale({-8, 8, 8});
    const auto pixel = Shoot();
    EXPECT_THAT(pixel(4, 4), IsColor(k_Red));
    EXPECT_THAT(pixel(12, 12), IsColor(k_Green));
    EXPECT_THAT(pixel(-12, -12), IsColor(camera->backgroundColor)) << "a back face";
    EXPECT_THAT(pixel(-20, 20), IsColor(k_White)) << "mirrored";
}

TEST_F(CameraPicture, SortingLayersBlendInLinearSpaceAndBlocksOverride) {
    const AssetRef<Material> red = Blended(k_Red);
    // Greater distance and a lower sorting order would both put this square underneath; its
    // sorting layer must outrank them.
    const Ref<Renderer> top = MakeSquare(red, {8, 0, 50});
    top->SetSortingLayerName("Pop");
    MakeSquare(red, {0, 0, 0})->sortingOrder = 100;
    PropertyBlock block;
    block.SetColor("_Color", {0, 1, 0, 0.5f});
    top->SetPropertyBlock(block);
    // The renderer must keep its values although the block they came from is emptied before the
    // frame.
    block.Clear();

    const auto pixel = Shoot();
    EXPECT_THAT(pixel(-4, 0), IsColor(k_Red));
    // Half green over red leaves 0.5 of each in linear light, stored as 188. Blending the stored
    // values would give 128 instead.
    EXPECT_THAT(pixel(4, 0), IsColor(Color32{188, 188, 0}));
    top->ClearPropertyBlock();
    EXPECT_THAT(Shoot()(12, 0), IsColor(k_Red));
}

TEST_F(CameraPicture, OverlayCameraDrawsOverItsBaseAtAnyRenderScale) {
    const Ref<Camera> overlay = MakeOverlay(*camera, 5);
    // The red square is nearer than the green one, yet green must show at (12, 0), so the base
    // camera's depth must not hide what the overlay draws.
    MakeSquare(Opaque(k_Red), {0, 0, -50}, 32);
    MakeSquare(Opaque(k_Green), {16, 0, 50})->sceneObject()->SetLayer(5);
    // An overlay has nothing to draw onto once its base is disabled, so the screen stays black
    // even where the green square lies.
    camera->SetEnabled(false);
    EXPECT_THAT(Shoot()(12, 0), IsColor(k_Black));
    camera->SetEnabled(true);
    for (const auto& [scale, isDirect] : {std::pair{1.0f, false}, {0.5f, false}, {0.5f, true}}) {
        ScriptedFeature::Install(scale);
        overlay->pipelineData()->rendersIntoFrameBuffer = isDirect;
        const auto pixel = Shoot();
        EXPECT_THAT(pixel(0, 0), IsColor(k_Red));
        EXPECT_THAT(pixel(12, 0), IsColor(k_Green));
        EXPECT_THAT(pixel(20, 12), IsColor(k_Black));
    }
}

TEST_F(CameraPicture, EachEventDrawsInItsPlace) {
    const AssetRef<ScriptedFeature> feature = ScriptedFeature::Install();
    const auto addBar = [&](int event, float y) {
        feature->Add(event, [y, white = Blended(k_White)](RenderContext& context, auto&) {
            const CommandBuffer::Pooled commands = CommandBuffer::Get();
            commands->DrawMesh(Mesh::Quad(), TRS({0, y, -10}, {}, {60, 6, 1}), white);
            context.ExecuteCommandBuffer(*commands);
        });
    };
    // The bars are added in reverse, so the event number and not the order of adding must decide
    // when they draw.
    addBar(600, 8);
    addBar(450, 0);
    addBar(250, -8);
    MakeSquare(Opaque(k_Red), {-14, 0, 0}, 26);
    MakeSquare(Blended(k_Blue), {14, 0, 0}, 26);

    const auto pixel = Shoot();
    // The bar at 250 comes before both squares. It is nearer than the red one but gets covered,
    // which also shows that it leaves no depth behind; it stays visible in the gap at x = 0.
    EXPECT_THAT((std::array{pixel(-14, -8), pixel(0, -8), pixel(14, -8)}),
                testing::ElementsAre(IsColor(k_Red), IsColor(k_White), IsColor(k_Blue)));
    // The bar at 450 falls between opaque and blended drawing, so it covers red and is covered by
    // blue. The bar at 600 covers both.
    EXPECT_THAT((std::array{pixel(-14, 0), pixel(14, 0)}), testing::ElementsAre(IsColor(k_White), IsColor(k_Blue)));
    EXPECT_THAT((std::array{pixel(-14, 8), pixel(14, 8)}), testing::Each(IsColor(k_White)));
}

TEST_F(CameraPicture, BlitGoesThroughATemporaryTarget) {
    const AssetRef<Material> swap = MaterialOf(R"(#pragma shader Swap
        #include "Blit.glsl"
        #pragma pass
        #pragma cull Off
        #pragma ztest Always
        #pragma zwrite Off
        #pragma fragment
        void main() { o_Color = texture(_MainTex, v_UV).bgra; })");
    const PropertyId temporary = "_Half";
    // At 450 the opaque square is already in the colour target and the blended one is not. The
    // swap of red and blue therefore turns the first blue and leaves the second red.
    ScriptedFeature::Install()->Add(450, [&](RenderContext& context, CameraData& data) {
        const CommandBuffer::Pooled commands = CommandBuffer::Get();
        commands->GetTemporary(temporary, {.width = 32, .height = 32});
        commands->Blit(data.colorTarget, temporary, swap);
        commands->Blit(temporary, data.colorTarget);
        commands->ReleaseTemporary(temporary);
        context.ExecuteCommandBuffer(*commands);
    });
    MakeSquare(Opaque(k_Red), {-16, 16, 0});
    MakeSquare(Blended(k_Red), {16, 16, 0});

    const auto pixel = Shoot();
    EXPECT_THAT(pixel(-16, 16), IsColor(k_Blue));
    // A copy that turned the picture upside down would put the blue square here.
    EXPECT_THAT(pixel(-16, -16), IsColor(k_Black));
    EXPECT_THAT(pixel(16, 16), IsColor(k_Red));
    EXPECT_FALSE(RenderTexture::FindTemporary(temporary));
}

TEST_F(CameraPicture, SkyboxLiesBehindEverythingInEveryDirection) {
    camera->orthographic = false;
    RenderSettings::current().skybox = Opaque(k_Blue);
    // The unturned direction comes last, which leaves the camera facing the far square placed
    // after the loop.
    for (const float3 angles : {float3(90, 0, 0), {-90, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {0, 0, 0}}) {
        camera->transform()->SetLocalEulerAngles(angles);
        RunFrames();
        ASSERT_THAT(ReadScreen().pixels(), testing::Each(IsColor(k_Blue)));
    }
    MakeSquare(Opaque(k_Red), {0, 0, 850}, 200);
    EXPECT_THAT(Shoot()(0, 0), IsColor(k_Red));
}

TEST_F(CameraPicture, SlicedSpriteKeepsItsBorder) {
    const AssetRef<Texture> texture = MakeAsset<Texture>(3, 3);
    texture->SetPixels(std::array{k_Blue, k_Red, k_Red, k_Red, k_White, k_Red, k_Red, k_Red, k_Red});
    texture->SetFilter(TextureFilter::Point);
    texture->Apply();
    const Ref<SpriteRenderer> renderer = Place<SpriteRenderer>();
    // At 0.25 pixels per unit each texel is 4 units wide, so the simple sprite is 12 units across
    // and ends at 6, short of pixel 7.
    renderer->sprite = MakeAsset<Sprite>(texture, std::nullopt, float4(1), std::nullopt, 0.25f);
    const auto simple = Shoot();
    EXPECT_THAT(simple(-5, -5), IsColor(k_Blue));
    EXPECT_THAT(simple(7, 0), IsColor(k_Black));

    renderer->drawMode = SpriteDrawMode::Sliced;
    renderer->size = {48, 24};
    // Only green is halved, so the tint shows in the white centre while the red and blue border
    // texels keep their colours.
    renderer->color = {1, 0.5f, 1};
    const auto sliced = Shoot();
    // The sprite now spans -24 to 24 by -12 to 12 with a border still 4 units thick. The blue
    // corner covers x from -24 to -20, and the stretched centre ends at x = 20 and y = 8.
    EXPECT_THAT(sliced(-21, -9), IsColor(k_Blue));
    EXPECT_THAT(sliced(19, 7), IsColor(renderer->color));
    EXPECT_THAT((std::array{sliced(20, 0), sliced(23, 0), sliced(0, 8)}), testing::Each(IsColor(k_Red)));
    EXPECT_THAT(sliced(24, 0), IsColor(k_Black));
}

TEST_F(CameraPicture, LineFacesTheCameraAndKeepsItsWidthRoundACorner) {
    const Ref<LineRenderer> line = Place<LineRenderer>({0, -20, 0}, float3(2));
    line->sharedMaterial = Opaque(k_White);
    line->useWorldSpace = false;
    // Scale and position take these to (-20, -20), (20, -20) and (20, 20). The repeated point
    // makes a segment of no length, which must not upset the corner or the gradient.
    line->SetPositions(std::vector<float3>{{-10, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 20, 0}});
    line->width = 2;
    // The width is 2 * 4 = 8 world units and the object's scale does not double it, so the line
    // reaches 4 to each side.
    line->widthMultiplier = 4;
    line->startColor = k_Red;
    line->endColor = k_Blue;

    const auto pixel = Shoot();
    EXPECT_THAT(pixel(-20, -24), IsColor(k_Red, 30));
    EXPECT_THAT(pixel(23, 19), IsColor(k_Blue, 30));
    // The corner is 40 units along a path of 80, hence the even mix of red and blue. This pixel
    // sits at its outer tip, which must be filled.
    EXPECT_THAT(pixel(23, -24), IsColor(Color32{128, 0, 128}, 6));
    EXPECT_THAT((std::array{pixel(0, -25), pixel(0, -16), pixel(24, 0)}), testing::Each(IsColor(k_Black)));
}

TEST_F(CameraPicture, BatchedInstancesReadTheirWindowAndSortAmongRenderers) {
    const AssetRef<Material> material = MaterialOf(R"(#pragma shader Batched
        #pragma keywords BATCHED
        #pragma property float _Blue 1
        #include "Batch.glsl"
        VARYING vec4 v_Color;
        #pragma pass Forward
        #pragma vertex
        uniform vec4 _Tint;
        uniform vec4 _Tint_Place;
        uniform float _Blue;
        uniform vec4 _Blue_Place;
        in vec3 a_Position;
        void main() {
            v_Color = vec4(BatchVector(_Tint_Place, _Tint).rg, BatchFloat(_Blue_Place, _Blue), 1.0);
            gl_Position = ObjectToClip(a_Position);
        }
        #pragma fragment
        void main() { o_Color = v_Color; })");
    struct Window {
        std::array<glm::mat4x3, 3> matrices;
        // Three packed matrices take 144 bytes, so this float puts the tints at byte 148, off a
        // 16-byte boundary.
        float misaligning = 0;
        std::array<float4, 3> tints{float4(1, 0, 0, 1), float4(1), float4(0, 1, 0, 1)};
    } window;
    for (int i = 0; i < 3; ++i) {
        window.matrices[i] = glm::mat4x3(TRS({20 * i - 20, 0, 0}, {}, float3(16)));
    }
    const AssetRef<GraphicsBuffer> buffer = MakeAsset<GraphicsBuffer>(2 * k_ConstantWindowSize);
    // The data goes into the second window, so a batch that ignored its offset would read the
    // wrong bytes.
    buffer->SetData(k_ConstantWindowSize, std::as_bytes(std::span(&window, 1)));

    // The callback reads this command by reference during a frame, so the ids can be filled in
    // further down, once the batch, mesh and material are registered.
    BatchDrawCommand command{.visibleOffset = 1, .visibleCount = 2};
    const AssetRef<BatchGroup> group = MakeAsset<BatchGroup>([&](const BatchCullingContext&, BatchCullingOutput& out) {
        out.drawRanges = {{0, 1}};
        out.drawCommands = {command};
        // The list is filled by a job, so it may be read only after the returned job is done.
        // Offset 1 and count 2 select instances 2 and 0, leaving out the white one in the middle.
        return Jobs::Schedule([&out] { out.visibleInstances = {1, 2, 0}; });
    });
    // Leaving _Blue out of the metadata makes the batch fall back on the material's value of 1,
    // which adds the blue to both instances.
    const BatchMetadata metadata[] = {{"_ObjectToWorld", BatchMetadata::k_PerInstance},
                                      {"_Tint", BatchMetadata::k_PerInstance | offsetof(Window, tints)}};
    command.batchId = group->AddBatch(metadata, buffer, k_ConstantWindowSize, k_ConstantWindowSize);
    command.meshId = group->RegisterMesh(Mesh::Quad());
    command.materialId = group->RegisterMaterial(material);
    // A plain renderer with the same material must not pick up the batch's tint. It is nearer and
    // overlaps instance 2 at (20, 5), where its plain blue must show.
    MakeSquare(material, {20, 10, -1});

    const auto pixel = Shoot();
    EXPECT_THAT(pixel(-20, 0), IsColor(Color{1, 0, 1}));
    EXPECT_THAT(pixel(0, 0), IsColor(k_Black));
    EXPECT_THAT(pixel(20, 0), IsColor(Color{0, 1, 1}));
    EXPECT_THAT(pixel(20, 5), IsColor(k_Blue));

    // The callback still hands out the command with this id, and it must now draw nothing.
    group->RemoveBatch(command.batchId);
    EXPECT_THAT(Shoot()(-20, 0), IsColor(k_Black));
    group->Destroy();
    RunFrames();
}

} // namespace
} // namespace orrin::test
