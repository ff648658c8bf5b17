#pragma once

#include "engine/gfx/particles/ParticleSettings.h"
#include "engine/gfx/renderers/Renderer.h"
#include "engine/math/Curve.h"
#include "engine/scene/ActiveList.h"

namespace orrin::engine {

/// Emits particles, moves them in the frame's `Particles` step, and draws them as squares that face the camera, all in
/// one draw. It starts afresh whenever it is enabled. The object's scale applies to positions, speeds and sizes.
///
///     { "$type": "ParticleSystem", "sharedMaterial": { "$type": "Material", "shader": "Particles/Additive" },
///       "rate": 20, "lifetime": { "min": 0.5, "max": 1 }, "bursts": [{ "time": 0, "minCount": 5, "maxCount": 8 }],
///       "shape": { "type": "Sphere" }, "colorOverLife": [{ "time": 0.5 }, { "time": 1, "color": "#FFFFFF00" }] }
class ParticleSystem : public Renderer {
public:
    struct Particle {
        /// In the object's space, unless the system is simulated in the world's.
        float3 position{};
        float3 velocity{};
        Color color;
        float size = 0;
        float age = 0;
        float lifetime = 0;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    Bounds bounds() override;

    /// The oldest first; valid until the next frame.
    std::span<const Particle> particles() const { return m_Particles; }
    /// Removes the particles; emission goes on.
    void Clear() { m_Particles.clear(); }

    /// Of one round of emission, in seconds.
    float duration = 1;
    bool loops = true;
    float simulationSpeed = 1;
    /// Otherwise the particles move with the object.
    bool simulatesInWorld = false;
    int32_t maxParticles = 1000;

    /// Particles a second.
    float rate = 0;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    ParticleRange lifetime;
    ParticleRange startSpeed;
    ParticleRange startSize;
    Color startColor = k_White;
    /// These multiply the start values, over a life that runs from 0 to 1. Without keys they change nothing.
    std::vector<ParticleColorKey> colorOverLife;
    Curve sizeOverLife;

private:
    static void AdvanceAll();

    void OnEnabled() override;
    void OnDisabled() override;
    Mesh* MeshFor(const Camera& camera) override;
    void AdjustDraw(DrawOptions& options) override;

    void Advance(float deltaTime);
    void Move(float step);
    void RunEmission(float step);
    void EmitBetween(float from, float to);
    void Emit(int32_t count);

    const float4x4& simulationToWorld() const;
    float sizeScale() const;
    float SizeOf(const Particle& particle) const;

    ActiveList<ParticleSystem>::Entry m_Entry;
    std::vector<Particle> m_Particles;
    float m_RoundTime = 0;
    /// The fraction of a particle that the rate has not emitted yet.
    float m_Owed = 0;
    uint32_t m_NextVertex = 0;
    AssetRef<Mesh> m_Mesh;
};

} // namespace orrin::engine
