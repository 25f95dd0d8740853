// The curves against their closed forms, their pinned ends, and the names designers type.
#include "packages/tween/Ease.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace tween {
namespace {

TEST(Ease, MatchesTheClosedFormsAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Out curves mirror In curves: OutQuad at 0.5 is 1 - 0.5² = 0.75. InOut curves join two
    // half-size copies: InOutQuad at 0.25 is 2·0.25² = 0.125, and at 0.75 it is 1 - 0.125 = 0.875.
    // InExpo at 0.5 is 2^-5 = 0.03125. InBack is negative because it first pulls back.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},{Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << NameOf(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // The loop counts on Spring being the last value and on the numbering having no gaps. An ease
    // added after Spring would not be checked here or in the name test.
    for (int i = 0; i <= static_cast<int>(Ease::Spring); ++i) {
        const Ease e = static_cast<Ease>(i);
        // The ends are compared exactly because a tween has to land on its target. The bare
        // formula for InExpo, 2^(10t - 10), gives about 0.001 at 0, so the ends need values of
        // their own.
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << NameOf(e);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << NameOf(e);
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << NameOf(e) << " clamps before the start";
        EXPECT_EQ(Evaluate(e, 2.0f), 1.0f) << NameOf(e) << " clamps after the end";
    }
}

TEST(Ease, InOutBackDipsBelowZeroEarlyAndOvershootsOneLate) {
    // Both start on the failing side of the checks below, so only values the curve really reaches
    // can make them pass.
    float low = 1.0f, high = 0.0f;
    for (float t = 0.0f; t <= 0.3f; t += 0.01f) low = std::min(low, Evaluate(Ease::InOutBack, t));
    for (float t = 0.7f; t <= 1.0f; t += 0.01f) high = std::max(high, Evaluate(Ease::InOutBack, t));
    EXPECT_LT(low, -0.05f);
    EXPECT_GT(high, 1.05f);
    EXPECT_GT(Evaluate(Ease::Spring, 0.2f), 1.0f) << "spring rushes past the end";
}

using EaseNames = eng::test::EngineTest;  // for the captured log

TEST_F(EaseNames, NamesReadBackAndUnknownNamesFallBackToLinearWithAWarning) {
    for (int i = 0; i <= static_cast<int>(Ease::Spring); ++i) {
        const Ease e = static_cast<Ease>(i);
        // Has to stop the test on a miss, as the next line dereferences the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(FindEase(NameOf(e)).has_value()) << NameOf(e);
        EXPECT_EQ(*FindEase(NameOf(e)), e);
    }
    // Lookup ignores case, so a name typed in capitals still finds its curve.
    EXPECT_EQ(FindEase("EASEINOUTBACK"), Ease::InOutBack);
    EXPECT_FALSE(FindEase("easeInOutWobble").has_value());

    // FindEase reports a miss as an empty result, while EaseFromName always gives a usable curve
    // and leaves the typing error in the log.
    EXPECT_EQ(EaseFromName("easeInOutWobble"), Ease::Linear);
    EXPECT_TRUE(eng::Log::CapturedContains("easeInOutWobble", eng::LogLevel::Warning));
}

}  // namespace
}  // namespace tween
