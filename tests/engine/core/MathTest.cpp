// Curves, angle helpers and the random source as gameplay uses them.
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Curves, EvaluateHoldsTheEndsAndInterpolatesBetweenKeys) {
    const auto line = eng::AnimationCurve::Linear(0, 10, 2, 20);
    const auto ease = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const eng::AnimationCurve* curve;
        float t, expected;
    };
    // Outside its keys a curve holds the end value, so the line gives 10 at -1 and 20 at 3. The
    // ease follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, where a straight line
    // would give 0.25. The midpoint alone could not tell the two apart.
    for (Case c : {Case{&line, -1, 10}, Case{&line, 1, 15}, Case{&line, 3, 20}, Case{&ease, 0.5f, 0.5f},
                   Case{&ease, 0.25f, 0.15625f}, Case{&ease, 2, 1}})
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
    // A curve without keys gives 0.
    EXPECT_EQ(eng::AnimationCurve().Evaluate(1), 0.0f);
}

TEST(MathHelpers, AnglesAndMovesTowards) {
    EXPECT_NEAR(eng::Angle(eng::Vec3{1, 0, 0}, eng::Vec3{0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(eng::SignedAngle(eng::Vec3{0, 0, 1}, eng::Vec3{1, 0, 0}, eng::Vector3::up), 90.0f, 1e-4f)
        << "turning from forward to right is a positive yaw";
    EXPECT_EQ(eng::MoveTowards(eng::Vec3{0}, eng::Vec3{10, 0, 0}, 3), eng::Vec3(3, 0, 0));
    // The step limit of 3 is more than the distance of 1, so the move stops at the target instead
    // of passing it.
    EXPECT_EQ(eng::MoveTowards(eng::Vec3{0}, eng::Vec3{1, 0, 0}, 3), eng::Vec3(1, 0, 0));
    // The value rises to 2 and comes back down, so 3.5 gives 4 - 3.5 = 0.5.
    EXPECT_NEAR(eng::Mathf::PingPong(3.5f, 2.0f), 0.5f, 1e-5f);
    // Takes the short way across 0: +20 rather than -340.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
    const eng::Quat q = eng::LookRotation({0, 0, -1});
    // Compares the turned vector, not the quaternion, since q and -q are the same rotation.
    EXPECT_NEAR(glm::length(q * eng::Vector3::forward - eng::Vec3(0, 0, -1)), 0.0f, 1e-5f);
}

TEST(RandomSource, SeededRunsRepeatAndRangesHoldTheirBounds) {
    eng::Random::InitState(99);
    const int a = eng::Random::Range(0, 1000);
    eng::Random::InitState(99);
    EXPECT_EQ(eng::Random::Range(0, 1000), a);
    bool sawMax = false;
    // The seed is fixed, so these draws are the same on each run, and sawMax cannot fail by chance
    // now and then.
    for (int i = 0; i < 2000; ++i) {
        const int v = eng::Random::Range(1, 3);
        ASSERT_TRUE(v == 1 || v == 2) << "the upper bound of the whole-number range is excluded";
        const float f = eng::Random::Range(-2.0f, 2.0f);
        ASSERT_TRUE(f >= -2.0f && f <= 2.0f);
        ASSERT_LE(glm::length(eng::Random::insideUnitSphere()), 1.0f);
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMax);
    // With the upper bound excluded this range holds no number, and the call gives the lower
    // bound.
    EXPECT_EQ(eng::Random::Range(5, 5), 5);
}

}  // namespace
