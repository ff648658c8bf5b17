#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/app/Application.h"
#include "engine/gfx/decoders/Gltf.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/gfx/pipeline/Light.h"
#include "engine/gfx/pipeline/RenderSettings.h"
#include "engine/io/Base64.h"
#include "render/batched/Props.h"
#include "render/features/DefaultPipeline.h"
#include "render/meshes/MeshRenderObject.h"
#include "render/skinning/GPUSkinningPlayer.h"
#include "support/BakedSoldier.h"
#include "support/GlTest.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

using SkinBaking = FrameworkTest;

TEST_F(SkinBaking, TheSoldierHasHisClipsEventAndHand) {
    const auto soldier = LoadSoldier();
    EXPECT_THAT(soldier->GetClipNames(), ElementsAre("idle", "run", "attack01", "dead"));
    EXPECT_THAT(soldier->BindPoints, ElementsAre("P_Hand"));
    const GPUSkinningClip& attack = soldier->Clips[2];
    EXPECT_EQ(attack.totalFrames, 25);
    EXPECT_EQ(attack.m_AnimEvents.at(0).frameIndex, 14);
    EXPECT_GT(attack.bindPoints[0].transformArray[10].position.y, 0.8);
    EXPECT_GT(attack.bindPoints[0].transformArray[0].position.x, 0.2);
    const GPUSkinningClip& dead = soldier->Clips[3];
    EXPECT_TRUE(dead.shadowDisableState.Contains(27) && dead.bindPoints[0].hideState.Contains(18));
    EXPECT_EQ(soldier->AnimTexture->height(), dead.frameStart + dead.totalFrames);
    EXPECT_TRUE(soldier->datas[0].TotalMeshes[0].MeshBounds.Contains({0, 0.1, -1.1}));
}

/// A textured triangle without a skin, under a node that moves by the given sampler in each animation, which has the
/// given name unless that is empty. The floats are the times 0 and 1, the triangle, and the spline keys (tangent,
/// value, tangent) for x = 0 and x = 4.
std::string MovingTriangle(const std::string& sampler, const std::vector<std::string>& animations = {"slide"}) {
    std::vector<std::string> animationTexts;
    for (const std::string& name : animations) {
        const std::string nameMember = name.empty() ? "" : fmt::format(R"("name": "{}", )", name);
        animationTexts.push_back("{" + nameMember +
                                 R"("channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                        "samplers": [{"input": 0, )" +
                                 sampler + "}]}");
    }
    const float numbers[] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0};
    const Color32 pixel{9, 8, 7};
    return R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0], "extras": {"frameRate": 2}}],
        "nodes": [{"name": "P_Tip", "children": [1]}, {"mesh": 0, "translation": [0, 3, 0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 1}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "baseColorTexture": {"index": 0}}}],
        "animations": [)" +
           fmt::format("{}", fmt::join(animationTexts, ", ")) + R"(],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 3, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 6, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 2, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 116}], "textures": [{"source": 0}],
        "images": [{"uri": "data:image/png;base64,)" +
           Base64::Encode(EncodePng({&pixel, 1}, {1, 1})) +
           R"("}], "buffers": [{"byteLength": 116, "uri": "data:application/octet-stream;base64,)" +
           Base64::Encode({reinterpret_cast<const uint8_t*>(numbers), sizeof numbers}) + R"("}]})";
}

TEST_F(SkinBaking, TakesRigidPartsMaterialsAndEveryKindOfKey) {
    for (const auto& [kind, output, halfWay] : {std::tuple("LINEAR", 3, -2), {"STEP", 3, 0}, {"CUBICSPLINE", 2, -3}}) {
        const std::string key = kind;
        PublishBaked(key + ".skin.gltf",
                     MovingTriangle(R"("interpolation": ")" + key + R"(", "output": )" + std::to_string(output)));
        const auto asset = LoadNow<GPUSkinningMeshRenderAsset>(key);
        EXPECT_THAT(asset->Clips[0].bindPoints[0].transformArray.at(1).position, IsNear(float3(halfWay, 0, 0)));
        const RenderAssetSingleMesh& entry = asset->datas[0].TotalMeshes[0];
        EXPECT_EQ(entry.MeshBounds, Bounds::FromMinMax({-5, 3, 0}, {0, 4, 0}));
        EXPECT_EQ(entry.Mesh->GetValue(VertexAttribute::Color, 0), float4(1, 0, 0, 1));
        EXPECT_EQ(ToColor32(entry.Material->GetTexture("_BaseMap")->GetPixel(0, 0)), (Color32{9, 8, 7}));
    }
}

TEST_F(SkinBaking, BadFilesAreRefusedByName) {
    for (const std::string& text : {ToGltf(sample::art::Sword()), MovingTriangle(R"("output": 9)"), std::string("{"),
                                    MovingTriangle(R"("interpolation": "CUBICSPLINE", "output": 3)")}) {
        EXPECT_THAT([&] { PublishBaked("Bad.skin.gltf", text); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("Bad.skin.gltf: ")));
    }
}

