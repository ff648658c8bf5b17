/*
 * Pins down the answers of the maths library, mostly with pure functions on literal values.
 * Together the cases fix the conventions that other code builds on: angles in degrees, y up,
 * left-handed turns, and defined results for NaN, zero lengths and values out of range. Results
 * that must be exact are compared with ==, others within a tolerance. Just the shared random
 * generator depends on outside state, the wall clock.
 */
#include <bit>

#include <gmock/gmock.h>

#include "engine/base/time/WallClock.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Noise.h"
#include "engine/math/Plane.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

constexpr float k_NaN = std::numeric_limits<float>::quiet_NaN();

TEST(Scalar, NaNsAndExtremesHaveDefinedAnswers) {
    // The number wins over NaN on either side, and in vectors for each component on its own.
    EXPECT_EQ(Min(k_NaN, 1.0f), 1);
    EXPECT_EQ(Max(1.0f, k_NaN), 1);
    EXPECT_EQ(Min(float2(1, k_NaN), float2(k_NaN, 2)), float2(1, 2));
    // When the limits are the wrong way round, the lower one wins.
    EXPECT_EQ(Clamp(3, 5, 1), 5);
    EXPECT_TRUE(Equals(k_NaN, k_NaN));
    // The tolerance grows with the values: half a unit is nothing at a million, while 1e-30 is not
    // close to zero.
    EXPECT_TRUE(Approximately(0, 0) && Approximately(1e6f, 1000000.5f) && !Approximately(0, 1e-30f));

    EXPECT_EQ(ToInt(k_NaN), 0);
    // This is 2^31, one more than an int holds. A plain cast would be undefined there, so ToInt
    // stops at the limits.
    EXPECT_EQ(ToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(ToInt(-k_Infinity), INT32_MIN);
    EXPECT_EQ(ToInt(-1.9), -1);
    // Halves go to the even neighbour: 2.5 to 2 and -3.5 to -4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
}

TEST(Vector, TheTwoNormalisationsGiveUpAtDifferentLengths) {
    const float3 tiny(0, 1e-6f, 0);
    EXPECT_EQ(Normalize(tiny), float3(0));
    EXPECT_THAT(NormalizeSafe(tiny), IsNear(k_Up));
    // The squared length would be 1e-40, below the smallest normal float, so even this version
    // gives up.
    EXPECT_EQ(NormalizeSafe(float2(1e-20f, 0)), float2(0));
    EXPECT_EQ(NormalizeSafe(float3(k_NaN), k_Right), k_Right);
}

TEST(Vector, HalvesAreBinary16) {
    const half3 half(float3(1, -2.5f, 0.1f));
    EXPECT_EQ(half.x, 0x3C00);
    // Between 1/16 and 1/8 a half moves in steps of 1/16384, and 1638 of them are the nearest to
    // 0.1.
    EXPECT_EQ(float3(half), float3(1, -2.5f, 0.0999755859375f));
}

TEST(Quaternion, TurnsAreLeftHandedAndInTheOrderZXY) {
    // The axis need not have unit length.
    EXPECT_THAT(AngleAxis(90, {0, 5, 0}) * k_Forward, IsNear(k_Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * k_Forward, IsNear(-k_Up));
    // Shows the order: the turn about z takes right to up, the one about x takes up to forward,
    // and the one about y takes forward back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * k_Right, IsNear(k_Right));
    EXPECT_THAT(FromEuler({0, 0, 90}) * k_Right, IsNear(k_Up));
    EXPECT_THAT(FromEuler({50, 260, 0}) * k_Forward, IsNear(float3(-0.633, -0.766, -0.1116), 1e-3f));
    EXPECT_THAT(FromEuler({48, -100, 0}) * -k_Forward, IsNear(float3(0.659, 0.743, 0.116), 1e-3f));
}

TEST(Quaternion, EulerAnglesReadBackWithinOneTurn) {
    // Angles read back from 0 up to 360, and a pitch beyond the pole comes back as its equal, 120
    // as (60, 180, 180). At the poles yaw and roll turn about the same axis, so the roll reads 0
    // and the yaw takes both: 50 - 20 = 30 looking down, 50 + 20 = 70 looking up.
    const std::pair<float3, float3> cases[] = {{{10, 20, 30}, {10, 20, 30}}, {{-10, -100, 0}, {350, 260, 0}},
                                               {{0, 360, 0}, {0, 0, 0}},     {{120, 0, 0}, {60, 180, 180}},
                                               {{90, 50, 20}, {90, 30, 0}},  {{-90, 50, 20}, {270, 70, 0}}};
    for (const auto& [written, read] : cases) {
        EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read, 1e-3f));
        EXPECT_EQ(Yaw(FromEuler(written)), ToEuler(FromEuler(written)).y);
    }
}

