#pragma once

#include "engine/gfx/particles/ParticleSettings.h"
#include "fx/effects/EffectComponentContainer.h"

namespace orrin {

/// The base of a link that makes particle systems emit from the vertices of a mesh it generates. Their authored bursts
/// and maximum counts are per vertex.
class ParticleSahpeModify : public Component, public IEffectLinkable {
public:
    static void Describe(TypeBuilder<ParticleSahpeModify>& type);

    /// The last mesh stays.
    void ClearLinkPosition() final {}

    /// Rebuilds the mesh if the link has moved, and rescales the counts when its number of vertices changed.
    void Refresh();
    /// Sets each driven system's bursts and maximum to what was authored for it, times the number of vertices.
    void RefreshParticleSystemEmmission() const;

    /// The systems at and below it are driven.
    Ref<Transform> particleRoot;

protected:
    /// Once: at waking, or at first use on an inactive object. An override calls this one.
    virtual void OnCreate();
    /// Whether the vertices changed.
    virtual bool RefreshMesh(Mesh& mesh) = 0;

private:
    /// A system with what was authored for it.
    struct ParticelEmmissionInfo {
        Ref<ParticleSystem> m_Target;
        std::vector<ParticleBurst> m_Bursts;
        int32_t m_MaxParticleCount = 0;
    };

    void OnWake() override { EnsureCreated(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override;

    void EnsureCreated();
    void SetVertexCount(int32_t count);

    std::vector<ParticelEmmissionInfo> m_Targets;
    AssetRef<Mesh> m_mesh;
    int32_t m_VertexCount = 1;
};

} // namespace orrin
