/*
 * Simulates the enabled particle systems once a frame and turns each one's particles into a mesh
 * of squares for the camera that asks. One shared frame handler advances them all, cutting the
 * time into small steps that first move the old particles and then emit new ones. Particles live
 * in the object's space or the world's; emission converts into that space, and bounds and drawing
 * convert from it to the world. Disabling drops the particles, and enabling resets the emission.
 */
#include "engine/gfx/particles/ParticleSystem.h"

#include "engine/base/app/FrameStep.h"
#include "engine/base/time/Clock.h"
#include "engine/gfx/pipeline/Camera.h"
#include "engine/gfx/renderers/ColoredVertex.h"
#include "engine/gfx/resources/Drawing.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

/// These bound a frame's work, whatever the speed and the duration are.
constexpr int k_MaxStepsPerFrame = 32;
constexpr int k_MaxRoundsPerStep = 16;

/// From the middle of a square of size 1 to its corners.
constexpr float k_HalfDiagonal = 0.70710678f;
// Each corner goes into its vertex as it stands and, less 0.5, also gives the offset from the
// middle.
constexpr float2 k_Corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

/// Not the shared generator, so that what is on show never changes the game's own draws.
Random& TheRandom() {
    static Random random;
    return random;
}

// Four vertices and two triangles for each square. The second one starts at vertex 4 and adds the
// indices 4, 5, 6, 6, 7, 4.
struct Squares {
    void Add(float3 middle, float3 right, float3 up, Color color) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const float2 corner : k_Corners) {
            vertices.push_back({middle + right * (corner.x - 0.5f) + up * (corner.y - 0.5f), corner, color});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    std::vector<ColoredVertex> vertices;
    std::vector<uint32_t> indices;
};

// One buffer serves all systems and keeps its capacity between uses. The next call empties it, so
// its content has to be copied out before then.
Squares& EmptySquares() {
    static Immortal<Squares> squares;
    squares->vertices.clear();
    squares->indices.clear();
    return *squares;
}

} // namespace

// The strings are the keys used in data such as the example on the class, so renaming one breaks
// existing data.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loops", &ParticleSystem::loops)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("simulatesInWorld", &ParticleSystem::simulatesInWorld)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife);
}

void ParticleSystem::OnEnabled() {
    // Being static, this subscribes once, when the first system is enabled. A handler for each
    // system would advance all of them several times a frame.
    [[maybe_unused]] static const SignalToken step = OnFrameStep(FrameStep::Particles).Add(&AdvanceAll);
    Renderer::OnEnabled();
    m_Entry.Join(*this);
    m_RoundTime = 0;
    m_Owed = 0;
    m_NextVertex = 0;
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    m_Entry.Leave();
    Clear();
}

void ParticleSystem::AdvanceAll() {
    for (ParticleSystem* system : ActiveList<ParticleSystem>::members()) {
        system->Advance(Clock::frame().deltaTime * system->simulationSpeed);
    }
}

void ParticleSystem::Advance(float deltaTime) {
    // With a maximum of 0.03, a frame of 0.05 seconds becomes two steps of 0.025. At the cap the
    // steps grow longer instead, so no time is lost. A time of zero or less gives no steps, and
    // the division below is not reached.
    const int steps = Min(CeilToInt(deltaTime / Clock::frame().maximumParticleDeltaTime), k_MaxStepsPerFrame);
    for (int i = 0; i < steps; ++i) {
        const float step = deltaTime / static_cast<float>(steps);
        // Moving comes first, so that new particles are shown where they start, at age 0.
        Move(step);
        RunEmission(step);
    }
}

