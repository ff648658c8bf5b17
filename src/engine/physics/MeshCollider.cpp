/*
 * Casts a ray by taking it into the mesh's space and searching a triangle tree there. Colliders of
 * one mesh share that tree through a table of weak references, so only the colliders keep it
 * alive. Each cast first renews what is out of date: the shape for another mesh, the matrix for a
 * moved pose, the tree for a new mesh version.
 */
#include "engine/physics/MeshCollider.h"

#include <unordered_map>

#include "engine/gfx/resources/Mesh.h"
#include "engine/physics/TriangleTree.h"
#include "engine/scene/Transform.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

std::vector<TriangleTree::Triangle> TrianglesOf(const Mesh& mesh) {
    const std::span<const float3> points = mesh.positions();
    std::vector<TriangleTree::Triangle> triangles;
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::span<const uint32_t> indices = mesh.triangles(subMesh);
        for (size_t i = 0; i < indices.size(); i += 3) {
            triangles.push_back({points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]});
        }
    }
    return triangles;
}

} // namespace

struct MeshCollider::Shape : engine::NonCopyable {
    using Table = std::unordered_map<int32_t, std::weak_ptr<Shape>>;

    static Table& ByMesh() {
        static Immortal<Table> table;
        return *table;
    }

    static std::shared_ptr<Shape> Of(const Mesh& mesh) {
        std::weak_ptr<Shape>& known = ByMesh()[mesh.instanceId()];
        std::shared_ptr<Shape> shape = known.lock();
        if (!shape) {
            known = shape = std::make_shared<Shape>(mesh.instanceId());
        }
        return shape;
    }

    explicit Shape(int32_t id) : meshId(id) {}
    // The table's weak reference has expired by now, so this only clears a dead entry that would
    // otherwise stay behind.
    ~Shape() { ByMesh().erase(meshId); }

    const TriangleTree& TreeOf(const Mesh& mesh) {
        // The empty version differs from any real one, so the first cast builds. It is stored
        // after the tree, so a build that throws is tried again.
        if (meshVersion != mesh.version()) {
            tree = TriangleTree(TrianglesOf(mesh));
            meshVersion = mesh.version();
        }
        return tree;
    }

    const int32_t meshId;
    std::optional<uint32_t> meshVersion;
    TriangleTree tree;
};

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Field("sharedMesh", &MeshCollider::sharedMesh);
}

std::optional<float> MeshCollider::Intersect(const Ray& ray, float maxDistance) {
    const Mesh* mesh = sharedMesh.get();
    if (!mesh) {
        m_Shape = nullptr;
        return std::nullopt;
    }
    if (!m_Shape || m_Shape->meshId != mesh->instanceId()) {
        m_Shape = Shape::Of(*mesh);
    }
    if (const Transform& pose = *transform();
        std::exchange(m_PoseVersion, pose.worldVersion()) != pose.worldVersion()) {
        m_WorldToLocal = pose.worldToLocalMatrix();
    }
    // The direction is not normalised again, so distances stay those of the world.
    const Ray local{TransformPoint(m_WorldToLocal, ray.origin), TransformVector(m_WorldToLocal, ray.direction)};
    // At scale 2 a unit ray is 0.5 long here. A face 10 world units away is 5 local units off, and
    // 5 / 0.5 gives 10 again.
    return m_Shape->TreeOf(*mesh).Intersect(local, maxDistance);
}

} // namespace orrin::engine
