/*
 * Describes the settings of a particle system to the type system and does the arithmetic behind
 * them: the colour at a moment of a life, and the start and direction of a new particle. A shape
 * must be asked whether it can emit before it is asked to spawn.
 */
#include "engine/gfx/particles/ParticleSettings.h"

#include <algorithm>

#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

// A cone this wide covers the whole sphere.
constexpr float k_AnyDirection = 180;

/// Evenly spread over the directions that lie within `degrees` of +z.
float3 DrawDirection(Random& random, float degrees) {
    // Equal slices of z cover equal areas of a sphere, so an even draw of z spreads directions
    // evenly. For 60 degrees z runs from 0.5 to 1.
    const float z = random.NextFloat(std::cos(degrees * k_DegToRad), 1);
    const float around = random.NextFloat(0, 2 * k_Pi);
    // `Max` keeps a rounding error from putting a negative number under the root.
    return {float2(std::cos(around), std::sin(around)) * std::sqrt(Max(1 - z * z, 0.0f)), z};
}

} // namespace

void ParticleRange::Describe(TypeBuilder<ParticleRange>& type) {
    type.Field("min", &ParticleRange::min).Field("max", &ParticleRange::max);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time)
        .Field("minCount", &ParticleBurst::minCount)
        .Field("maxCount", &ParticleBurst::maxCount);
}

void ParticleColorKey::Describe(TypeBuilder<ParticleColorKey>& type) {
    type.Field("time", &ParticleColorKey::time).Field("color", &ParticleColorKey::color);
}

Color ParticleColorKey::Evaluate(std::span<const ParticleColorKey> keys, float time) {
    if (keys.empty()) {
        return k_White;
    }
    // The search stops short of the last key and so returns that one when no earlier key lies
    // after `time`; `after` can always be read.
    const auto after = std::find_if(keys.begin(), keys.end() - 1, [time](const auto& key) { return key.time > time; });
    if (after == keys.begin() || after->time <= time) {
        return after->color;
    }
    const auto before = after - 1;
    // Here `before->time <= time < after->time`, so the span is never zero, even with duplicate
    // keys. With keys at 0.5 and 1, a time of 0.75 gives an even mix.
    return Lerp(before->color, after->color, InverseLerp(before->time, after->time, time));
}

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type) {
    type.Field("enabled", &ParticleShape::enabled)
        .Field("type", &ParticleShape::type)
        .Field("radius", &ParticleShape::radius)
        .Field("angle", &ParticleShape::angle)
        .Field("mesh", &ParticleShape::mesh)
        .Field("spawnMode", &ParticleShape::spawnMode);
}

bool ParticleShape::canEmit() const {
    return !enabled || type != Type::MeshVertices || (mesh && !mesh->positions().empty());
}

// Needs `canEmit()`: an enabled mesh shape reads the mesh and divides by its vertex count.
Ray ParticleShape::Spawn(Random& random, uint32_t turn) const {
    if (!enabled) {
        return {float3{}, k_Forward};
    }
    const float3 direction = DrawDirection(random, type == Type::Cone ? angle : k_AnyDirection);
    if (type == Type::MeshVertices) {
        const std::span<const float3> vertices = mesh->positions();
        // In `Loop` mode, turn 7 on a mesh of 5 vertices takes vertex 2.
        const uint32_t index = spawnMode == SpawnMode::Loop ? turn : random.NextUInt();
        return {vertices[index % vertices.size()], direction};
    }
    if (type == Type::Sphere) {
        // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
        // encloses an eighth of the volume.
        return {direction * (radius * std::cbrt(random.NextFloat())), direction};
    }
    // The start lies on the side that the direction leans to. Straight along +z there is no such
    // side, and the vector to normalize is zero.
    const float2 outward = NormalizeSafe(float2(direction));
    // The square root does for the disc's area what the cube root does for the volume: a draw of
    // 0.25 gives half the radius.
    return {float3(outward * (radius * std::sqrt(random.NextFloat())), 0), direction};
}

} // namespace orrin::engine
