// Animator: transitions, exit times, triggers, events per pass, jumps, restarts on show, freezing,
// time scale, cross-fades, root motion and poses on child paths.
#include "Recorder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <functional>

namespace {

using eng::Animator;
using eng::AnimatorController;
using eng::ClipBuilder;
using eng::ClipPtr;
using eng::GameObject;
using eng::test::Recorder;

/// Holds the arm at x for `length` seconds.
ClipPtr Hold(const char* name, float x, float length = 1, bool loop = false) {
    // With a single key the pose never changes, so the arm's x shows which state is posing it. The
    // length is given separately because the only key sits at 0.
    return ClipBuilder(name).Key("Arm", 0, {x, 0, 0}).Length(length).Loop(loop).Build();
}

class AnimatorTest : public eng::test::EngineTest {
protected:
    // Plain pointers into the scene; a Rig owns none of what it points at.
    struct Rig {
        GameObject* robot;
        GameObject* arm;
        Recorder* recorder;
        Animator* animator;
        // During a cross-fade this is still the state being left; the new one takes over when the
        // fade ends.
        std::string State() const { return animator->GetCurrentStateInfo().name; }
    };
    /// A robot with an arm, a recorder and an animator playing `c`.
    Rig Make(std::shared_ptr<AnimatorController> c) {
        GameObject& robot = GameObject::Create("Robot");
        GameObject& arm = GameObject::Create("Arm", robot.transform());
        // The recorder sits on the animator's own object and notes the clip events by name and
        // argument, which lets tests count them.
        Recorder& rec = robot.AddComponent<Recorder>();
        Animator& a = robot.AddComponent<Animator>();
        // The controller goes in last, when the arm its clips pose already exists. Tests hand the
        // same controller to several rigs, so a rig's current state and parameter values must live
        // in its animator.
        a.SetController(std::move(c));
        return {&robot, &arm, &rec, &a};
    }
};

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    using Setup = std::function<void(AnimatorController&, eng::AnimatorTransition&)>;
    using Act = std::function<void(Animator&)>;
    // setup declares the parameters and puts conditions on the Idle to Next transition, act then
    // changes the animator as a game would, and moves says whether Next must be reached. In "all
    // conditions" the bool is set but the float stays at 0, not above 1, so one met condition of
    // two is not enough.
    struct Case {
        const char* name;
        Setup setup;
        Act act;
        bool moves;
    } cases[] = {
        {"trigger set", [](auto& c, auto& t) { c.AddTrigger("go"); t.If("go"); }, [](Animator& a) { a.SetTrigger("go"); }, true},
        {"trigger not set", [](auto& c, auto& t) { c.AddTrigger("go"); t.If("go"); }, [](Animator&) {}, false},
        {"trigger reset", [](auto& c, auto& t) { c.AddTrigger("go"); t.If("go"); },
         [](Animator& a) { a.SetTrigger("go"); a.ResetTrigger("go"); }, false},
        {"bool true", [](auto& c, auto& t) { c.AddBool("run"); t.If("run"); }, [](Animator& a) { a.SetBool("run", true); }, true},
        {"bool false", [](auto& c, auto& t) { c.AddBool("run", true); t.IfNot("run"); },
         [](Animator& a) { a.SetBool("run", false); }, true},
        {"bool default true", [](auto& c, auto& t) { c.AddBool("run", true); t.IfNot("run"); }, [](Animator&) {}, false},
        {"float above", [](auto& c, auto& t) { c.AddFloat("speed"); t.Greater("speed", 0.5f); },
         [](Animator& a) { a.SetFloat("speed", 0.6f); }, true},
        {"float at threshold", [](auto& c, auto& t) { c.AddFloat("speed"); t.Greater("speed", 0.5f); },
         [](Animator& a) { a.SetFloat("speed", 0.5f); }, false},
        {"float below", [](auto& c, auto& t) { c.AddFloat("speed", 1); t.Less("speed", 0.5f); },
         [](Animator& a) { a.SetFloat("speed", 0.2f); }, true},
        {"int equal", [](auto& c, auto& t) { c.AddInt("n"); t.Equals("n", 3); }, [](Animator& a) { a.SetInteger("n", 3); }, true},
        {"int other", [](auto& c, auto& t) { c.AddInt("n"); t.Equals("n", 3); }, [](Animator& a) { a.SetInteger("n", 2); }, false},
        {"int not equal", [](auto& c, auto& t) { c.AddInt("n", 3); t.NotEqual("n", 3); },
         [](Animator& a) { a.SetInteger("n", 4); }, true},
        {"all conditions", [](auto& c, auto& t) { c.AddBool("a"); c.AddFloat("f"); t.If("a").Greater("f", 1); },
         [](Animator& a) { a.SetBool("a", true); }, false},
        {"wrong type is ignored", [](auto& c, auto& t) { c.AddBool("run"); t.If("run"); },
         [](Animator& a) { a.SetTrigger("run"); }, false},
    };
    for (const Case& c : cases) {
        auto ctl = std::make_shared<AnimatorController>();
        ctl->AddState("Idle", Hold("Idle", 0));
        ctl->AddState("Next", Hold("Next", 1));
        // The transition gets no exit time, so the conditions alone decide, and a move is due well
        // before Idle's one second is over.
        c.setup(*ctl, ctl->AddTransition("Idle", "Next"));
        Rig rig = Make(ctl);
        c.act(*rig.animator);
        Tick(2);
        const auto info = rig.animator->GetCurrentStateInfo();
        EXPECT_EQ(info.IsName("Next"), c.moves) << c.name;
        // A state answers to its bare name and to the name with the layer in front.
        EXPECT_EQ(info.IsName("Base Layer.Next"), c.moves) << c.name;
        // The pose is checked as well as the name: Idle holds the arm at 0 and Next at 1.
        EXPECT_EQ(rig.arm->transform().localPosition().x, c.moves ? 1.0f : 0.0f) << c.name;
    }
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipEndOrTheNextLoopsMark) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddBool("go");
    ctl->AddState("Once", Hold("Once", 0, 1));
    ctl->AddState("Looping", Hold("Looping", 0, 1, true));
    ctl->AddState("Next", Hold("Next", 1));
    // This transition has no condition, so it leaves by itself when the clip has played once: not
    // yet at 0.9 s, done by 1.1 s.
    ctl->AddTransition("Once", "Next").ExitTime(1.0f);
    ctl->AddTransition("Looping", "Next").ExitTime(0.5f).If("go");

    Rig once = Make(ctl);
    RunFor(0.9);
    EXPECT_EQ(once.State(), "Once");
    RunFor(0.2);
    EXPECT_EQ(once.State(), "Next");

    Rig looping = Make(ctl);
    // Once was added first and is the entry state, so the looping state has to be asked for. No
    // frame has run yet, so the times below count from the start of its clip.
    looping.animator->Play("Looping");
    RunFor(0.7);
    looping.animator->SetBool("go", true);  // too late for this loop's 0.5 mark
    // Now at 1.4 s, with the flag set since 0.7. The next mark is 0.5 into the second loop, at 1.5
    // s, which the 0.2 s run further down passes.
    RunFor(0.7);
    EXPECT_EQ(looping.State(), "Looping");
    RunFor(0.2);
    EXPECT_EQ(looping.State(), "Next");
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateAndConsumeTheirTrigger) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddBool("run");
    ctl->AddTrigger("damage");
    ctl->AddState("Idle", Hold("Idle", 0));
    ctl->AddState("Run", Hold("Run", 1, 1, true));
    // The event at 0 counts how often the state starts. The clip lasts 5 s and does not loop,
    // while the test watches it for 20 frames, about a third of a second, so a second event could
    // only mean a restart.
    ctl->AddState("Hit", ClipBuilder("Hit").Length(5).Event(0, "Hit").Build());
    ctl->AddTransition("Idle", "Run").If("run");
    ctl->AddAnyStateTransition("Hit").If("damage");

    for (bool running : {false, true}) {
        Rig rig = Make(ctl);
        rig.animator->SetBool("run", running);
        Tick(2);
        ASSERT_EQ(rig.State(), running ? "Run" : "Idle");
        rig.animator->SetTrigger("damage");
        Tick(20);
        EXPECT_EQ(rig.State(), "Hit");
        // The trigger went with the transition: the state started once, not once per frame.
        EXPECT_EQ(rig.recorder->Count("Hit"), 1) << (running ? "from Run" : "from Idle");
    }
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionOnly) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddTrigger("go");
    ctl->AddState("A", Hold("A", 0));
    ctl->AddState("B", Hold("B", 1));
    ctl->AddTransition("A", "B").If("go");
    // The way back waits for the same trigger. If the first transition left it set, the animator
    // would swing between A and B; one swing a frame would end on A after the ten frames below.
    ctl->AddTransition("B", "A").If("go");
    Rig rig = Make(ctl);
    rig.animator->SetTrigger("go");
    Tick(10);
    EXPECT_EQ(rig.State(), "B");
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenOneStepCrossesThemAll) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Combo", ClipBuilder("Combo")
                               .Length(1)
                               .Event(0.0f, "Say", "start")
                               .Event(0.25f, "Power", 1)
                               .Event(0.5f, "Scale", 0.5f)
                               .Event(0.75f, "Hit")
                               .Build());
    Rig rig = Make(ctl);
    rig.animator->speed = 4;  // one 0.3 s frame covers 1.2 s of clip
    // The clip is 1 s long and does not loop, so the step is cut at its end and still has to
    // deliver all four events, in time order.
    Tick(1, 0.3);
    // These further frames stand at the end of the clip and must not fire anything again.
    Tick(10);
    ASSERT_EQ(rig.recorder->calls.size(), 4u);
    // The recorder keeps arguments as text: a float is written with six decimals, and an event
    // without an argument leaves an empty string.
    const char* expected[][2] = {{"Say", "start"}, {"Power", "1"}, {"Scale", "0.500000"}, {"Hit", ""}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.recorder->calls[i].op, expected[i][0]);
        EXPECT_EQ(rig.recorder->calls[i].arg, expected[i][1]);
    }
}

