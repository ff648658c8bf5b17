/*
 * Steps crowds of agents through an ORCAScene and checks where they go, that the number of workers
 * does not change a bit of the result, and what becomes of agents and obstacles that come or go in
 * the middle of a step. A step follows one path: GetJobContainer takes a snapshot, BeginMoveJob
 * starts the work on it, ApplyJobContainer writes the results back to the agents, and Dispose
 * frees the snapshot. Obstacles enter through the ObstaclesManager, as plain Shape pointers or
 * from components that find the scene at their root. Two helpers condense such steps into digests,
 * to be compared with recorded ones.
 */
#include <cstring>

#include "engine/io/Digest.h"
#include "sim/crowd/ORCABoxObstacle.h"
#include "sim/crowd/ORCACircleObstacle.h"
#include "sim/crowd/ORCAScene.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using namespace ORCA;
using testing::ElementsAre;

constexpr float k_Step = 0.1f;
constexpr AgentSchema k_Walker{.weight = 0.5f,
                               .speed = 2,
                               .radius = 0.5f,
                               .maxNeighbors = 10,
                               .neighborDist = 5,
                               .timeHorizon = 2,
                               .timeHorizonObst = 1,
                               .objectTypeMask = 1,
                               .stopMoveDist = 0.1f,
                               .m_ObstacleFlag = 1};

// Lends the manager a view of its own vertices. The corners of a solid are listed
// counter-clockwise, and two points alone make a wall that holds from both sides.
struct Shape final : IORCAObstacle {
    explicit Shape(std::vector<float2> points) : vertices(std::move(points)) {}

    std::span<const float2> GetPolygonVertices() override { return vertices; }
    int32_t flagMask() const override { return 0; }

    std::vector<float2> vertices;
};

class Crowd : public FrameworkTest {
protected:
    Crowd() { scene.Init(); }

    void Step(const std::function<void()>& meanwhile = [] {}) {
        // `meanwhile` runs after the snapshot was taken and before its results are written back.
        // The results are held by the container, so it has to be applied before it is disposed.
        ORCAJobContainer container = scene.GetJobContainer();
        container.BeginMoveJob(k_Step);
        meanwhile();
        scene.ApplyJobContainer(container);
        container.Dispose();
    }

    /// Two blocks of 100 swap places past a diamond-shaped box. Answers where they end up.
    std::vector<float2> Cross() {
        // Drops the agents of an earlier call. The box has to survive this, since it is added only
        // once for both calls.
        scene.Clear();
        std::vector<AgentHandle> agents;
        for (int i = 0; i < 200; ++i) {
            const float side = i < 100 ? -1 : 1;
            // Agent 0 starts at (-41, -11.6) and heads for (19, -11.6). The 0.6 shifts the rows of
            // the two blocks by 1.2 against each other, so no two agents start out exactly head
            // on.
            const float2 home(side * 30 + static_cast<float>(i % 10) * 2.5f - 11,
                              static_cast<float>(i / 10 % 10) * 2.5f - 11 + side * 0.6f);
            agents.push_back(scene.CreateAgent(k_Walker, home, home - float2(side * 60, 0)));
        }

        std::vector<float2> positions(agents.size());
        std::map<std::pair<size_t, size_t>, int> overlapSteps;
        for (int step = 0; step < 900; ++step) {
            Step();
            std::ranges::transform(agents, positions.begin(), &AgentHandle::position);
            for (size_t i = 0; i < positions.size(); ++i) {
                // The box covers |x| + |y| <= 4. An agent of radius 0.5 that touches a corner has
                // its centre at 4.5, and one that touches a side at about 4.7, so 4.45 leaves room
                // for a slight intrusion only.
                EXPECT_GT(std::abs(positions[i].x) + std::abs(positions[i].y), 4.45f) << "in the box at step " << step;
                for (size_t j = 0; j < i && step % 20 == 0; ++j) {
                    if (Distance(positions[i], positions[j]) < 0.8f) {
                        // Two radii make 1, so a distance below 0.8 is a clear overlap. The count
                        // is never reset: over the whole run a pair may be caught in one of the
                        // samples, taken every 20 steps, but not in two.
                        EXPECT_LT((++overlapSteps[{i, j}]), 2) << "an overlap lasts at step " << step;
                    }
                }
            }
        }
        const auto hasArrived = [](const AgentHandle& agent) {
            return Distance(agent.position(), agent.targetPosition()) < 0.5f;
        };
        EXPECT_GE(std::ranges::count_if(agents, hasArrived), 190);
        return positions;
    }