TEST_F(SkinBaking, AnUnnamedClipIsCalledByItsIndexAndTheToolSaysWhichClipsThereAre) {
    const std::string text = MovingTriangle(R"("output": 3)", {"", "slide"});
    std::vector<std::string> notes;
    content::Bake({"Unnamed.skin.gltf", Bytes(text.begin(), text.end())}, "",
                  [&](std::string_view note) { notes.emplace_back(note); });
    EXPECT_THAT(notes, ElementsAre(R"(Unnamed.skin.gltf: clips "0", "slide")"));

    EXPECT_THAT(
        [&] {
            PublishBaked("Twice.skin.gltf", MovingTriangle(R"("output": 3)", {"slide", "slide"}));
        },
        testing::ThrowsMessage<FormatError>(testing::HasSubstr(R"(two animations are called "slide")")));
}

class SkinningPicture : public WithGl<FrameworkTest> {
protected:
    SkinningPicture() {
        Screen::SetResolution(960, 540, false);
        RenderPipeline::SetAsset(MakeDefaultPipeline());
        camera->transform()->SetEulerAngles({32, 0, 0});
        camera->fieldOfView = 25;
        CameraManager::Instance().mainCamera = camera;
        const Ref<Light> sun = Place<Light>();
        sun->transform()->SetEulerAngles({50, -35, 0});
        sun->intensity = 0.8F;
        RenderSettings::current().ambientEquatorColor = {0.5, 0.5, 0.55};
        MakeSquare(WorldMaterial({0.5, 0.7, 0.35}, "World/Terrain"), {}, 60)->transform()->SetEulerAngles({90, 0, 0});
    }

    /// Turned to the camera's right, blue or red.
    std::shared_ptr<MeshRenderObjectBase> AddSoldier(float3 position, const std::string& clip, float time) {
        const auto object =
            std::dynamic_pointer_cast<MeshRenderObjectBase>(soldier->CreateRenderObject(nullptr, 0, true));
        object->rootTransform()->SetPositionAndRotation(position, FromEuler({0, 140, 0}));
        object->materialPropSet().SetVector(ID_AdjustColor, ToFloat4(soldier->AdjustColors[position.x > 0]));
        MakeProp(steel, {}, sword, false)->transform()->SetParent(object->GetBindPointTransform(0), KeepPose::Local);
        object->animPlayer()->Play(clip, time, false);
        return object;
    }

    Picture Draw() {
        RunFrames(2);
        return ReadScreen();
    }

    Ref<Camera> camera = Place<Camera>({0, 8, -12});
    AssetRef<GPUSkinningMeshRenderAsset> soldier = LoadSoldier();
    AssetRef<Material> steel = WorldMaterial();
    std::string swordFile = ToGltf(sample::art::Sword());
    AssetRef<Mesh> sword = CreateMesh(DecodeGltf(Bytes(swordFile.begin(), swordFile.end()), "Sword"));
};

TEST_F(SkinningPicture, ThePoseIsTakenFromTheTextureAlsoBetweenFrames) {
    const Picture empty = Draw();
    const auto object = AddSoldier({}, "dead", 0);
    const auto isAt = [&](float3 local) {
        const float3 pixel = camera->WorldToScreenPoint(object->rootTransform()->LocalToWorld(local));
        const Color32 color = Draw()(ToInt(pixel.x), ToInt(pixel.y));
        return color != empty(ToInt(pixel.x), ToInt(pixel.y)) && color.r > color.g;
    };
    const float3 standingHead{0, 0.8, 0.16};
    const float3 fallenHead{0.1, 0.3, -0.76};
    EXPECT_TRUE(isAt(standingHead));
    object->animPlayer()->Play("dead", 1, false);
    EXPECT_FALSE(isAt(standingHead));
    EXPECT_TRUE(isAt(fallenHead));

    object->materialPropSet().SetFloat(ID_FrameProperty, 55.25);
    const Picture earlier = Draw();
    object->materialPropSet().SetFloat(ID_FrameProperty, 55.45);
    EXPECT_NE(Draw().pixels(), earlier.pixels());
}

TEST_F(SkinningPicture, BatchedSoldiersLookLikePlainOnes) {
    BRGRenderManager::Instance()->Init(BRGRenderProperticesSchema::ForWorldShader());
    std::vector<Ref<CustomMeshRenderer>> renderers;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const auto object =
                AddSoldier({column * 1.6 - 3.8, 0, 3.2 - row * 2.3}, soldier->Clips[row].name, column / 5.0F);
            renderers.push_back(object->rootTransform()->GetComponent<CustomMeshRenderer>());
        }
    }
    const Picture batched = Draw();
    for (const Ref<CustomMeshRenderer> renderer : renderers) {
        EXPECT_FALSE(renderer->GetComponent<MeshRenderer>()->enabled());
        renderer->SetBRGRenderVaild(false);
    }
    EXPECT_TRUE(std::ranges::equal(Draw().pixels(), batched.pixels(),
                                   [](Color32 a, Color32 b) { return a == b || IsColor(a, 1).Matches(b); }));
}

} // namespace
} // namespace orrin::test