TEST_F(AnimatorTest, ALoopingClipFiresEachEventOncePerLoop) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Spin", ClipBuilder("Spin").Length(0.1f).Loop().Event(0.0f, "Say", "loop").Event(0.04f, "Hit").Build());
    Rig rig = Make(ctl);
    // Frame ends at 0.23, 0.46, 0.69 s: loops start at 0, 0.1, 0.2 ...; hits at 0.04, 0.14 ...
    const int hits[] = {2, 5, 7};
    // The second frame, from 0.23 to 0.46, adds starts at 0.3 and 0.4 and hits at 0.24, 0.34 and
    // 0.44, which takes the totals to 5 and 5. The frame ends lie clear of the event times, so
    // rounding cannot move an event into another frame.
    const int starts[] = {3, 5, 7};
    for (int f = 0; f < 3; ++f) {
        Tick(1, 0.23);
        EXPECT_EQ(rig.recorder->Count("Hit"), hits[f]) << "frame " << f;
        EXPECT_EQ(rig.recorder->Count("Say"), starts[f]) << "frame " << f;
    }
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndStartsTheStateFromZero) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Idle", Hold("Idle", 0, 1, true));
    ctl->AddState("Attack7", ClipBuilder("Attack7").Key("Arm", 0, {5, 0, 0}).Length(2).Event(0, "Hit").Build());
    for (const char* name : {"Attack7", "Base Layer.Attack7"}) {
        Rig rig = Make(ctl);
        RunFor(0.5);
        rig.animator->Play(name);
        // Read before any frame has run: Play switches the state within the call, not at the next
        // update.
        EXPECT_EQ(rig.State(), "Attack7");
        EXPECT_FLOAT_EQ(rig.animator->GetCurrentStateInfo().normalizedTime, 0.0f);
        Tick(1);
        EXPECT_EQ(rig.arm->transform().localPosition().x, 5.0f) << name;
        EXPECT_EQ(rig.recorder->Count("Hit"), 1) << name;
        // One frame of 1/60 s in a clip of 2 s is 1/120 of the way. The half second spent in Idle
        // before must not count.
        EXPECT_NEAR(rig.animator->GetCurrentStateInfo().normalizedTime, 1.0f / 120, 1e-4f);
        // An unknown name leaves the playing state alone and only logs the warning looked for
        // after the loop.
        rig.animator->Play("Missing");
        EXPECT_EQ(rig.State(), "Attack7");
    }
    EXPECT_TRUE(eng::Log::CapturedContains("no state 'Missing'", eng::LogLevel::Warning));
}