    ORCAScene scene;
};

TEST_F(Crowd, TwoCrowdsCrossPastABoxAlikeWithAnyNumberOfWorkers) {
    Shape box({{4, 0}, {0, 4}, {-4, 0}, {0, -4}});
    scene.ObstaclesManager.AddObstacle(&box);

    Jobs::SetWorkerCount(0);
    const std::vector<float2> alone = Cross();
    Jobs::SetWorkerCount(8);
    const std::vector<float2> shared = Cross();
    // Compares bits and not values: even a zero with the other sign would fail, whichever thread
    // computed it.
    EXPECT_EQ(std::memcmp(alone.data(), shared.data(), alone.size() * sizeof(float2)), 0);
}

template <class T>
void AddBytes(Digest& digest, const T& value) {
    // Takes the raw bytes, padding included. The layout of a record is therefore part of its
    // digest, and any padding has to be filled alike in each run.
    digest.Add({reinterpret_cast<const uint8_t*>(&value), sizeof(value)});
}

/// Digests of a crowd's steps, field by field.
struct StepDigests {
    bool operator==(const StepDigests&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const StepDigests& digests) {
        return out << digests.positions << " " << digests.velocities << " " << digests.agents << " " << digests.tree;
    }

    std::string positions;
    std::string velocities;
    /// Whole records, in the order in which the tree build leaves them.
    std::string agents;
    std::string tree;
};

/// Four blocks of 1,200, each with agents of several kinds, that run into one another like the arms of a pinwheel, past
/// a box and along a wall, and a heap of 40 that stand on one spot in their way. Everything stays finite, so that no
/// NaN's bits enter the digests.
StepDigests DigestSteps(ORCAScene& scene) {
    Shape box({{4, 0}, {0, 4}, {-4, 0}, {0, -4}});
    Shape wall({{-30, 25}, {30, 26}});
    scene.ObstaclesManager.AddObstacle(&box);
    scene.ObstaclesManager.AddObstacle(&wall);
    constexpr int k_Blocks = 4;
    constexpr int k_PerBlock = 1200;
    constexpr int k_Columns = 40;
    constexpr float k_Spacing = 1.25f;
    for (int block = 0; block < k_Blocks; ++block) {
        const float2 heading = std::array{float2(1, 0), float2(0, -1), float2(-1, 0), float2(0, 1)}[block];
        const float2 across(-heading.y, heading.x);
        for (int i = 0; i < k_PerBlock; ++i) {
            AgentSchema schema = k_Walker;
            schema.weight = i % 3 == 0 ? 1.5f : 0.5f;
            // The first match wins: agent 77 is divisible by both 7 and 11 and gets 3, not 0.
            schema.maxNeighbors = i % 7 == 0 ? 3 : i % 11 == 0 ? 0 : 10;
            schema.objectType = i % 5 == 0 ? 1 : 0;
            schema.objectTypeMask = i % 4 == 0 ? 1 : 3;
            schema.AccTime = i % 2 == 0 ? 1.5f : 0;
            schema.DecelTime = i % 6 == 0 ? 2 : 0;
            schema.SetNeedObstacle(i % 9 != 0);
            const float row = -5 - static_cast<float>(i / k_Columns) * k_Spacing;
            const float column = -2 + static_cast<float>(i % k_Columns) * k_Spacing;
            // Block 0 heads along +x. Its agent 41 has row -6.25 and column -0.75 and so starts at
            // (-6.25, 0.75). The other blocks are the same layout after one, two and three quarter
            // turns.
            const float2 home = heading * row - across * column;
            scene.CreateAgent(schema, home, home + heading * 90.0f);
        }
    }
    AgentSchema still = k_Walker;
    still.speed = 0;
    for (int i = 0; i < 40; ++i) {
        scene.CreateAgent(still, {-8.125f, 8.625f}, {});
    }

    Digest positions(Digest::Kind::Md5);
    Digest velocities(Digest::Kind::Md5);
    Digest agents(Digest::Kind::Md5);
    Digest tree(Digest::Kind::Md5);
    for (int step = 0; step < 30; ++step) {
        ORCAJobContainer container = scene.GetJobContainer();
        container.BeginMoveJob(k_Step);
        scene.ApplyJobContainer(container);
        // The array and the tree belong to the container and have to be read before Dispose.
        // Values are added in array order, so a changed order alone alters the digest of the
        // positions as well.
        for (const AgentEntry& entry : container.AgentArray()) {
            AddBytes(positions, entry.Value.position);
            AddBytes(velocities, entry.Value.velocity);
            AddBytes(agents, entry.Value);
        }
        for (const AgentTreeNode& node : container.AgentTree()) {
            AddBytes(tree, node);
        }
        container.Dispose();
    }
    // The manager was given pointers to these two locals, so they are taken out before they go out
    // of scope.
    scene.ObstaclesManager.RemoveObstacle(&box);
    scene.ObstaclesManager.RemoveObstacle(&wall);
    return {positions.Finish(), velocities.Finish(), agents.Finish(), tree.Finish()};
}

