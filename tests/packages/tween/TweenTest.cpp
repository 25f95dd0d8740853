// Tweens on objects: the barrel spin, the result-panel reveal, time scale, endings.
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "packages/tween/Tween.h"
#include "packages/tween/TweenSystem.h"
#include "support/EngineFixture.h"

namespace tween {
namespace {

using eng::GameObject;
using eng::Vec3;

using TweenTest = eng::test::EngineTest;

float RollDegrees(const GameObject& go) { return go.transform().localEulerAngles().z; }

TEST_F(TweenTest, RotateByTurnsAboutLocalZAfterItsDelayAndEndsExactlyHalfATurnOn) {
    GameObject& barrel = GameObject::Create("Barrel");
    barrel.transform().SetLocalEulerAngles(Vec3(0, 0, 30));
    GameObject& spinner = GameObject::Create("Spinner");
    spinner.transform().SetLocalEulerAngles(Vec3(0, 0, 30));
    // RotateBy counts whole turns, so 0.5 adds 180 degrees and the barrel goes from 30 to 210.
    Tween::RotateBy(barrel, Hash{{"z", 0.5f}, {"delay", 0.1f}, {"time", 0.5f}, {"easeType", "linear"}});
    // Here 180 means 180 turns, not degrees. The plain int and doubles also show that number
    // values need not be floats.
    Tween::RotateBy(spinner, Hash{{"z", 180}, {"delay", 0.1}, {"time", 0.5}, {"easeType", "linear"}});

    Tick(5);  // 0.083 s: still in the delay
    EXPECT_NEAR(RollDegrees(barrel), 30.0f, 1e-4f);
    Tick(16);  // 0.35 s: half way through the turn
    // 21 frames are 0.35 s. Less the 0.1 s delay, that is half of the 0.5 s turn: 30 + 90 = 120. A
    // frame turns the barrel 6 degrees, so the margin is less than one frame.
    EXPECT_NEAR(RollDegrees(barrel), 120.0f, 4.0f);
    RunFor(0.5);
    EXPECT_NEAR(RollDegrees(barrel), 210.0f, 1e-3f);
    // DeltaAngle compares round the circle, so a reading a full turn away from 30 still counts as
    // equal.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(RollDegrees(spinner), 30.0f), 0.0f, 1e-2f) << "180 whole turns end where they began";
    EXPECT_EQ(Tween::Count(barrel), 0);
}

TEST_F(TweenTest, MoveToAndScaleToWithInOutBackOvershootAndLandExactlyOnTheTarget) {
    GameObject& item = GameObject::Create("Item");
    item.transform().SetLocalScale(Vec3(0.2f));
    const Vec3 spot(3, 2, 0);
    const Vec3 size(1.5f, 1.5f, 1.5f);
    Tween::MoveTo(item, Hash{{"position", spot}, {"time", 0.5f}, {"easeType", "easeInOutBack"}});
    // A move and a scale run side by side on one object, and neither replaces the other.
    Tween::ScaleTo(item, Hash{{"scale", size}, {"time", 0.5f}, {"easeType", "easeInOutBack"}});
    float furthest = 0.0f, smallest = 1.0f;
    // 40 frames are about 0.67 s, enough to see the whole 0.5 s tween and its end.
    for (int i = 0; i < 40; ++i) {
        Tick();
        furthest = std::max(furthest, item.transform().position().x);
        smallest = std::min(smallest, item.transform().localScale().x);
    }
    EXPECT_GT(furthest, spot.x + 0.05f) << "overshoots past the target late";
    EXPECT_LT(smallest, 0.2f - 0.01f) << "pulls back below the start early";
    // Compared exactly: the last frame must leave the target itself, with no rounding from the
    // curve.
    EXPECT_EQ(item.transform().position(), spot);
    EXPECT_EQ(item.transform().localScale(), size);
}

TEST_F(TweenTest, ScaledTweensStallAtTimeScaleZeroWhileRealTimeOnesGoOn) {
    GameObject& scaled = GameObject::Create("Scaled");
    GameObject& real = GameObject::Create("Real");
    Tween::MoveTo(scaled, Vec3(1, 0, 0), 0.5f);
    Tween::MoveTo(real, Hash{{"position", Vec3(1, 0, 0)}, {"time", 0.5f}, {"ignoreTimeScale", true}});
    eng::Time::timeScale = 0.0f;
    RunFor(1.0);
    EXPECT_EQ(scaled.transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(real.transform().position(), Vec3(1, 0, 0));
    eng::Time::timeScale = 1.0f;
    // The scaled tween made no progress during the pause, so it still needs its full 0.5 s.
    RunFor(0.6);
    EXPECT_EQ(scaled.transform().position(), Vec3(1, 0, 0));
}

TEST_F(TweenTest, ATweenOnADestroyedObjectEndsQuietly) {
    GameObject& doomed = GameObject::Create("Doomed");
    int completions = 0;
    TweenOptions o;
    o.time = 0.5f;
    o.onComplete = [&] { ++completions; };
    const TweenHandle h = Tween::MoveTo(doomed, Vec3(5, 0, 0), o);
    // The tween is under way, not waiting to start, when its object goes.
    Tick(5);
    eng::Destroy(doomed);
    RunFor(1.0);
    EXPECT_FALSE(Tween::IsRunning(h));
    // Being cut short is not completing, so onComplete stays silent. The system must also drop the
    // tween and not keep it as a dead entry.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenSystem::Get().activeCount(), 0);
}

TEST_F(TweenTest, CompletionCallsRunOnceAndMayChainTheNextTween) {
    GameObject& box = GameObject::Create("Box");
    int completions = 0;
    TweenOptions first;
    first.time = 0.2f;
    first.onComplete = [&] {
        ++completions;
        // MoveBy is relative, so the final (1, 0, 2) shows that the first tween had landed on its
        // target before this one took its start. The chained tween has no callback, which keeps
        // the count at 1.
        Tween::MoveBy(box, Vec3(0, 0, 2), 0.2f);
    };
    Tween::MoveTo(box, Vec3(1, 0, 0), first);
    RunFor(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(eng::Distance(box.transform().position(), Vec3(1, 0, 2)), 0.0f, 1e-5f);
}

TEST_F(TweenTest, StopLeavesTheObjectWhereItIsAndNewerMovesReplaceOlderOnes) {
    GameObject& a = GameObject::Create("A");
    Tween::MoveTo(a, Vec3(10, 0, 0), 1.0f);
    RunFor(0.5);
    Tween::Stop(a);
    const Vec3 stopped = a.transform().position();
    RunFor(1.0);
    EXPECT_EQ(a.transform().position(), stopped);
    // A loose bound, since no ease is named here and the distance covered at half time depends on
    // the default one.
    EXPECT_GT(stopped.x, 2.0f);

    GameObject& b = GameObject::Create("B");
    Tween::MoveTo(b, Vec3(10, 0, 0), 1.0f);
    // The delay matters: the first move keeps running for 0.2 s, until this one starts. This one
    // is done at 0.7 s and the first would have ended at 1 s, so a survivor would have carried the
    // object off to x = 10 by the time of the check.
    Tween::MoveTo(b, Vec3(0, 0, -4), 0.5f, Ease::Linear, 0.2f);
    RunFor(1.5);
    EXPECT_EQ(b.transform().position(), Vec3(0, 0, -4)) << "the later move took over when it started";
}

TEST_F(TweenTest, UnknownKeysAndEaseNamesAreLoggedAndTheTweenStillRuns) {
    GameObject& go = GameObject::Create("Go");
    Tween::MoveTo(go, Hash{{"position", Vec3(1, 0, 0)}, {"time", 0.2f}, {"delya", 1.0f}, {"easeType", "easeOutWobble"}});
    // Checked before any tick, so the keys and the ease name are read during the call itself.
    EXPECT_TRUE(eng::Log::CapturedContains("unknown key \"delya\"", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::Log::CapturedContains("easeOutWobble", eng::LogLevel::Warning));
    // A misspelt delay is ignored, not guessed at. Had its 1 s been applied, the object would
    // still be at the origin after 0.3 s.
    RunFor(0.3);
    EXPECT_EQ(go.transform().position(), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace tween