TEST_F(AnimatorTest, ACopyStartsAtTheEntryStateWithTheSameController) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddTrigger("go");
    ctl->AddState("Idle", Hold("Idle", 0, 1, true));
    ctl->AddState("Attack", Hold("Attack", 1, 1, true));
    ctl->AddTransition("Idle", "Attack").If("go");
    Rig rig = Make(ctl);
    rig.animator->speed = 2;
    rig.animator->SetTrigger("go");
    Tick(2);
    // The original must have left Idle before it is copied; otherwise a copy that wrongly took
    // over the running state would look the same as one that starts afresh.
    ASSERT_EQ(rig.State(), "Attack");
    GameObject& copy = eng::Instantiate(*rig.robot);
    Animator* a = copy.GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    Tick(2);
    // The controller is shared, the very same object, and the speed set on the original comes
    // along; the state reached does not.
    EXPECT_EQ(a->controller(), ctl);
    EXPECT_EQ(a->speed, 2.0f);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "Idle");
    a->SetTrigger("go");
    Tick(2);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "Attack");
    // The clip's path is looked up under the copy, so it is the copy's own arm that moves, from
    // Idle's 0 to Attack's 1.
    EXPECT_EQ(copy.transform().Find("Arm")->localPosition().x, 1.0f);
}