TEST_F(Crowd, StepsAsRecordedWithAnyNumberOfWorkers) {
    // Recorded on one thread with the crowd as it stood before its tree build and its copies were shared out.
    const StepDigests recorded{.positions = "780c80a5250497e9bd4f65e928cf1663",
                               .velocities = "cfba47ed2c969f079b059af22ee4494b",
                               .agents = "0339faea70045e58e5acc6df9259cff8",
                               .tree = "31289233ba3ed88106726b6e38938708"};
    for (const int workers : {0, 1, 3, 7}) {
        Jobs::SetWorkerCount(workers);
        ORCAScene crowd;
        crowd.Init();
        EXPECT_EQ(DigestSteps(crowd), recorded) << "with " << workers << " workers";
    }
}

/// Agents that stand still on a grid, among them some with no number for a coordinate, some at infinity and some on
/// the splitting line at both zeros. Answers a digest of the order in which the tree build leaves them, and one of the
/// tree.
std::pair<std::string, std::string> DigestOddTree(ORCAScene& scene) {
    constexpr int k_Columns = 41;
    AgentSchema still = k_Walker;
    still.speed = 0;
    for (int i = 0; i < 1500; ++i) {
        const int column = i % k_Columns - k_Columns / 2;
        // Columns run from -20 to 20. In column 0 an even i gives -0 and an odd one +0, for
        // example 20 and 61. The two compare equal but differ in their bits, so the digest tells
        // when they change places.
        float x = column == 0 && i % 2 == 0 ? -0.0f : static_cast<float>(column);
        float y = static_cast<float>(i / k_Columns);
        x = i % 17 == 5 ? std::nanf("") : i % 101 == 50 ? k_Infinity : x;
        y = i % 29 == 3 ? std::nanf("") : y;
        scene.CreateAgent(still, {x, y}, {});
    }
    ORCAJobContainer container = scene.GetJobContainer();
    container.BeginMoveJob(k_Step);
    scene.ApplyJobContainer(container);
    Digest agents(Digest::Kind::Md5);
    Digest tree(Digest::Kind::Md5);
    for (const AgentEntry& entry : container.AgentArray()) {
        AddBytes(agents, entry.Value);
    }
    for (const AgentTreeNode& node : container.AgentTree()) {
        AddBytes(tree, node);
    }
    container.Dispose();
    return {agents.Finish(), tree.Finish()};
}

TEST_F(Crowd, OddPositionsAreOrderedAsRecordedWithAnyNumberOfWorkers) {
    // Recorded like the steps above. The digests hold only coordinates copied from those made here, alike on any
    // machine.
    const std::pair<std::string, std::string> recorded{"409219aa059af6d351a989172111964c",
                                                       "2081da76a1d947f54ff09a9bdf42e90d"};
    for (const int workers : {0, 1, 3, 7}) {
        Jobs::SetWorkerCount(workers);
        ORCAScene crowd;
        crowd.Init();
        EXPECT_EQ(DigestOddTree(crowd), recorded) << "with " << workers << " workers";
    }
}

