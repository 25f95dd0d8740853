// Sampling keyframes and splitting playback steps into passes: the arithmetic under every animator
// and timeline.
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/ClipPass.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::ClipProperty;
using eng::Ease;

// An ease belongs to the key it is given on and shapes the stretch from that key to the next. The
// key at 2 on A names none, so 2 to 3 runs linearly; the Step on the key at 3 holds 20 until the
// key at 4.
TEST(AnimationClip, PositionsAndScalesInterpolateWithEachKeysEase) {
    const eng::ClipPtr clip = eng::ClipBuilder("c")
                                  .Key("A", 2.0f, {10, 0, 0})               // out of order on purpose
                                  .Key("A", 0.0f, {0, 0, 0}, Ease::EaseIn)  // leaves slowly
                                  .Key("A", 3.0f, {20, 0, 0}, Ease::Step)
                                  .Key("A", 4.0f, {30, 0, 0})
                                  .KeyScale("A/B", 0.0f, {1, 1, 1})
                                  .KeyScale("A/B", 1.0f, {3, 1, 1}, Ease::EaseInOut)
                                  .KeyScale("A/B", 2.0f, {5, 1, 1})
                                  .Build();
    const eng::ClipCurve* pos = clip->FindCurve("A", ClipProperty::LocalPosition);
    const eng::ClipCurve* scale = clip->FindCurve("A/B", ClipProperty::LocalScale);
    ASSERT_TRUE(pos && scale);
    // No Length() is given, so the length comes from the keys: A ends at 4 and A/B at 2, and the
    // later one counts.
    EXPECT_FLOAT_EQ(clip->length, 4.0f);
    struct Case {
        const eng::ClipCurve* curve;
        float time;
        float x;
    } cases[] = {
        {pos, -1.0f, 0},     // held before the first key
        {pos, 1.0f, 1.25f},  // ease-in: (1/2)^3 of the way to 10
        {pos, 2.0f, 10},
        {pos, 2.5f, 15},     // linear
        {pos, 3.5f, 20},     // step holds
        {pos, 9.0f, 30},     // held after the last key
        {scale, 0.5f, 2},    // linear half way
        {scale, 1.25f, 3.3125f},  // smoothstep(0.25) = 0.15625 of the way from 3 to 5
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Sample(c.time).x, c.x, 1e-4f) << "at " << c.time;
}

TEST(AnimationClip, RotationsSlerpAndTheActiveFlagSteps) {
    const eng::ClipPtr clip = eng::ClipBuilder("c")
                                  .KeyEuler("", 0.0f, {0, 0, 0})
                                  .KeyEuler("", 1.0f, {0, 90, 0})
                                  .KeyActive("Fx", 0.0f, false)
                                  .KeyActive("Fx", 0.5f, true)
                                  .Build();
    const eng::ClipCurve* rot = clip->FindCurve("", ClipProperty::LocalRotation);
    const eng::ClipCurve* fx = clip->FindCurve("Fx", ClipProperty::Active);
    ASSERT_TRUE(rot && fx);
    // A curve sample is a plain vector whatever the property, so a rotation has to be unpacked
    // into a quaternion before its angle can be read.
    EXPECT_NEAR(eng::EulerFromQuat(eng::UnpackQuat(rot->Sample(0.5f))).y, 45.0f, 1e-3f);
    // Slerp keeps the quaternion at unit length between keys. Blending the components linearly
    // would shrink it to about 0.94 at this time.
    EXPECT_NEAR(glm::length(eng::UnpackQuat(rot->Sample(0.3f))), 1.0f, 1e-5f);
    // The flag keeps the earlier key's value right up to the next key and changes exactly on it.
    // An interpolated flag would read 0.98 here.
    EXPECT_EQ(fx->Sample(0.49f).x, 0.0f);
    EXPECT_EQ(fx->Sample(0.5f).x, 1.0f);
    // The empty path is the animated object itself, so the rotation keyed on it makes this a clip
    // that animates the root.
    EXPECT_TRUE(clip->AnimatesRoot());
}

