/*
 * Runs particle systems in frames of a fixed length and checks how many particles they emit, where
 * these are and how they look. MakeBurst sets the step and places a system with one burst at its
 * start, which the tests adjust before running frames. Particles tests read particle data or
 * recorded draw counts, and ParticlePictures tests read pixels back.
 */
#include "../pipeline/Stage.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/device/RecordingDevice.h"
#include "engine/gfx/particles/ParticleSystem.h"
#include "engine/gfx/renderers/LineRenderer.h"
#include "support/GlTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float k_Step = 1.0f / 64;

/// One round, with a burst of particles that stand still.
Ref<ParticleSystem> MakeBurst(int16_t count, float3 position = {}) {
    Clock::SetFixedStep(k_Step);
    const Ref<ParticleSystem> system = Place<ParticleSystem>(position);
    system->loops = false;
    system->bursts = {{0, count, count}};
    system->startSpeed = {0, 0};
    return system;
}

std::vector<float3> PositionsOf(const ParticleSystem& system) {
    std::vector<float3> positions;
    for (const ParticleSystem::Particle& particle : system.particles()) {
        positions.push_back(particle.position);
    }
    return positions;
}

using Particles = EngineTest;
using ParticlePictures = GlTest;

TEST_F(Particles, EmitByRateAndBurstUpToTheMaximum) {
    struct Case {
        int16_t burst;
        float rate;
        bool loops;
        float speed;
        int32_t max;
        size_t expected;
    };
    // The 96 frames last 1.5 seconds. A rate of 8 gives 12 when looping but 8 when not, as
    // emission stops after a one-second cycle. A looping burst of 3 fires at 0 and at 1 second,
    // giving 6. Double speed covers 3 seconds, hence 24, and zero speed holds back even the burst.
    for (const Case& c : {Case{3, 0, false, 1, 99, 3},
                          {3, 0, true, 1, 99, 6},
                          {-3, 8, true, 1, 99, 12},
                          {0, 8, false, 1, 99, 8},
                          {0, 8, true, 2, 99, 24},
                          {3, 8, true, 0, 99, 0},
                          {3, 8, true, 1, 5, 5}}) {
        const Ref<ParticleSystem> system = MakeBurst(c.burst);
        // Nine seconds outlast every case, so no particle dies and the count equals the number
        // emitted.
        system->lifetime = {9, 9};
        system->rate = c.rate;
        system->loops = c.loops;
        system->simulationSpeed = c.speed;
        system->maxParticles = c.max;
        RunFrames(96);
        EXPECT_EQ(system->particles().size(), c.expected);
    }
}

TEST_F(Particles, MoveDieAndStartAfreshWhenEnabled) {
    const Ref<ParticleSystem> system = MakeBurst(1, {5, 0, 0});
    system->shape.enabled = false;
    // At 64 units a second a particle moves one unit per frame. The first frame emits it without
    // moving it, so two more bring it to z = 2.
    system->startSpeed = {64, 64};
    system->simulatesInWorld = true;
    RunFrames();
    // Moving the system after the emission must leave the particle at x = 5, as it is simulated in
    // world space.
    system->transform()->SetPosition({});
    RunFrames(2);
    EXPECT_THAT(PositionsOf(*system), ElementsAre(IsNear({5, 0, 2})));
    RunFrames(64);
    EXPECT_THAT(PositionsOf(*system), IsEmpty());

    system->SetEnabled(false);
    system->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(PositionsOf(*system), SizeIs(1));
}

TEST_F(Particles, TakeASharedMeshsVerticesInTurn) {
    const Ref<ParticleSystem> system = MakeBurst(3);
    system->shape = {.type = ParticleShape::Type::MeshVertices,
                     .mesh = MakeAsset<Mesh>(),
                     .spawnMode = ParticleShape::SpawnMode::Loop};
    // The first burst finds no vertices and emits nothing. Looping repeats it after 64 frames,
    // when the mesh has two vertices and the third particle wraps round to the first.
    system->loops = true;
    RunFrames(64);
    EXPECT_THAT(PositionsOf(*system), IsEmpty());

    system->shape.mesh->SetPositions(std::array{k_Up, k_Right});
    RunFrames();
    EXPECT_THAT(PositionsOf(*system), ElementsAre(k_Up, k_Right, k_Up));
}

TEST_F(Particles, AreOneDrawForEachSystem) {
    MakeCamera();
    MakeBurst(50)->sharedMaterial = MakeMaterial("Particles/Additive", k_White);
    RunFrames();
    EXPECT_EQ(RecordingDevice::Current().counts.draws, 1);
    EXPECT_EQ(RecordingDevice::Current().counts.triangles, 100);
}

TEST_F(ParticlePictures, ChangeColourAndSizeOverTheirLife) {
    MakeCamera()->backgroundColor = k_Black;
    const Ref<ParticleSystem> system = MakeBurst(1);
    system->sharedMaterial = MakeMaterial("Particles/AlphaBlended", k_White);
    system->startSize = {16, 16};
    // The size grows from 16 to 48. A fresh particle spans 24 to 40, so 45 is empty; at half life
    // it is 32 wide and reaches 48, covering 45 but not 50.
    system->sizeOverLife = Curve::Linear(0, 1, 1, 3);
    system->colorOverLife = {{0, {1, 0, 0}}, {1, {0, 0, 1}}};
    RunFrames();
    EXPECT_THAT(ReadScreen()(32, 32), IsColor(Color{1, 0, 0}));
    EXPECT_THAT(ReadScreen()(45, 32), IsColor(k_Black));
    RunFrames(32);
    EXPECT_THAT(ReadScreen()(45, 32), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(ReadScreen()(50, 32), IsColor(k_Black));
}

TEST_F(ParticlePictures, ShadersBlendFadeAndClip) {
    MakeCamera()->backgroundColor = {0, 0, 1};
    const Ref<ParticleSystem> system = MakeBurst(1, {0, 16, 0});
    system->startSize = {16, 16};
    const Ref<LineRenderer> line = Place<LineRenderer>();
    line->SetPositions(std::array{float3(-8, -16, 0), float3(8, -16, 0)});
    line->width = 16;
    PropertyBlock block;
    block.SetFloat("_AdjustAlpha", 0.5f);
    // The clip rectangle begins at x = 0, which is pixel column 32, so 36 is drawn and 28 keeps
    // the background.
    block.SetVector("_UIClip", {0, -32, 32, 32});
    system->SetPropertyBlock(block);
    line->SetPropertyBlock(block);

    // Blending is done in linear light, so half shows as about 0.735. Alpha blending halves the
    // blue background too, while additive blending leaves it at 1.
    const float half = LinearToGamma(0.5f);
    for (const auto& [blend, blue] : {std::pair<std::string, float>{"AlphaBlended", half}, {"Additive", 1}}) {
        system->sharedMaterial = MakeMaterial("Particles/" + blend, {1, 0, 0});
        line->sharedMaterial = MakeMaterial("Lines/" + blend, {1, 0, 0});
        RunFrames();
        for (const int y : {16, 48}) {
            EXPECT_THAT(ReadScreen()(36, y), IsColor(Color{half, 0, blue})) << blend;
            EXPECT_THAT(ReadScreen()(28, y), IsColor(Color{0, 0, 1})) << blend;
        }
    }
}

} // namespace
} // namespace orrin::test
