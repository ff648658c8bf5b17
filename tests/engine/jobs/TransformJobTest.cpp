/*
 * Checks jobs that move transforms through a TransformAccessArray. Scheduling takes copies of the
 * poses, the job changes the copies, and completing it, directly or through a job that depends on
 * it, writes them back to the scene once. Until then the scene shows its old values.
 */
#include "engine/jobs/TransformJob.h"

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

Ref<Transform> MakeAt(float3 localPosition, Ref<Transform> parent = nullptr) {
    const Ref<Transform> transform = SceneObject::Create("Moved", parent)->transform();
    transform->SetLocalPosition(localPosition);
    return transform;
}

void Lift(int /*slot*/, TransformAccess& pose) {
    pose.SetPosition(pose.position() + k_Up);
}

TEST(TransformJob, WorksOnCopiesAndAppliesThemOnceWhenADependentIsCompleted) {
    // Without workers the job has already run when Schedule returns, so the unchanged position
    // below shows that writing back waits for completion.
    Jobs::SetWorkerCount(0);
    const Ref<Transform> moved = MakeAt({1, 0, 0}, MakeAt({10, 0, 0}));
    TransformAccessArray slots;
    slots.Add(moved);

    const JobHandle job = slots.Schedule(Lift);
    const JobHandle later = Jobs::Combine(Jobs::Schedule([] {}, job), {});
    EXPECT_THAT(moved->position(), IsNear(float3(11, 0, 0)));
    moved->SetPosition({});
    moved->SetEulerAngles({0, 90, 0});
    later.Complete();
    // The copy was taken at 10 + 1 = 11 and lifted by 1, and it replaces the position set in the
    // meantime. Lift never sets a rotation, so the turn made after scheduling stays.
    EXPECT_THAT(moved->position(), IsNear(float3(11, 1, 0)));
    EXPECT_THAT(moved->forward(), IsNear(k_Right));

    moved->SetPosition({});
    // The results were already applied through the later job, so completing this one must not
    // write them again.
    job.Complete();
    EXPECT_THAT(moved->position(), IsNear(float3(0)));
}

TEST(TransformJob, EmptyAndDestroyedSlotsKeepTheirPlaceAndTakeNoWrite) {
    const std::vector<Ref<Transform>> transforms{nullptr, MakeAt({}), MakeAt({}), MakeAt({}, MakeAt(k_Up))};
    TransformAccessArray slots(4);
    slots.SetTransforms(transforms);
    transforms[1]->sceneObject()->DestroyImmediately();

    std::array<bool, 4> validity{};
    const JobHandle job = slots.Schedule([&](int slot, TransformAccess& pose) {
        validity[slot] = pose.isValid();
        pose.SetLocalPosition(float3(slot, 0, 0));
        pose.SetLocalRotation(FromEuler({0, 90, 0}));
    });
    // This slot was valid while scheduling, so the job may have worked on it; its result is
    // dropped when the job completes.
    transforms[2]->sceneObject()->DestroyImmediately();
    job.Complete();
    EXPECT_THAT(validity, ElementsAre(false, false, true, true));
    // The local position 3 in x, the parent's 1 in y, and forward turned to the right add up to
    // (4, 1, 0).
    EXPECT_THAT(transforms[3]->LocalToWorld(k_Forward), IsNear(float3(4, 1, 0)));
}

TEST(TransformJob, SchedulingAgainOrDestroyingTheArrayCompletesTheJob) {
    std::vector<Ref<Transform>> transforms(200);
    std::ranges::generate(transforms, [] { return MakeAt({}); });
    {
        TransformAccessArray slots;
        slots.SetTransforms(transforms);
        slots.Schedule(Lift);
        // Has to complete the job before it first. If it started from poses without that lift, one
        // of the three would be lost and y would end at 2.
        slots.Run(Lift);
        slots.Schedule(Lift);
        slots.SetTransforms({});
    }
    for (const Ref<Transform> transform : transforms) {
        ASSERT_EQ(transform->position().y, 3);
    }
}

} // namespace
} // namespace orrin::test