TEST(AnimationClip, BadKeysAndEventsAreDroppedWithALogLineAndTheRestKept) {
    // Capture starts before the builder runs, so that a complaint made at any point of the
    // building is caught.
    eng::Log::StartCapture();
    const eng::ClipPtr clip = eng::ClipBuilder("Broken")
                                  .Key("A", -1.0f, {5, 5, 5})
                                  .Key("A", 1.0f, {1, 0, 0})
                                  .Event(std::nanf(""), "Hit")
                                  .Event(0.5f, "Hit")
                                  .Build();
    EXPECT_TRUE(eng::Log::CapturedContains("Broken", eng::LogLevel::Error));
    eng::Log::StopCapture();
    // Both keys name A, so they share one curve. The key at -1 is dropped and the one at 1 stays;
    // likewise the event with a NaN time goes and the one at 0.5 stays.
    ASSERT_EQ(clip->curves.size(), 1u);
    EXPECT_EQ(clip->curves[0].keys.size(), 1u);
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_FLOAT_EQ(clip->events[0].time, 0.5f);
}

// Writes passes as intervals: "[" when the start itself counts, "(" when it was already covered;
// the end always counts. to_string rounds to six decimals before the cut to four characters, so
// 1.2 - 1, a hair under 0.2 in a double, still prints as 0.20.
std::string Describe(const std::vector<eng::ClipPass>& passes) {
    std::string s;
    for (const eng::ClipPass& p : passes)
        s += (p.includeFrom ? "[" : "(") + std::to_string(p.from).substr(0, 4) + "," +
             std::to_string(p.to).substr(0, 4) + "]";
    return s;
}

TEST(ClipPass, StepsSplitIntoOnePassPerLoop) {
    // The times are not wrapped to the clip: with length 1, going from 0.5 to 3.25 crosses the
    // ends at 1, 2 and 3 and so gives four passes. A wrapped pass includes its start, because
    // nothing has covered that moment in the new loop; backward, the new loop is entered at its
    // end.
    struct Case {
        double from, to, length;
        bool loop, fresh;
        const char* expected;
    } cases[] = {
        {0.0, 0.5, 1, false, true, "[0.00,0.50]"},
        {0.5, 0.7, 1, false, false, "(0.50,0.70]"},
        {0.9, 3.0, 1, false, false, "(0.90,1.00]"},  // holds at the end
        {1.2, 1.5, 1, false, false, ""},             // past the end: nothing more
        {0.9, 1.2, 1, true, false, "(0.90,1.00][0.00,0.20]"},
        {0.5, 3.25, 1, true, false, "(0.50,1.00][0.00,1.00][0.00,1.00][0.00,0.25]"},
        {0.7, 0.2, 1, false, false, "(0.70,0.20]"},  // backward, same loop
        {0.2, -0.3, 1, true, false, "(0.20,0.00][1.00,0.70]"},
    };
    for (const Case& c : cases) {
        std::vector<eng::ClipPass> out;
        eng::SplitPasses(c.from, c.to, c.length, c.loop, c.fresh, out);
        EXPECT_EQ(Describe(out), c.expected) << c.from << " -> " << c.to << (c.loop ? " loop" : "");
    }
}

TEST(ClipPass, EventsOfAPassComeOnceInTheOrderMet) {
    const eng::ClipPtr clip =
        eng::ClipBuilder("c").Length(1).Event(0.0f, "Hit").Event(0.5f, "Hit", 1).Event(1.0f, "Hit", 2).Build();
    // Each call collects into its own vector, so the size is that of one pass alone.
    auto count = [&](double from, double to, bool include) {
        std::vector<const eng::AnimationEvent*> out;
        clip->EventsBetween(from, to, include, out);
        return out.size();
    };
    EXPECT_EQ(count(0, 0.5, true), 2u);   // a fresh start counts the event at 0
    EXPECT_EQ(count(0, 0.5, false), 1u);  // a continuing pass does not count it again
    // The event at 0.5 belongs to the pass that ended there; this one takes only the event at 1.
    EXPECT_EQ(count(0.5, 1.0, false), 1u);
    std::vector<const eng::AnimationEvent*> back;
    // Played backward, the excluded start is 1, so the event there is left out and the other two
    // come in falling order of time.
    clip->EventsBetween(1.0, 0.0, false, back);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_FLOAT_EQ(back[0]->time, 0.5f);
    EXPECT_FLOAT_EQ(back[1]->time, 0.0f);
}

}  // namespace
