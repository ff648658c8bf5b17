#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Mesh;

/// Each particle draws its own value from it.
struct ParticleRange {
    static void Describe(TypeBuilder<ParticleRange>& type);

    float Draw(Random& random) const { return random.NextFloat(min, max); }

    float min = 1;
    float max = 1;
};

/// Particles that come all at once, `time` seconds into each round. A negative count emits nothing.
struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float time = 0;
    int16_t minCount = 0;
    int16_t maxCount = 0;
};

struct ParticleColorKey {
    static void Describe(TypeBuilder<ParticleColorKey>& type);

    /// Between keys that are in order of time; white without any.
    static Color Evaluate(std::span<const ParticleColorKey> keys, float time);

    float time = 0;
    Color color = k_White;
};

/// Where particles start and which way they go. While it is not enabled, from the origin along +z.
struct ParticleShape {
    enum class Type { Cone, Sphere, MeshVertices };
    enum class SpawnMode { Random, Loop };

    static void Describe(TypeBuilder<ParticleShape>& type);

    /// False for a mesh that is missing or has no vertices.
    bool canEmit() const;
    /// In the object's space. `turn` counts the particles, for the mode that takes the vertices in turn.
    Ray Spawn(Random& random, uint32_t turn) const;

    bool enabled = true;
    Type type = Type::Cone;
    /// Of the sphere, or of the cone's base.
    float radius = 0;
    /// Between the cone's side and +z, in degrees.
    float angle = 25;
    /// Shared, so later changes are seen. Particles leave its vertices in any direction.
    AssetRef<Mesh> mesh;
    SpawnMode spawnMode = SpawnMode::Random;
};

} // namespace orrin::engine