TEST_F(Crowd, WeightsShareTheSwerveAndMasksHideAgents) {
    AgentSchema heavy = k_Walker;
    heavy.weight = 1.5f;
    AgentSchema ghost = k_Walker;
    // Type 33 falls on bit 1, which the walkers' mask of 1 leaves out, and the ghost's own mask is
    // 0. It stands between the two walkers, yet neither side may give way to the other.
    ghost.objectType = 33;
    ghost.objectTypeMask = 0;
    const AgentHandle a = scene.CreateAgent(heavy, {-0.4f, 0}, {-0.4f, 0});
    const AgentHandle b = scene.CreateAgent(k_Walker, {0.5f, 0}, {0.5f, 0});
    const AgentHandle unseen = scene.CreateAgent(ghost, {0, 0.1f}, {0, 9});
    Step();

    // The centres are 0.9 apart where the radii need 1. The missing 0.1 is shared out by weight,
    // 1.5 to 0.5, and the heavier agent moves further: 0.075 against 0.025.
    EXPECT_NEAR(a.position().x, -0.475f, 1e-5f);
    EXPECT_NEAR(b.position().x, 0.525f, 1e-5f);
    EXPECT_EQ(a.position().y, 0);
    EXPECT_EQ(unseen.velocity(), float2(0, 2));
}

TEST_F(Crowd, ThePreferredVelocityRampsAndStops) {
    AgentSchema schema{.weight = 1, .speed = 4, .stopMoveDist = 0.5f, .AccTime = 2};
    const AgentHandle ramping = scene.CreateAgent(schema, {0, 0}, {1, 0});
    // At 0.25 from its target it is within the stopMoveDist of 0.5 and stands still from the
    // start, though its distance is still worked out.
    const AgentHandle near = scene.CreateAgent(schema, {0, 0}, {0.25f, 0});
    schema.speed = 0;
    const AgentHandle lame = scene.CreateAgent(schema, {0, 0}, {9, 0});
    Step();

    EXPECT_EQ(ramping.agent().prefVelocity, float2(0.25f, 0));
    EXPECT_EQ(near.velocity(), float2(0));
    EXPECT_EQ(near.agent().targetDistance, 0.25f);
    EXPECT_EQ(lame.position(), float2(0));
}

TEST_F(Crowd, AgentsOnOneSpotOrAtNoPlaceDoNotStopTheOthers) {
    for (int i = 0; i < 1001; ++i) {
        // 961 agents share the origin, where no splitting line can part them, and 40 have NaN or
        // infinite coordinates. The tree build has to come to an end all the same, and a walker 50
        // away must keep its full speed.
        const float2 spot(i % 50 == 7 ? std::nanf("") : i % 50 == 9 ? k_Infinity : 0);
        scene.CreateAgent(k_Walker, spot, {});
    }
    const AgentHandle walker = scene.CreateAgent(k_Walker, {50, 0}, {60, 0});
    Step();
    EXPECT_EQ(walker.velocity(), float2(2, 0));
}

TEST_F(Crowd, TheWriteBackReachesOnlyTheAgentsThatWereInTheSnapshot) {
    AgentHandle removed = scene.CreateAgent(k_Walker, {0, 0}, {9, 0});
    const AgentHandle kept = scene.CreateAgent(k_Walker, {0, 20}, {9, 20});
    AgentHandle newcomer;
    // The snapshot still holds the removed agent and knows nothing of the newcomer, whose position
    // must stay as it is. For a kept agent the write-back replaces the target too, so a target set
    // during a step is lost.
    Step([&] {
        removed.Dispose();
        newcomer = scene.CreateAgent(k_Walker, {0, 40}, {9, 40});
        kept.SetTargetPosition({-9, 20});
    });
    EXPECT_EQ(newcomer.position(), float2(0, 40));
    EXPECT_EQ(kept.targetPosition(), float2(9, 20));

    // The scene is torn down and set up again while a snapshot of it is in use. The write-back
    // must not revive old agents, and handles from before Uninit stay invalid.
    Step([&] {
        scene.Uninit();
        scene.Init();
    });
    EXPECT_FALSE(kept.IsVaild());
    EXPECT_THROW(kept.SetTargetPosition({}), Error);
    EXPECT_FALSE(scene.GetJobContainer().IsVaild());
    EXPECT_EQ(NativeMemory::LiveCount(AllocationKind::JobTemporary), 0);
}