class PlaysOnShow : public eng::Behaviour {
public:
    void OnEnable() override {
        // Both checks are needed: when this component is added first there is no Animator beside
        // it yet, and an Animator has no controller until SetController is called.
        if (auto* a = GetComponent<Animator>(); a && a->controller()) a->Play("Dance");
    }
};

TEST_F(AnimatorTest, ShowingAgainRestartsAtTheEntryStateUnlessTheObjectPlaysSomething) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddTrigger("go");
    ctl->AddBool("flag");
    ctl->AddState("Idle", ClipBuilder("Idle").Length(1).Event(0, "Say", "idle").Build());
    ctl->AddState("Attack", Hold("Attack", 1));
    ctl->AddState("Dance", Hold("Dance", 2, 1, true));
    ctl->AddTransition("Idle", "Attack").If("go");

    Rig rig = Make(ctl);
    // Set before the first frame, yet Idle still starts and says "idle" once before Attack takes
    // over. That is the first of the two calls counted below.
    rig.animator->SetTrigger("go");
    rig.animator->SetBool("flag", true);
    Tick(3);
    ASSERT_EQ(rig.State(), "Attack");
    rig.robot->SetActive(false);
    Tick(3);
    rig.robot->SetActive(true);
    Tick(1);
    EXPECT_EQ(rig.State(), "Idle");
    // Hiding and showing puts parameters back to their defaults as well as the state, so what a
    // game set before must be set again.
    EXPECT_FALSE(rig.animator->GetBool("flag"));
    EXPECT_EQ(rig.recorder->Count("Say"), 2);

    // A behaviour that plays a state when shown wins, whichever component comes first.
    for (bool playerFirst : {true, false}) {
        // The order in which the components are added is what varies here. An animator that reset
        // itself after the other component's OnEnable would wipe out the Dance just asked for.
        GameObject& dancer = GameObject::Create("Dancer");
        GameObject::Create("Arm", dancer.transform());
        if (playerFirst) dancer.AddComponent<PlaysOnShow>();
        Animator& a = dancer.AddComponent<Animator>();
        a.SetController(ctl);
        if (!playerFirst) dancer.AddComponent<PlaysOnShow>();
        Tick(2);
        // Hidden and shown with no frame between, so the restart cannot depend on an update seeing
        // the object hidden.
        dancer.SetActive(false);
        dancer.SetActive(true);
        Tick(2);
        EXPECT_EQ(a.GetCurrentStateInfo().name, "Dance") << (playerFirst ? "player first" : "animator first");
    }
}

