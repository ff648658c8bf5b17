/*
 * Makes particle systems spawn from the vertices of one generated mesh, and scales their burst
 * sizes and particle limits by its vertex count. Creation records the authored numbers of the
 * driven systems, and later changes multiply those records, not the live values. A derived class
 * fills the mesh through `RefreshMesh`. Hiding sets the count back to 1.
 */
#include "fx/effects/links/ParticleSahpeModify.h"

#include "engine/gfx/particles/ParticleSystem.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin {
namespace {

/// Keeps the low bits of a product that does not fit.
template <class Count>
Count Times(Count authored, int32_t vertexCount) {
    return static_cast<Count>(int64_t{authored} * vertexCount);
}

} // namespace

void ParticleSahpeModify::Describe(TypeBuilder<ParticleSahpeModify>& type) {
    type.Field("particleRoot", &ParticleSahpeModify::particleRoot);
}

void ParticleSahpeModify::EnsureCreated() {
    if (!m_mesh) {
        OnCreate();
    }
}

void ParticleSahpeModify::OnCreate() {
    // Made even without a root: `EnsureCreated` takes the mesh as the sign that this has run, and
    // `Refresh` dereferences it.
    m_mesh = MakeAsset<Mesh>();
    if (!particleRoot) {
        return;
    }
    std::vector<Ref<ParticleSystem>> systems;
    particleRoot->GetComponentsBelow(systems, Inactive::Include);
    for (const Ref<ParticleSystem> system : systems) {
        system->shape.enabled = true;
        system->shape.type = ParticleShape::Type::MeshVertices;
        system->shape.mesh = m_mesh;
        system->shape.spawnMode = ParticleShape::SpawnMode::Loop;
        m_Targets.push_back({system, system->bursts, system->maxParticles});
    }
}

void ParticleSahpeModify::Refresh() {
    EnsureCreated();
    if (RefreshMesh(*m_mesh)) {
        SetVertexCount(m_mesh->vertexCount());
    }
}

void ParticleSahpeModify::SetVertexCount(int32_t count) {
    m_VertexCount = count;
    RefreshParticleSystemEmmission();
}

void ParticleSahpeModify::RefreshParticleSystemEmmission() const {
    for (const ParticelEmmissionInfo& info : m_Targets) {
        if (!info.m_Target) {
            continue;
        }
        // Starting from the record keeps rescaling from compounding. A burst authored as 2 to 3
        // becomes 8 to 12 at 4 vertices, then 10 to 15 at 5, not 40 to 60.
        info.m_Target->bursts = info.m_Bursts;
        for (ParticleBurst& burst : info.m_Target->bursts) {
            burst.minCount = Times(burst.minCount, m_VertexCount);
            burst.maxCount = Times(burst.maxCount, m_VertexCount);
        }
        info.m_Target->maxParticles = Times(info.m_MaxParticleCount, m_VertexCount);
    }
}

void ParticleSahpeModify::OnEnabled() {
    // The mesh is still there from the last showing, and a link of the same length does not rebuild it.
    if (m_mesh && m_mesh->vertexCount() > 0) {
        SetVertexCount(m_mesh->vertexCount());
    }
}

void ParticleSahpeModify::OnDisabled() {
    // A factor of 1 puts the authored numbers back. `OnEnabled` scales them again from the kept
    // mesh.
    SetVertexCount(1);
    for (const ParticelEmmissionInfo& info : m_Targets) {
        if (info.m_Target) {
            info.m_Target->Clear();
        }
    }
}

void ParticleSahpeModify::OnDestroying() {
    if (m_mesh) {
        m_mesh->Destroy();
    }
}

} // namespace orrin