TEST_F(Crowd, CrossingWallsAreSplitAndStillHoldFromBothSides) {
    Shape across({{-10, 0}, {10, 0}});
    Shape along({{0, -10}, {0, 10}});
    scene.ObstaclesManager.AddObstacle(&across);
    scene.ObstaclesManager.AddObstacle(&along);
    std::vector<AgentHandle> agents;
    for (const float2 corner : {float2(3, 2), float2(-3, 2), float2(3, -2), float2(-3, -2)}) {
        agents.push_back(scene.CreateAgent(k_Walker, corner, -corner));
    }
    // Each wall gives two entries, one for each side. Cutting one wall where the other crosses it
    // adds two more: 4 + 2 = 6.
    EXPECT_EQ(scene.GetJobContainer().Obstacles().size(), 6);

    for (int step = 0; step < 100; ++step) {
        Step();
    }
    for (const AgentHandle& agent : agents) {
        // Each agent wants to reach the opposite quarter and ends up in the corner of its own, one
        // radius from both walls: the one from (3, 2) to (-3, -2) stops near (0.5, 0.5).
        EXPECT_THAT(FromXZ(agent.position()), IsNear(FromXZ(glm::sign(agent.targetPosition()) * -0.5f), 0.05f));
    }
}

TEST_F(Crowd, AnObstacleThatEndsUnremovedLastsOnlyUntilTheSetChanges) {
    const auto obstacleCount = [&] {
        std::vector<Obstacle> obstacles;
        std::vector<ObstacleTreeNode> tree;
        scene.ObstaclesManager.GetJobContainer(obstacles, tree);
        return obstacles.size();
    };
    auto fleeting = std::make_unique<Shape>(std::vector<float2>{{-10, 0}, {10, 0}});
    Shape lasting({{0, -10}, {0, 10}});
    scene.ObstaclesManager.AddObstacle(fleeting.get());
    EXPECT_EQ(obstacleCount(), 2);
    fleeting.reset();
    // The ended wall keeps its two entries until an obstacle is really added or removed, and
    // neither of the null calls below counts as that. Adding `lasting` then builds the set without
    // it; with both walls there would be 6.
    EXPECT_EQ(obstacleCount(), 2);
    EXPECT_THROW(scene.ObstaclesManager.AddObstacle(nullptr), NullReferenceError) << "though an ended one is listed";
    scene.ObstaclesManager.RemoveObstacle(nullptr);
    EXPECT_EQ(obstacleCount(), 2) << "nothing has changed";

    scene.ObstaclesManager.AddObstacle(&lasting);
    EXPECT_EQ(obstacleCount(), 2) << "the two sides of the wall that lasts, unsplit";
    scene.ObstaclesManager.RemoveObstacle(&lasting);
    EXPECT_EQ(obstacleCount(), 0);
}

class Arena : public ORCASceneMonoBase {
public:
    std::shared_ptr<ORCA::ORCAScene> ORCAScene() const override { return scene; }

    std::shared_ptr<ORCA::ORCAScene> scene = std::make_shared<ORCA::ORCAScene>();
};

TEST_F(Crowd, ObstacleComponentsJoinTheSceneOfTheirRoot) {
    const auto source = ParseTemplate(R"({"name": "Rock", "components": [{"$type": "ORCABoxObstacle", "size": [2, 2]},
                                                                         {"$type": "ORCACircleObstacle"}]})");
    const Ref<Arena> arena = SceneObject::Create()->AddComponent<Arena>();
    arena->scene->Init();
    // A scene with no agents gives an invalid container, so one agent is needed to get at the
    // obstacles.
    arena->scene->CreateAgent(k_Walker, {}, {});
    const Ref<SceneObject> rock = source->root()->Clone(arena->transform());
    RunFrames();

    const ORCAJobContainer container = arena->scene->GetJobContainer();
    std::vector<float2> points;
    std::ranges::transform(container.Obstacles().first(5), std::back_inserter(points), &Obstacle::point);
    EXPECT_THAT(points, ElementsAre(float2(1, -1), float2(1, 1), float2(-1, 1), float2(-1, -1), float2(0, 0.5f)));
    EXPECT_TRUE(std::ranges::all_of(container.Obstacles(), &Obstacle::convex));

    rock->GetComponent<ORCACircleObstacle>()->DestroyImmediately();
    EXPECT_EQ(arena->scene->GetJobContainer().Obstacles().size(), 4);
    // The box component is still alive when its scene goes, and has to cope with being destroyed
    // afterwards.
    arena->scene = nullptr;
    rock->DestroyImmediately();

    // This clone has no Arena above it, so its obstacles find no scene to join and errors are
    // logged instead.
    source->root()->Clone();
    RunFrames();
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("ORCAScene未赋值,排查根节点Rock(Clone)是否继承ORCASceneMonoBase", testing::_));
}

} // namespace
} // namespace orrin::test
