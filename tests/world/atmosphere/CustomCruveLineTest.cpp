/*
 * Samples a line of two points at fractions of its length, and checks position and rotation for a
 * curved and a straight segment.
 */
#include "world/atmosphere/CustomCruveLine.h"

#include "support/EngineTest.h"

namespace orrin::test {
namespace {

TEST(CustomCruveLine, RunsStraightOrCurvedBetweenItsPoints) {
    CustomCruveLine line{.totalPoints = {CustomCurvePoint::Create({}), CustomCurvePoint::Create({})}};
    line.totalPoints[0].SetHandle2({0, 0, 4});
    line.totalPoints[1].SetHandle1({0, 0, 4});
    line.totalPoints[1].SetPosition({8, 0, 0});
    line.totalPoints[1].lengthStep = CustomCruveLine::LINE_STEP_MAX;
    EXPECT_THAT(line.totalPoints[1].handle2, IsNear({8, 0, -4}));

    float3 position{};
    quaternion rotation;
    ASSERT_TRUE(line.GetPosition(0.5f, position, rotation));
    // A cubic curve from 0 to {8, 0, 0} with both handles at z = 4: x is 3/8 * 8 + 1/8 * 8 = 4,
    // and z is 3/8 * 4 + 3/8 * 4 = 3. Fractions above 1 count as 1.
    EXPECT_THAT(position, IsNear({4, 0, 3}));
    ASSERT_TRUE(line.GetPosition(1.2f, position, rotation));
    EXPECT_THAT(position, IsNear({8, 0, 0}));
    EXPECT_THAT(rotation * k_Forward, IsNear(-k_Forward));

    line.rotationFllowLine = false;
    line.totalPoints[1].type = CustomCurvePointType::Linear;
    line.totalPoints[1].rotation = FromEuler({0, 90, 0});
    ASSERT_TRUE(line.GetPosition(0.5f, position, rotation));
    EXPECT_THAT(position, IsNear({4, 0, 0}));
    EXPECT_NEAR(ToEuler(rotation).y, 45, 0.01f);

    // The first point now lies after fraction 0, so no segment holds it and the call fails, as it
    // does without points.
    line.totalPoints[0].lengthStep = 100;
    EXPECT_FALSE(line.GetPosition(0, position, rotation));
    EXPECT_FALSE(CustomCruveLine().GetPosition(0, position, rotation));
}

} // namespace
} // namespace orrin::test
