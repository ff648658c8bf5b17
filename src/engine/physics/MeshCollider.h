#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/scene/Asset.h"

namespace orrin::engine {

class Mesh;

/// The front faces of a mesh, which must have its CPU copy at the first cast after it changed. Colliders of one mesh
/// share one tree of its triangles, built by that cast.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    std::optional<float> Intersect(const Ray& ray, float maxDistance) override;

    AssetRef<Mesh> sharedMesh;

private:
    struct Shape;

    std::shared_ptr<Shape> m_Shape;
    float4x4 m_WorldToLocal = k_IdentityMatrix;
    std::optional<uint32_t> m_PoseVersion;
};

} // namespace orrin::engine
