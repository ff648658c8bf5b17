/*
 * Checks the effects that stretch between two points: a particle link, whose emission grows with
 * its length, and a lightning bolt drawn as a line. The first two tests set the components' link
 * positions directly and read back the mesh, the bursts and the line. The last goes the whole way
 * from templates and table records through the player to pixels, and counts lit rows where each
 * effect must appear.
 */
#include "EffectsTest.h"
#include "engine/base/app/Application.h"
#include "engine/gfx/particles/ParticleSystem.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/renderers/LineRenderer.h"
#include "engine/gfx/resources/Mesh.h"
#include "fx/effects/links/EffectParticleLinkShapeModify.h"
#include "fx/effects/links/EffectThunderLighting.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

using Links = EffectsTest;
using LinkPictures = WithGl<EffectsTest>;

void Span(IEffectLinkable& link, float3 start, float3 target) {
    link.SetLinkPosition(EffectPlayerPointInfo::Create(start), EffectPlayerPointInfo::Create(target));
}

// The length decides the number of vertices, and the counts are multiplied by it. Lengths 2.5 and
// 3.5 give 2 and 4 vertices, which fits rounding halves to the even number.
TEST_F(Links, AParticleLinkScalesItsCountsByItsVertices) {
    const Ref<SceneObject> object = SceneObject::Create("Link", nullptr, false);
    const auto link = object->AddComponent<EffectParticleLinkShapeModify>();
    const auto system = object->AddComponent<ParticleSystem>();
    link->particleRoot = object->transform();
    system->bursts = {{0, 10, 20'000}};

    Span(*link, k_Up, {2.5f, 1, 0});
    ASSERT_EQ(system->shape.mesh->vertexCount(), 2);
    EXPECT_THAT(object->transform()->LocalToWorld(system->shape.mesh->positions()[1]), IsNear({1.875f, 1, 0}));
    // Twice 20,000 is 40,000, more than a signed 16-bit count can hold, so it wraps round to
    // -25,536.
    EXPECT_EQ(system->bursts[0].maxCount, 40'000 - 65'536);

    Span(*link, k_Up, {3.5f, 1, 0});
    // Switching off restores the counts from before the scaling, and switching on scales those
    // again. The third pass would give 160 instead of 40 if the factor were applied on top of
    // itself.
    for (const bool isActive : {true, false, true}) {
        object->SetActive(isActive);
        EXPECT_EQ(system->bursts[0].minCount, isActive ? 40 : 10);
        EXPECT_EQ(system->maxParticles, isActive ? 4000 : 1000);
    }

    // A size of zero must give an empty mesh, not a division by zero.
    link->particleSize = 0;
    Span(*link, k_Up, k_Right);
    RunFrames();
    EXPECT_EQ(system->shape.mesh->vertexCount(), 0);
}

TEST_F(Links, LightningHalvesItsDisplacementDownToTheDetail) {
    const Ref<SceneObject> object = SceneObject::Create("Bolt", nullptr, false);
    const auto bolt = object->AddComponent<EffectThunderLighting>();
    const auto line = object->AddComponent<LineRenderer>();
    bolt->ClearLinkPosition();
    Span(*bolt, {0, 3, 0}, {10, 3, 0});
    // A bolt without a line renderer must get through the frames as well.
    Span(*SceneObject::Create("No line")->AddComponent<EffectThunderLighting>(), k_Up, k_Right);
    object->SetActive(true);
    RunFrames();
    // Both counts in this test are a power of two plus the two ends: 8 + 2 here, and 1 + 2 once
    // the detail is 0. The ends keep the height 3 they were given.
    ASSERT_EQ(line->positionCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(line->GetPosition(i).y, i == 0 || i == 9 ? 3 : 0);
    }

    bolt->detail = 0;
    RunFrames();
    EXPECT_EQ(line->positionCount(), 3);
    bolt->ClearLinkPosition();
    RunFrames();
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LinkPictures, AFountainALinkAndALightningAreDrawn) {
    constexpr int k_Side = 400;
    Screen::SetResolution(k_Side, k_Side, false);
    const Ref<Camera> camera = MakePoint({0, 0, -50})->sceneObject()->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the height is 10 units, so 400 pixels show 20 units, 20 pixels to each. World height y
    // lies in row 200 + 20y, and world x in column 200 + 20x.
    camera->orthographicSize = 10;
    camera->backgroundColor = k_Black;

    const auto soft = [](const std::string& shader) {
        return R"("sharedMaterial": {"$type": "Material", "shader": ")" + shader +
               R"(", "properties": {"_Softness": 1}})";
    };
    AddTemplate("Fountain", R"({"components": [{"$type": "ParticleSystem", )" + soft("Particles/Additive") + R"(,
        "rate": 80, "startSpeed": {"min": 4, "max": 7}, "sizeOverLife": {"keys": [[0, 0.5, 1, 1], [1, 1.5, 1, 1]]},
        "colorOverLife": [{"time": 0, "color": "#FFC040"}, {"time": 1, "color": "#FF000000"}]}]})");
    AddTemplate("Link", R"({"children": [{"name": "Beam", "components": [
        {"$type": "EffectParticleLinkShapeModify", "particleRoot": "Beam"},
        {"$type": "LineRenderer", "width": 0.3, "startColor": "#00FF00", )" +
                            soft("Lines/AlphaBlended") + R"(}],
        "children": [{"components": [{"$type": "ParticleSystem", )" +
                            soft("Particles/AlphaBlended") + R"(,
            "startColor": "#00FF00", "startSpeed": {"min": 0, "max": 0.2},
            "bursts": [{"minCount": 1, "maxCount": 1}]}]}]}]})");
    AddTemplate("Bolt", R"({"components": [{"$type": "LineRenderer", "width": 0.5, )" + soft("Lines/Additive") + R"(,
        "startColor": "#4080FF", "endColor": "#A0C0FF"}, {"$type": "EffectThunderLighting", "detail": 0.2,
        "displacementRatio": 0.2, "directionController": [true, true, false]}]})");
    Start(R"({"id": 1, "objInfo": {"aasKey": "Fountain", "localRotation": [-90, 0, 0]}},
             {"id": 2, "objInfo": {"aasKey": "Link"}}, {"id": 3, "objInfo": {"aasKey": "Bolt"}})");

    Bind(1).SetSourcePoint(float3(0, 2, 0));
    for (const auto& [id, y] : {std::pair{2, -1}, {3, -6}}) {
        const EffectHandle handle = Bind(id);
        handle.SetSourcePoint(float3(-8, y, 0));
        handle.SetTargetPoint(Point::Create(float3(8, y - 1, 0)));
    }
    // At 16 frames to the second this is one and a half seconds, time for the instances to arrive
    // and the fountain to rise.
    RunFrames(24);

    const Picture picture = ReadScreen();
    const auto litRows = [&](int from, int to, int x, uint8_t Color32::*channel) {
        int rows = 0;
        for (int y = from; y < to; ++y) {
            rows += picture(x, y).*channel > 100 ? 1 : 0;
        }
        return rows;
    };
    // The fountain starts at height 2, which is row 240, so its red is looked for from there up.
    EXPECT_GT(litRows(240, k_Side, 200, &Color32::r), 40);
    // The columns lie close to both ends and near the middle of the span from -8 to 8, which
    // covers columns 40 to 360. The link falls from row 180 to 160 and the bolt from row 80 to 60,
    // so the row ranges keep them apart.
    for (const int x : {50, 210, 350}) {
        EXPECT_GT(litRows(140, 200, x, &Color32::g), 8) << x;
        EXPECT_GT(litRows(0, 140, x, &Color32::b), 2) << x;
    }
}

} // namespace
} // namespace orrin::test