TEST_F(AnimatorTest, ADisabledAnimatorFreezesAndGoesOnWhereItWas) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Lift", ClipBuilder("Lift").Key("Arm", 0, {0, 0, 0}).Key("Arm", 1, {10, 0, 0}).Build());
    Rig rig = Make(ctl);
    RunFor(0.5);
    rig.animator->SetEnabled(false);
    const float x = rig.arm->transform().localPosition().x;
    RunFor(0.5);
    EXPECT_EQ(rig.arm->transform().localPosition().x, x);
    rig.animator->SetEnabled(true);
    RunFor(0.25);
    // 0.5 s before the freeze and 0.25 s after it make 0.75 of the way to 10. Had the clip run on
    // while disabled, the arm would already be at 10. The tolerance is a little over one frame's
    // travel, 10/60.
    EXPECT_NEAR(rig.arm->transform().localPosition().x, 7.5f, 0.2f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesOnlyScaledAnimators) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Lift", ClipBuilder("Lift").Key("Arm", 0, {0, 0, 0}).Key("Arm", 1, {10, 0, 0}).Build());
    struct Case {
        eng::AnimatorUpdateMode mode;
        float expected;
    } cases[] = {{eng::AnimatorUpdateMode::Normal, 0.0f}, {eng::AnimatorUpdateMode::UnscaledTime, 5.0f}};
    for (const Case& c : cases) {
        // The case before left the scale at 0, so it is put back before the next rig is made.
        eng::Time::timeScale = 1;
        Rig rig = Make(ctl);
        rig.animator->updateMode = c.mode;
        eng::Time::timeScale = 0;
        // The frames go on with the scale at 0, but only the unscaled animator sees time pass:
        // half a second of a one second lift to 10 puts its arm at 5.
        RunFor(0.5);
        EXPECT_NEAR(rig.arm->transform().localPosition().x, c.expected, 0.2f);
    }
    // The scale is global and would otherwise stay at 0 after this test.
    eng::Time::timeScale = 1;
}

TEST_F(AnimatorTest, CrossFadeBlendsThePosesLinearly) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("A", Hold("A", 0, 2, true));
    ctl->AddState("B", Hold("B", 10, 2, true));
    Rig rig = Make(ctl);
    // One frame in A first, so that the fade starts from a pose already applied.
    Tick(1);
    rig.animator->CrossFade("B", 1.0f);
    RunFor(0.5);
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    // Half way through the fade the current state is still A and B is reported as the next one,
    // though the arm already stands between their poses: half of 0 plus half of 10.
    EXPECT_EQ(rig.State(), "A");
    EXPECT_EQ(rig.animator->GetNextStateInfo().name, "B");
    EXPECT_NEAR(rig.arm->transform().localPosition().x, 5.0f, 0.2f);
    RunFor(0.6);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.State(), "B");
    EXPECT_EQ(rig.arm->transform().localPosition().x, 10.0f);
}

// Adds up the root motion it is offered and applies none of it, so a body whose motion is left to
// a script stays where it was.
class MoveReader : public eng::Behaviour {
public:
    eng::Vec3 total{0, 0, 0};
    int calls = 0;
    void OnAnimatorMove() override {
        ++calls;
        total += GetComponent<Animator>()->deltaPosition();
    }
};

