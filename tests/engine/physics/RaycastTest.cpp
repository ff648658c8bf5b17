/*
 * Casts rays at colliders and compares the hits with known distances, points and order. Place puts
 * a collider on a new object, and DistanceOf folds a cast into one float, with k_Miss for no hit.
 * The mesh tests drop rays from DownAt on ground from MakeRamps, so an expected distance is 1000
 * less the height there.
 */
#include "engine/gfx/resources/Mesh.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using Raycast = EngineTest;

constexpr float k_Miss = -1;

template <class T>
Ref<T> Place(float3 position, int layer = 0) {
    const Ref<SceneObject> object = SceneObject::Create();
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<T>();
}

float DistanceOf(const Ray& ray, float maxDistance = k_Infinity, LayerMask mask = Layers::k_All) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, maxDistance, mask);
    // Rounding to hundredths lets the tests compare floats with EXPECT_EQ.
    return hit ? Round(hit->distance * 100) / 100 : k_Miss;
}

Ray DownAt(float x, float z) {
    return {{x, 1000, z}, -k_Up};
}

/// Unit cells whose height is a quarter of x, on `floors` levels 10 apart.
AssetRef<Mesh> MakeRamps(uint32_t side, int floors) {
    std::vector<float3> points;
    std::vector<uint32_t> indices;
    for (uint32_t cell = 0; cell < side * side * floors; ++cell) {
        // Integer division splits the cell into column, row and floor, each floor below the last:
        // with side 16, cell 275 is column 3, row 1, floor 1, at height 0.75 - 10 = -9.25.
        const float3 corner(cell % side, cell % side * 0.25f - cell / (side * side) * 10.0f, cell / side % side);
        points.insert(points.end(),
                      {corner, corner + k_Forward, corner + float3(1, 0.25f, 1), corner + float3(1, 0.25f, 0)});
        // This winding makes the upper side the front, the only one that rays hit.
        for (const uint32_t index : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(cell * 4 + index);
        }
    }
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetPositions(points);
    mesh->SetTriangles(indices);
    return mesh;
}

TEST_F(Raycast, BoxFollowsItsTransformAndMayBeFlat) {
    const Ref<BoxCollider> box = Place<BoxCollider>({0, 0, 10});
    EXPECT_EQ(DistanceOf({{}, {0, 0, 5}}), 9.5f);
    EXPECT_EQ(DistanceOf({{0.5f, -0.5f, 0}}), 9.5f) << "along an edge";
    EXPECT_EQ(DistanceOf({{0.51f, 0, 0}}), k_Miss);
    EXPECT_EQ(DistanceOf({}, 9.4f), k_Miss);
    EXPECT_EQ(DistanceOf({{0, 0, 10}}), k_Miss) << "from within";
    EXPECT_EQ(DistanceOf({{}, {}}), k_Miss);
    EXPECT_EQ(DistanceOf({{NAN, 0, 0}}), k_Miss);

    box->size = {4, 2, 0};
    EXPECT_EQ(DistanceOf({{1.9f, 0, 0}}), 10);
    EXPECT_EQ(DistanceOf({{0, 0, 12}, -k_Forward}), 2);

    // The yaw turns local x towards -z. Scaled by 2, the box is 8 wide and its centre moves 2 that
    // way, to z = 8, so it spans z from 4 to 12.
    box->center = {1, 0, 0};
    box->transform()->SetLocalEulerAngles({0, 90, 0});
    box->transform()->SetLocalScale({2, 1, 0});
    EXPECT_EQ(DistanceOf({{-3, 0, 4.1f}, k_Right}), 3);
    EXPECT_EQ(DistanceOf({{-3, 0, 12.1f}, k_Right}), k_Miss);
}

TEST_F(Raycast, SphereTakesTheLargestScale) {
    const Ref<SphereCollider> sphere = Place<SphereCollider>({0, 0, 20});
    // The magnitude of -10 counts and makes the radius 5: at x = 3 the surface lies sqrt(25 - 9) =
    // 4 before the centre.
    sphere->transform()->SetLocalScale({1, -10, 2});
    EXPECT_EQ(DistanceOf({{3, 0, 0}}), 16);
    EXPECT_EQ(DistanceOf({{5.1f, 0, 0}}), k_Miss);
    EXPECT_EQ(DistanceOf({{0, 0, 19}}), k_Miss);
}

TEST_F(Raycast, FindsTheNearestEnabledCollidersOfTheMask) {
    const Ref<Collider> far = Place<BoxCollider>({0, 0, 40});
    const Ref<Collider> near = Place<SphereCollider>({0, 0, 10}, 5);
    const Ref<Collider> middle = Place<BoxCollider>({0, 0, 20});
    Place<BoxCollider>({0, 0, 5})->SetEnabled(false);
    Place<BoxCollider>({0, 0, 6})->sceneObject()->DestroyImmediately();

    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastAll({}, hits), 3);
    EXPECT_EQ(hits[2].collider, far);
    // The farthest box was placed first, so a short span must keep the nearest hits, not the first
    // ones found.
    ASSERT_EQ(Physics::RaycastAll({}, std::span(hits).first(2)), 2);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_THAT(hits[1].point, IsNear({0, 0, 19.5f}));
    EXPECT_EQ(Physics::RaycastAll({}, {}), 0);
    EXPECT_EQ(DistanceOf({}, 100, Layers::MaskOf(0)), 19.5f);
}

TEST_F(Raycast, MeshIsHitOnItsNearestFrontFaceAlsoAtSeams) {
    Place<MeshCollider>({})->sharedMesh = MakeRamps(16, 3);
    Random random(1);
    for (int i = 0; i < 400; ++i) {
        // The first 289 points are the whole numbers from 0 to 16 on both axes, where cells meet;
        // the other 111 are random.
        const float2 point =
            i < 17 * 17 ? float2(i % 17, i / 17) : float2(random.NextFloat(), random.NextFloat()) * 16.0f;
        const std::optional<RaycastHit> hit = Physics::Raycast(DownAt(point.x, point.y));
        ASSERT_TRUE(hit) << i;
        ASSERT_THAT(hit->point, IsNear(FromXZ(point, point.x / 4), 1e-3f));
    }
    EXPECT_EQ(DistanceOf(DownAt(16.1f, 3)), k_Miss);
    // This starts between two floors: at x = 4 the lower one is at 1 - 10 = -9, and the upper one
    // shows only its back.
    EXPECT_EQ(DistanceOf({{4, -1, 3}, -k_Up}), 8);
    EXPECT_EQ(DistanceOf({{4, -1, 3}, k_Up}), k_Miss);
}

TEST_F(Raycast, MeshFollowsItsParentAndItsRewrites) {
    const AssetRef<Mesh> mesh = MakeRamps(1, 1);
    const Ref<Transform> cell = SceneObject::Create()->transform();
    SceneObject::Create("Ground", cell)->AddComponent<MeshCollider>()->sharedMesh = mesh;
    EXPECT_EQ(DistanceOf(DownAt(1, 0.5f)), 999.75f);

    cell->SetPosition({100, 10, 0});
    cell->SetLocalScale(float3(4));
    // World x = 104 is local x = 1, so the surface is at 10 + 4 * 0.25 = 11.
    EXPECT_EQ(DistanceOf(DownAt(104, 2)), 989);

    mesh->SetPositions(std::vector<float3>{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}});
    EXPECT_EQ(DistanceOf(DownAt(104, 2)), 986);
    mesh->Destroy();
    EXPECT_EQ(DistanceOf(DownAt(104, 2)), k_Miss);
}

} // namespace
} // namespace orrin::test
