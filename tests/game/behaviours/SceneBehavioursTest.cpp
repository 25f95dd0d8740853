// The small behaviours level content is dressed with: timed switches that ignore the pause,
// spinners and drifters at their rates, unparenting in place, sound relays and the backdrop that
// rises with the spaceship.
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "game/behaviours/EnableAfterDelay.h"
#include "game/behaviours/EnableMe.h"
#include "game/behaviours/HideAfterDelay.h"
#include "game/behaviours/MoveDownward.h"
#include "game/behaviours/RemoveParentCustom.h"
#include "game/behaviours/Spinners.h"
#include "game/behaviours/doorSoundHandler.h"
#include "game/transform/FallCamHandler.h"
#include "game/transform/TransformHandler.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Each test builds a few bare objects, attaches the behaviours and lets frames pass, then reads
// back what changed: active flags, yaw, position, parent or the playing clip. Where a timer has to
// fire, it is checked shortly before and shortly after its deadline, so a wait that is too short
// fails as well as one that is too long. Objects whose fields must be in place before a behaviour
// wakes are switched off, wired and then switched on. Tests that stop the game through timeScale
// set it back at the end.
class SceneBehaviours : public eng::test::GameTest {};

// Folds angles above 180 to negative ones, so that a yaw just below zero reads as about 0 and not
// as about 360: 350 becomes -10.
float Yaw(const eng::GameObject& go) {
    float y = go.transform().eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

TEST_F(SceneBehaviours, EnableAfterDelayWaitsRealSecondsEvenPausedAndStartsOverWhenReEnabled) {
    eng::GameObject& target = eng::GameObject::Create("Target");
    target.SetActive(false);
    eng::GameObject& timer = eng::GameObject::Create("Timer");
    auto& enable = timer.AddComponent<game::EnableAfterDelay>();
    enable.objToEnable = target;
    enable.time = 3.0f;
    eng::Time::timeScale = 0.0f;  // the game paused: the wait goes on
    RunFor(2.0);
    timer.SetActive(false);
    timer.SetActive(true);
    // 4.5 s have now passed since the first start but 2.5 since the second, so a wait that had
    // kept running would have fired. The 0.6 s that follow make it 3.1.
    RunFor(2.5);
    EXPECT_FALSE(target.activeSelf()) << "re-enabled after 2 s, the full 3 s start again";
    RunFor(0.6);
    EXPECT_TRUE(target.activeSelf());
    eng::Time::timeScale = 1.0f;
}

TEST_F(SceneBehaviours, HideAfterDelayHidesAfterItsRealSecondsEvenPausedAndEachShowStartsOver) {
    eng::GameObject& panel = eng::GameObject::Create("Notice");
    panel.AddComponent<game::HideAfterDelay>().time = 3.0f;  // set on a live object, after its wait began
    eng::Time::timeScale = 0.0f;                             // shown on a stopped game
    RunFor(2.0);
    EXPECT_TRUE(panel.activeSelf()) << "its 3 s hold, not the default";
    panel.SetActive(false);
    panel.SetActive(true);  // shown again: a full 3 s from here
    // 4.9 s after the panel was made, yet 2.9 s into its second showing: a wait left over from the
    // first would have hidden it by now.
    RunFor(2.9);
    EXPECT_TRUE(panel.activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(panel.activeSelf());
    eng::Time::timeScale = 1.0f;
}

TEST_F(SceneBehaviours, ACustomHideAlsoEndsTheRobotsFallAndAPlainOneLeavesItAlone) {
    struct Case {
        const char* name;
        bool isCustom;
        bool withLevel;  // a TransformHandler with its fall handler exists
        // Whether the fall must be over afterwards, meaning the fall camera off and isInAir false.
        // It takes both isCustom and a level.
        bool fallOver;
    };
    const Case cases[] = {
        {"custom, in a level: the fall ends as it hides", true, true, true},
        {"plain, in a level: the fall goes on", false, true, false},
        {"custom, without a level: it only hides", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject& level = eng::GameObject::Create("Level");
        // Created in every case, so that the one without a level can show that the camera is left
        // on.
        eng::GameObject& fallCam = eng::GameObject::Create("FallCam");
        if (c.withLevel) {
            auto& th = level.AddComponent<game::TransformHandler>();
            auto& fall = eng::GameObject::Create("Robot", level.transform()).AddComponent<game::FallCamHandler>();
            fall.fallCam = fallCam;
            th.fallHandler = fall;
            th.isInAir = true;
        }
        eng::GameObject& wind = eng::GameObject::Create("Wind");
        // Off during setup, so the one-second wait starts with time and isCustom already set.
        wind.SetActive(false);
        auto& hide = wind.AddComponent<game::HideAfterDelay>();
        hide.time = 1.0f;
        hide.isCustom = c.isCustom;
        wind.SetActive(true);
        RunFor(0.9);
        EXPECT_TRUE(fallCam.activeSelf()) << "nothing before its time";
        RunFor(0.2);
        EXPECT_FALSE(wind.activeSelf());
        EXPECT_EQ(!fallCam.activeSelf(), c.fallOver);
        if (game::TransformHandler* th = game::TransformHandler::instance) EXPECT_EQ(!th->isInAir, c.fallOver);
        // The next case must not find this level's TransformHandler through the static instance,
        // so everything goes and one more frame runs before it is built.
        for (eng::GameObject* go : {&level, &fallCam, &wind}) eng::Destroy(*go);
        Tick();
    }
}

TEST_F(SceneBehaviours, AHiddenTimerNeverFires) {
    eng::GameObject& target = eng::GameObject::Create("Target");
    target.SetActive(false);
    eng::GameObject& timer = eng::GameObject::Create("Timer");
    auto& enable = timer.AddComponent<game::EnableAfterDelay>();
    enable.objToEnable = target;
    enable.time = 1.0f;
    eng::GameObject& notice = eng::GameObject::Create("Notice");
    notice.AddComponent<game::HideAfterDelay>().time = 1.0f;
    RunFor(0.5);
    timer.SetActive(false);   // hidden before its time: its wait ends with it
    notice.SetActive(false);
    // 1.5 s since both waits began, past their one second: a wait that merely went on unseen would
    // have switched the target on.
    RunFor(1.0);
    notice.SetActive(true);   // the notice shown again later waits its full second
    // The notice has been visible for 0.5 + 0.5 s in all, but the second showing counts from zero,
    // so it must still be up.
    RunFor(0.5);
    EXPECT_FALSE(target.activeSelf());
    EXPECT_TRUE(notice.activeSelf());
}

TEST_F(SceneBehaviours, SpinnersAndDriftersMoveAtTheirRates) {
    struct Case {
        const char* name;
        std::function<void(eng::GameObject&)> add;
        std::function<void(const eng::GameObject&)> expectAfterOneSecond;
    };
    const Case cases[] = {
        {"Rotate: 100 degrees a second about the vertical",
         [](eng::GameObject& go) { go.AddComponent<game::Rotate>(); },
         [](const eng::GameObject& go) { EXPECT_NEAR(Yaw(go), 100.0f, 2.0f); }},
        {"RotatorX: its own up axis at rotationVelocityZ a second",
         [](eng::GameObject& go) { go.AddComponent<game::RotatorX>().rotationVelocityZ = 45.0f; },
         [](const eng::GameObject& go) { EXPECT_NEAR(Yaw(go), 45.0f, 2.0f); }},
        {"RotationScript: five times its rotation a frame",
         [](eng::GameObject& go) { go.AddComponent<game::RotationScript>().rotation = {0, 0.1f, 0}; },
         [](const eng::GameObject& go) { EXPECT_NEAR(Yaw(go), 60 * 0.5f, 1.0f); }},
        {"RotateObject: nothing before its delay",
         [](eng::GameObject& go) {
             auto& r = go.AddComponent<game::RotateObject>();
             // Longer than the one-second run, so the turning set up below must not begin.
             r.m_delay = 5.0f;
             r.RotateMulti = {0, 2, 0};
         },
         [](const eng::GameObject& go) { EXPECT_NEAR(Yaw(go), 0.0f, 1e-3f); }},
        {"RotateObject: eases from RotateMulti towards RotateOffset degrees a frame",
         [](eng::GameObject& go) {
             auto& r = go.AddComponent<game::RotateObject>();
             // Start and goal of the easing are equal, so the rate stays at 1 degree a frame and
             // about 60 frames give 60 degrees.
             r.RotateMulti = {0, 1, 0};
             r.RotateOffset = {0, 1, 0};
         },
         [](const eng::GameObject& go) { EXPECT_NEAR(Yaw(go), 60.0f, 1.0f); }},
        {"MoveObjectCustom: twice its direction a frame once its delay has passed",
         [](eng::GameObject& go) {
             auto& m = go.AddComponent<game::MoveObjectCustom>();
             m.moveDirection = {0, 0, 0.1f};
             m.delay = 0.5f;
         },
         [](const eng::GameObject& go) {
             // 2 x 0.1 = 0.2 units a frame makes 6 units in all; the tolerance of 0.45 allows for
             // about two frames more or less.
             EXPECT_NEAR(go.transform().position().z, 30 * 0.2f, 0.45f);  // about 30 of the 60 frames
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject& go = eng::GameObject::Create(c.name);
        c.add(go);
        RunFor(1.0);
        c.expectAfterOneSecond(go);
        eng::Destroy(go);
        Tick();
    }
}

TEST_F(SceneBehaviours, UnparentingKeepsTheWorldPlacement) {
    eng::GameObject& parent = eng::GameObject::Create("Mover");
    parent.transform().SetPosition({10, 2, -4});
    // The turn and the offset make local and world placement differ: AtStart, at (0, 0, 3)
    // locally, lies 3 units from the parent along the world's x axis. Keeping the local numbers
    // instead of the world ones would therefore show.
    parent.transform().SetEulerAngles({0, 90, 0});
    eng::GameObject& atStart = eng::GameObject::Create("AtStart", parent.transform());
    atStart.transform().SetLocalPosition({0, 0, 3});
    atStart.AddComponent<game::RemoveParentCustom>();
    eng::GameObject& onEnable = eng::GameObject::Create("OnEnable", parent.transform());
    onEnable.SetActive(false);
    onEnable.transform().SetLocalPosition({1, 0, 0});
    onEnable.AddComponent<game::DestroyParent>();
    const eng::Vec3 a = atStart.transform().position(), b = onEnable.transform().position();
    Tick();
    EXPECT_EQ(atStart.transform().parent(), nullptr);
    EXPECT_NE(onEnable.transform().parent(), nullptr) << "nothing happens until it is enabled";
    onEnable.SetActive(true);
    // No frame runs in between: the unparenting has to happen within SetActive itself.
    EXPECT_EQ(onEnable.transform().parent(), nullptr);
    // A child that was still attached would be carried along; these two must stay where they were
    // measured before they were detached.
    parent.transform().SetPosition({0, 0, 0});
    for (const auto& [go, was] : {std::pair{&atStart, a}, std::pair{&onEnable, b}}) {
        EXPECT_NEAR(go->transform().position().x, was.x, 1e-4f);
        EXPECT_NEAR(go->transform().position().z, was.z, 1e-4f);
    }
    EXPECT_TRUE(eng::GameObject::Find("Mover")) << "DestroyParent destroys nothing";
}

TEST_F(SceneBehaviours, EnableMeShowsItsObjectAndTheDoorRelaysPlayTheirClips) {
    eng::GameObject& hidden = eng::GameObject::Create("Hidden");
    hidden.SetActive(false);
    eng::GameObject& holder = eng::GameObject::Create("Holder");
    holder.SetActive(false);  // as content builds it: wired first, then brought to life
    holder.AddComponent<game::EnableMe>().game = hidden;
    EXPECT_FALSE(hidden.activeSelf());
    holder.SetActive(true);
    EXPECT_TRUE(hidden.activeSelf());

    eng::GameObject& door = eng::GameObject::Create("Door");
    auto& a = door.AddComponent<eng::AudioSource>();
    auto& b = eng::GameObject::Create("Other").AddComponent<eng::AudioSource>();
    auto& relay = door.AddComponent<game::doorSoundHandler>();
    relay.audio = a;
    relay.audio2 = b;
    relay.sound = eng::ClipSynth::Click("creak");
    relay.leftFoot = eng::ClipSynth::Footstep("step");
    relay.sound2 = eng::ClipSynth::Click("clank");
    // The first two operations share a source and differ by clip, while the third uses the source
    // on the other object, so a mix-up of either kind fails.
    for (const auto& [op, source, clip] : {std::tuple{"PlaySound", &a, relay.sound},
                                           std::tuple{"PlaySound01", &a, relay.leftFoot},
                                           std::tuple{"PlaySound02", &b, relay.sound2}}) {
        SCOPED_TRACE(op);
        ASSERT_TRUE(relay.CallOp(op));
        EXPECT_EQ(source->clip, clip);
        EXPECT_TRUE(source->isPlaying());
        // PlaySound01 plays on the same source as PlaySound, so without the stop the earlier sound
        // could satisfy its isPlaying check.
        source->Stop();
    }
}

TEST_F(SceneBehaviours, TheClimbBackdropStaysLevelWithTheSpaceship) {
    eng::GameObject& forms = eng::GameObject::Create("Forms");
    auto& th = forms.AddComponent<game::TransformHandler>();
    eng::GameObject& ship = eng::GameObject::Create("SpaceShip");
    // The backdrop is given no reference to the ship: MoveDownward has to reach it through this
    // handler.
    th.spaceShip = ship;
    eng::GameObject& backdrop = eng::GameObject::Create("Backdrop");
    backdrop.transform().SetPosition({5, 40, 7});
    backdrop.AddComponent<game::MoveDownward>();
    ship.transform().SetPosition({0, 120, 0});
    Tick();
    // The ship's own height, not its climb added to the backdrop's starting 40.
    EXPECT_NEAR(backdrop.transform().position().y, 120.0f, 1e-4f);
    // The ship moves sideways as well, to show that its height alone is followed: the backdrop
    // keeps its x of 5 and z of 7.
    ship.transform().SetPosition({300, 800, -50});
    Tick();
    const eng::Vec3 p = backdrop.transform().position();
    EXPECT_NEAR(p.y, 800.0f, 1e-4f);
    EXPECT_NEAR(p.x, 5.0f, 1e-4f);
    EXPECT_NEAR(p.z, 7.0f, 1e-4f);
}

}  // namespace