TEST_F(AnimatorTest, RootMotionMovesTheObjectAlongItsOwnFacing) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Walk", ClipBuilder("Walk").Key("", 0, {0, 0, 0}).Key("", 1, {0, 0, 2}).Build());
    // The clip walks 2 along its own +Z, and the body starts at x = 1 facing +X. Without root
    // motion the key is written as the position itself, so the start and facing are lost. With it
    // the deltas are turned to the facing: 1 + 2 = 3. Left to a script, the deltas are still
    // reported but the body is not moved.
    struct Case {
        const char* name;
        bool rootMotion, byScript;
        eng::Vec3 position;  // world, after the clip
        eng::Vec3 read;      // summed deltas seen in OnAnimatorMove
    } cases[] = {
        {"placed by the clip", false, false, {0, 0, 2}, {0, 0, 0}},
        {"moved by the deltas", true, false, {3, 0, 0}, {2, 0, 0}},
        {"moved by a script", true, true, {1, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        GameObject& body = GameObject::Create("Body");
        body.transform().SetPosition({1, 0, 0});
        body.transform().SetEulerAngles({0, 90, 0});  // facing +X
        MoveReader& reader = body.AddComponent<MoveReader>();
        Animator& a = body.AddComponent<Animator>();
        a.applyRootMotion = c.rootMotion;
        a.rootMotionByScript = c.byScript;
        a.SetController(ctl);
        // Longer than the one second clip, which does not loop, so the whole walk is in the sum
        // and the extra frames add nothing.
        RunFor(1.2);
        const eng::Vec3 p = body.transform().position();
        EXPECT_NEAR(glm::length(p - c.position), 0.0f, 1e-3f) << c.name << ": " << p.x << "," << p.y << "," << p.z;
        EXPECT_NEAR(glm::length(reader.total - c.read), 0.0f, 1e-3f) << c.name;
        // 1.2 s is about 72 frames. The callback comes even without root motion, when the deltas
        // it reads are zero.
        EXPECT_GT(reader.calls, 60) << c.name;
    }
}

TEST_F(AnimatorTest, ClipsPoseChildPathsAndLeaveUnkeyedPropertiesAlone) {
    GameObject& robot = GameObject::Create("Robot");
    GameObject& arm = GameObject::Create("Arm", robot.transform());
    GameObject& hand = GameObject::Create("Hand", arm.transform());
    GameObject& fx = GameObject::Create("Fx", robot.transform());
    // The clip keys the arm's scale but not its position, so this odd value must still be there at
    // the end.
    arm.transform().SetLocalPosition({7, 7, 7});
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Wave", ClipBuilder("Wave")
                              .KeyEuler("Arm/Hand", 0, {0, 0, 0})
                              .KeyEuler("Arm/Hand", 1, {0, 90, 0})
                              .KeyScale("Arm", 0, {1, 1, 1})
                              .KeyScale("Arm", 1, {3, 3, 3})
                              .KeyActive("Fx", 0, false)
                              .KeyActive("Fx", 0.5f, true)
                              .Key("Missing/Child", 0, {1, 1, 1})
                              .Build());
    robot.AddComponent<Animator>().SetController(ctl);
    // At 0.25 s a quarter of the way gives yaw 22.5 and scale 1 + 2 * 0.25 = 1.5, with Fx still
    // hidden until 0.5. The last probe lies past the end of the clip, where the final pose is
    // held. Fx is switched off by the clip itself, so its path has to go on reaching a hidden
    // object to show it again.
    struct Probe {
        double at;  // seconds since start
        float yaw, scale;
        bool fxShown;
    } probes[] = {{0.25, 22.5f, 1.5f, false}, {0.75, 67.5f, 2.5f, true}, {1.5, 90.0f, 3.0f, true}};
    double now = 0;
    for (const Probe& p : probes) {
        // The probes give times since the start and RunFor takes a duration, so only the
        // difference is run; the probes must stay in rising order.
        RunFor(p.at - now);
        now = p.at;
        EXPECT_NEAR(hand.transform().localEulerAngles().y, p.yaw, 0.5f) << p.at;
        EXPECT_NEAR(arm.transform().localScale().x, p.scale, 0.05f) << p.at;
        EXPECT_EQ(fx.activeSelf(), p.fxShown) << p.at;
    }
    EXPECT_EQ(arm.transform().localPosition(), eng::Vec3(7, 7, 7));
    // A path that leads to no object costs a warning and its own curve only; the other curves were
    // applied, as the probes showed.
    EXPECT_TRUE(eng::Log::CapturedContains("Missing/Child", eng::LogLevel::Warning));
}

}  // namespace