TEST(Quaternion, YawIsTheEulerYawOfAnyQuaternionToTheBit) {
    // The forward axis counts as straight up within about a ten-thousandth of a radian.
    const float nearPole = glm::degrees(1e-4f);
    std::vector<quaternion> cases{{},
                                  {0, 0, 0, 0},
                                  {0, 0, 0, -1},
                                  {-0.0f, 0, -0.0f, 1},
                                  {k_NaN, 0, 0, 1},
                                  {0, k_Infinity, 0, 1},
                                  {0, 0, 0, k_Infinity},
                                  {1e-30f, 2e-30f, 0, 1e-30f},
                                  {3e30f, -1e30f, 2e30f, 1e30f},
                                  AngleAxis(90, k_Right),
                                  AngleAxis(-90, k_Right) * AngleAxis(30, k_Forward),
                                  AngleAxis(90 - nearPole / 2, k_Right) * AngleAxis(40, k_Up),
                                  AngleAxis(90 - nearPole * 2, k_Right) * AngleAxis(40, k_Up)};
    for (int pitch = -180; pitch <= 180; pitch += 15) {
        for (int yaw = -360; yaw <= 360; yaw += 35) {
            const quaternion q = FromEuler(float3(static_cast<float>(pitch), static_cast<float>(yaw), 25));
            // Scaled and negated quaternions are included because neither function may count on
            // unit length or on a sign.
            cases.insert(cases.end(), {q, {q.x * 3, q.y * 3, q.z * 3, q.w * 3}, {-q.x, -q.y, -q.z, -q.w}});
        }
    }
    for (const quaternion q : cases) {
        // Comparing bits tells -0 from 0 and lets a NaN match the same NaN, which == would not.
        EXPECT_EQ(std::bit_cast<uint32_t>(Yaw(q)), std::bit_cast<uint32_t>(ToEuler(q).y))
            << q.x << " " << q.y << " " << q.z << " " << q.w;
    }
}

TEST(Quaternion, LookRotationTakesAnyDirection) {
    for (const float3 forward : {float3(3, -4, 5), -k_Forward, k_Up, -k_Up, float3(1e-6f, 1, 0), k_Right}) {
        for (const float3 up : {k_Up, k_Right, float3(0), forward}) {
            // The square of 1e-25 underflows to zero in a float, so the length cannot be taken
            // naively. The up directions include zero and one parallel to forward, where a cross
            // product gives no side axis.
            EXPECT_THAT(LookRotation(forward * 1e-25f, up) * k_Forward, IsNear(Normalize(forward)));
        }
    }
    EXPECT_THAT(ToEuler(LookRotation({1, -1, 0})), IsNear(float3(45, 90, 0)));
    EXPECT_EQ(LookRotation({}), quaternion());
    EXPECT_EQ(LookRotation({k_NaN, 0, 1}), quaternion());
}