void ParticleSystem::Move(float step) {
    for (Particle& particle : m_Particles) {
        particle.age += step;
        particle.position += particle.velocity * step;
    }
    // Written as a negation so that a lifetime that is not a number also ends the particle.
    // `erase_if` keeps the order, which `particles()` promises to be oldest first.
    std::erase_if(m_Particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

// Splits a step where rounds end. With a duration of 1, a round time of 0.9 and a step of 0.25, it
// emits for 0.9 to 1, starts over and emits for 0 to 0.15. Without `loops` the round time stays at
// `duration`, which ends emission; a duration of zero or less emits nothing.
void ParticleSystem::RunEmission(float step) {
    for (int round = 0; round < k_MaxRoundsPerStep && step > 0 && m_RoundTime < duration; ++round) {
        const float left = duration - m_RoundTime;
        // Taking `duration` itself, not a sum, makes the test for the end of the round exact.
        const float end = step < left ? m_RoundTime + step : duration;
        EmitBetween(m_RoundTime, end);
        // Goes to zero or below when the step ended inside the round, which stops the loop.
        step -= left;
        m_RoundTime = loops && end >= duration ? 0 : end;
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // The end is left out, so a burst on the border between two steps fires once. One at
        // `duration` or later does not fire.
        if (burst.time >= from && burst.time < to) {
            // The `+ 1` lets `maxCount` itself be drawn. The sum is an `int`, so even the largest
            // `int16_t` does not overflow.
            Emit(TheRandom().NextInt(burst.minCount, burst.maxCount + 1));
        }
    }
    // At a rate of 20, steps of 0.03 seconds are each worth 0.6 particles: the first emits none
    // and owes 0.6, the second reaches 1.2, emits one and owes 0.2. A negative rate counts as
    // zero.
    const float due = m_Owed + Max(rate, 0.0f) * (to - from);
    Emit(FloorToInt(due));
    // Only the fraction is carried over. Whole particles that `Emit` had no room for are dropped,
    // not made up later.
    m_Owed = due - std::floor(due);
}

void ParticleSystem::Emit(int32_t count) {
    if (!shape.canEmit()) {
        return;
    }
    // In world space the object's matrix is applied once, at birth, so later movement of the
    // object leaves the particle alone.
    const float4x4& toSimulation = simulatesInWorld ? transform()->localToWorldMatrix() : k_IdentityMatrix;
    for (; count > 0 && std::ssize(m_Particles) < maxParticles; --count) {
        const Ray start = shape.Spawn(TheRandom(), m_NextVertex++);
        m_Particles.push_back(
            {.position = TransformPoint(toSimulation, start.origin),
             .velocity = TransformVector(toSimulation, start.direction * startSpeed.Draw(TheRandom())),
             .color = startColor,
             .size = startSize.Draw(TheRandom()),
             .lifetime = lifetime.Draw(TheRandom())});
    }
}

// The counterpart of the matrix in `Emit`: whichever space is chosen, the object's matrix is
// applied in just one of the two places.
const float4x4& ParticleSystem::simulationToWorld() const {
    return simulatesInWorld ? k_IdentityMatrix : transform()->localToWorldMatrix();
}

// A square has one size, so the largest axis decides: a scale of (1, -3, 2) gives 3.
float ParticleSystem::sizeScale() const {
    const float3 scale = glm::abs(transform()->lossyScale());
    return Max(scale.x, Max(scale.y, scale.z));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    // The absolute value keeps a negative size or curve from mirroring the square or shrinking the
    // bounds.
    return std::abs(sizeOverLife.keys.empty() ? particle.size : particle.size * sizeOverLife.Evaluate(life));
}

Bounds ParticleSystem::bounds() {
    // Without this the extremes below would stay at their start values and give an inverted box.
    if (m_Particles.empty()) {
        return {transform()->position()};
    }
    float3 min{k_MaxFloat};
    float3 max{-k_MaxFloat};
    float largest = 0;
    for (const Particle& particle : m_Particles) {
        min = Min(min, particle.position);
        max = Max(max, particle.position);
        largest = Max(largest, SizeOf(particle));
    }
    Bounds box = TransformBounds(simulationToWorld(), Bounds::FromMinMax(min, max));
    // Squares turn with the camera, which is not known here, so the box grows by the farthest
    // reach in any direction: about 1.41 for a side of 2. The size is already in world units, so
    // it is added after the transform.
    box.extents += largest * sizeScale() * k_HalfDiagonal;
    return box;
}

// The same mesh is refilled on each call, so the result holds the squares for this camera only
// until the next one.
Mesh* ParticleSystem::MeshFor(const Camera& camera) {
    if (m_Particles.empty()) {
        return nullptr;
    }
    const float4x4& toWorld = simulationToWorld();
    const float scale = sizeScale();
    // The scale goes into the axes once, so each square only multiplies by its own size.
    const float3 right = camera.transform()->right() * scale;
    const float3 up = camera.transform()->up() * scale;
    Squares& squares = EmptySquares();
    for (const Particle& particle : m_Particles) {
        const float size = SizeOf(particle);
        const Color tint = ParticleColorKey::Evaluate(colorOverLife, InverseLerp(0, particle.lifetime, particle.age));
        // The tint is multiplied in gamma space and the product is then converted, which gives a
        // different colour from multiplying linear values.
        squares.Add(TransformPoint(toWorld, particle.position), right * size, up * size,
                    GammaToLinear(particle.color * tint));
    }
    if (!m_Mesh) {
        m_Mesh = MakeAsset<Mesh>();
    }
    SetVertices(*m_Mesh, squares.vertices);
    m_Mesh->SetTriangles(squares.indices);
    return m_Mesh.get();
}

void ParticleSystem::AdjustDraw(DrawOptions& options) {
    // The vertices are already in world space; the object's own matrix would move them a second
    // time.
    options.objectToWorld = k_IdentityMatrix;
}

} // namespace orrin::engine