TEST(Quaternion, BlendsTakeTheShortestArc) {
    const quaternion a = FromEuler({0, 10, 0});
    const quaternion b = FromEuler({0, 330, 0});
    EXPECT_NEAR(Angle(a, b), 40, 1e-3);
    // From 10 to 330 the short way is 40 degrees backwards. Three quarters of it give -20, read as
    // 340, and a factor of 2 goes on to -70, read as 290, unless it is clamped.
    EXPECT_NEAR(ToEuler(Slerp(a, b, 0.75f)).y, 340, 1e-3);
    EXPECT_NEAR(ToEuler(Slerp(a, b, 2)).y, 290, 1e-3);
    EXPECT_NEAR(ToEuler(SlerpClamped(a, b, 2)).y, 330, 1e-3);
    EXPECT_NEAR(ToEuler(Nlerp(a, b, 0.5f)).y, 350, 1e-3);
    EXPECT_NEAR(ToEuler(Slerp(a, a, 0.5f)).y, 10, 1e-3);
}

TEST(Matrix, ComposesDecomposesAndInverts) {
    const float4x4 matrix = TRS({1, 2, 3}, FromEuler({0, 90, 0}), {-2, 3, 4});
    // Scaling gives (-2, 3, 4), the turn makes it (4, 3, 2), and the translation adds (1, 2, 3).
    EXPECT_THAT(TransformPoint(matrix, {1, 1, 1}), IsNear(float3(5, 5, 5)));
    EXPECT_THAT(TransformPoint(Inverse(matrix), {5, 5, 5}), IsNear(float3(1)));
    EXPECT_THAT(SignedScale(matrix), IsNear(float3(-2, 3, 4)));
    EXPECT_THAT(ToEuler(RotationOf(matrix)), IsNear(float3(0, 90, 0)));
    EXPECT_THAT(TransformBounds(matrix, {.extents = float3(1)}).max(), IsNear(float3(5)));
    // A scale of zero cannot be undone, and the answer is a default matrix instead of infinities.
    EXPECT_EQ(Inverse(TRS({}, {}, {1, 0, 1})), float4x4{});
}

TEST(Shapes, EdgesBelongWhereTheyShould) {
    const Rect rect{1, 1, 2, 2};
    // The lower edges belong to the rectangle and the upper ones, at 3, do not, so adjoining
    // rectangles never share a point.
    EXPECT_TRUE(rect.Contains({1, 1}));
    EXPECT_FALSE(rect.Contains({3, 2}) || rect.Contains({2, 3}));

    Bounds box{.extents = float3(1)};
    // Boxes that merely touch, here at x = 1, count as overlapping.
    EXPECT_TRUE(box.Overlaps({{2, 0, 0}, float3(1)}));
    box.Merge(float3(3, 0, 0));
    EXPECT_EQ(box, Bounds::FromMinMax(float3(-1), {3, 1, 1}));

    const Plane floor = Plane::Through({0, 1, 0}, {0, 2, 0});
    EXPECT_TRUE(floor.IsInside({5, 1, 5}));
    EXPECT_FALSE(floor.IsSphereOutside({}, 1));
    EXPECT_EQ(floor.Raycast({{0, 4, 0}, -k_Up}), 3);
    // A ray that leads away from the plane or runs along it has no hit.
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, k_Up}) || floor.Raycast({{0, 4, 0}, k_Right}));
}

TEST(Color, Converts) {
    // 0.5 * 255 = 127.5 rounds up to 128; values out of range are clamped, and NaN becomes 0.
    EXPECT_EQ(ToColor32({0.5f, 2, -1, k_NaN}), (Color32{128, 255, 0, 0}));
    EXPECT_EQ(FromHsv(1, 1, 1), (Color{1, 0, 0}));
    EXPECT_EQ(FromHsv(0.25f, 0.5f, 1), (Color{0.75f, 1, 0.5f}));
    const Color linear = GammaToLinear(Color{0.5f, 0.01f, 1, 0.5f});
    // 0.01 lies on the straight part of the sRGB curve: 0.01 / 12.92 = 0.000774. Alpha is not
    // converted.
    EXPECT_THAT(float3(ToFloat4(linear)), IsNear({0.214041, 0.000774, 1}, 1e-6f));
    EXPECT_EQ(linear.a, 0.5f);
    EXPECT_THAT(float3(ToFloat4(LinearToGamma(linear))), IsNear({0.5, 0.01, 1}));
}

TEST(Color, ParsesThreeFormsOnly) {
    // In the short form each digit is doubled, so A stands for AA, which is 170.
    EXPECT_EQ(ParseColor("#f0A"), ToColor(Color32{255, 0, 170}));
    EXPECT_EQ(ParseColor("#10ff7F"), ToColor(Color32{16, 255, 127}));
    EXPECT_EQ(ParseColor("#01020304"), ToColor(Color32{1, 2, 3, 4}));
    for (const char* text : {"", "#", "fff", "#ffff", "#ffg", "#-ff", "#0x1234", "#123456789"}) {
        EXPECT_FALSE(ParseColor(text)) << text;
    }
}

TEST(Curve, InterpolatesAndWraps) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    // Keys without tangents are flat. A quarter of the way along, 3t² - 2t³ gives 0.1875 - 0.03125
    // = 0.15625.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {2, 1}}}.Evaluate(0.5f)), 0.15625f);
    EXPECT_FLOAT_EQ((Curve{{{0, 0, 0, 1}, {2, 0, -1, 0}}}.Evaluate(1)), 0.5f);
    // An infinite tangent makes a step: the first value holds until the next key.
    EXPECT_EQ((Curve{{{0, 3, 0, k_Infinity}, {1, 9}}}.Evaluate(0.9f)), 3);

    Curve line = Curve::Linear(1, 10, 3, 30);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 30);
    line.preWrap = Curve::Wrap::PingPong;
    line.postWrap = Curve::Wrap::Loop;
    // Mirrored about the start at 1, time 0.5 becomes 1.5. In the loop below, 4.5 goes back by the
    // length 2 to 2.5.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 15);
    EXPECT_FLOAT_EQ(line.Evaluate(4.5f), 25);
    // The end itself still belongs to the curve and does not wrap round to 10.
    EXPECT_EQ(line.Evaluate(3), 30);
}

TEST(Random, DrawsTheKnownSequence) {
    Random random(1);
    // These are the states of a 32-bit xorshift generator with seed 1; NextUInt gives the state
    // less one.
    EXPECT_EQ(random.NextUInt(), 270369u - 1);
    // The state is scaled to the range by the upper half of a 64-bit product: 67634689 * 1000 /
    // 2^32 is 15.
    EXPECT_EQ(random.NextInt(1000), 67634689ull * 1000 >> 32);
    EXPECT_EQ(random.NextFloat(), (2647435461u >> 9) / 8388608.0f);
    EXPECT_EQ(random.NextInt(7, 2), 7);
    // The upper bound is excluded, and this range is wider than an int can express.
    EXPECT_LT(random.NextInt(INT32_MIN, INT32_MAX), INT32_MAX);
    // A state of zero would stay zero forever in such a generator, so seed 0 needs its own
    // treatment.
    EXPECT_NE(Random(0).NextFloat(), 0);

    // The shared generator takes its seed from the wall clock, so the time has to be fixed before
    // it is asked for.
    WallClock::SetNow(WallClock::Instant());
    EXPECT_EQ(Random::Shared().NextUInt(), Random(static_cast<uint32_t>(621355968000000000)).NextUInt());
}

TEST(Noise, VariesSmoothlyWithinTheUnitRange) {
    std::vector<float> samples;
    for (int i = -1000; i < 1000; ++i) {
        samples.push_back(PerlinNoise(static_cast<float>(i) / 100, 0.3f));
    }
    const auto [least, most] = std::ranges::minmax(samples);
    EXPECT_TRUE(least >= 0 && most <= 1 && most - least > 0.3f);
    // Neighbouring samples are 0.01 apart and may differ by at most 0.03; the spread required
    // above rules out a constant.
    EXPECT_EQ(std::ranges::adjacent_find(samples, [](float a, float b) { return std::abs(a - b) > 0.03f; }),
              samples.end());
}

} // namespace
} // namespace orrin::test
