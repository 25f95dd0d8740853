// The small behaviours that make powers visible: followers and copies of the effect events,
// self-restoring effects, dances, the emission cycle, vertical root motion, the dormant impact
// effect and the force field of power effects.
#include "PowersFixture.h"

#include "engine/core/Random.h"
#include "game/combat/ColorLerp.h"
#include "game/combat/Effects.h"
#include "game/combat/EnableDanceAnimation.h"
#include "game/combat/PowerEffectEvents.h"
#include "game/combat/PowerForceCurves.h"
#include "game/combat/RootMotionScript.h"
#include "game/combat/particleHandler.h"
#include "game/combat/playLightingAura.h"

#include <set>

namespace game::test {
namespace {

using EffectBehavioursTest = PowersTest;

// The host stands at the scene origin, so the hand's local (1, 2, 3) is also the world position
// expected of the glow and of its copy.
TEST_F(EffectBehavioursTest, PowerEffectEventsHideFollowersOnShowAndCopyEffectsWhereTheyStand) {
    eng::GameObject& host = eng::GameObject::Create("Host");
    eng::GameObject& hand = eng::GameObject::Create("Hand", host.transform());
    hand.transform().SetLocalPosition({1, 2, 3});
    eng::GameObject& glow = eng::GameObject::Create("HandGlow");
    auto& events = host.AddComponent<PowerEffectEvents>();
    events.Effect = glow;
    events.AttachPoint = hand.transform();
    host.SetActive(false);
    // The glow is switched on while the host is hidden, so the check after the next line can pass
    // only if showing the host hides it again. That happens inside SetActive, with no frame in
    // between.
    glow.SetActive(true);
    host.SetActive(true);
    EXPECT_FALSE(glow.activeSelf()) << "hidden whenever the events object is shown";
    // Following is per-frame work: the glow was created at the origin and reaches the hand during
    // this frame, even though it is hidden.
    Tick();
    EXPECT_EQ(glow.transform().position(), eng::Vec3(1, 2, 3));
    events.ActivateEffect();
    // The copy is made from a scene object and so carries the "(Clone)" suffix, while the wave
    // below comes from a Marker prefab that builds an object named plainly "Wave". CountNamed
    // counts active objects, so the copy must be visible although the glow it was taken from is
    // hidden.
    EXPECT_EQ(CountNamed("HandGlow(Clone)"), 1);
    EXPECT_EQ(eng::GameObject::Find("HandGlow(Clone)")->transform().position(), eng::Vec3(1, 2, 3));

    events.JumpEffect();  // no template set: nothing happens
    events.particleWave = Marker("Wave");
    events.ActivateParticleWave();
    EXPECT_EQ(CountNamed("Wave"), 1);
}

TEST_F(EffectBehavioursTest, PowerEffectEventsStartTheirPowersWithTheFadePanel) {
    auto controller = std::make_shared<eng::AnimatorController>();
    // The controller has states but no triggers or transitions, so a start passes only if it plays
    // its state by name.
    for (const char* s : {"Idle", "Attack20", "Attack7", "AttackNew"}) controller->AddState(s);
    eng::GameObject& robot = eng::GameObject::Create("Robot2");
    robot.AddComponent<eng::Animator>().SetController(controller);
    auto& events = robot.AddComponent<PowerEffectEvents>();
    struct Case {
        // A pointer to member lets one loop run the three starts, each paired with the state it
        // must reach.
        void (PowerEffectEvents::*start)();
        const char* state;
    };
    for (const Case c : {Case{&PowerEffectEvents::highJump, "Attack20"}, Case{&PowerEffectEvents::FireBallUp, "Attack7"},
                         Case{&PowerEffectEvents::AttackNewJump, "AttackNew"}}) {
        // Hidden again before each start, or the panel left on by the previous case would satisfy
        // the check.
        mm->fadePanel->SetActive(false);
        (events.*c.start)();
        // Read with no Tick after the start, so both the state and the panel must change within
        // the call itself.
        EXPECT_TRUE(robot.GetComponent<eng::Animator>()->GetCurrentStateInfo().IsName(c.state)) << c.state;
        EXPECT_TRUE(FadeShown()) << c.state;
    }
}

TEST_F(EffectBehavioursTest, MainManagerPowerStartsReachTheRobot) {
    mm->fadePanel->SetActive(false);
    mm->FireBallUp();
    EXPECT_TRUE(FadeShown());
    mm->highJump();  // "SuperPower" is no trigger of the fixture's robot: the panel shows all the same
    EXPECT_TRUE(FadeShown());
}

TEST_F(EffectBehavioursTest, AHiddenParticleHandlerComesBackAfterItsTime) {
    for (const float delay : {0.0f, 0.5f}) {
        eng::GameObject& fx = eng::GameObject::Create("Sparkle");
        fx.AddComponent<particleHandler>().time = delay;
        // The delay runs from this hide, and the call that brings the object back has to fire
        // while the object is inactive.
        fx.SetActive(false);
        if (delay > 0) {
            // For 0.5 the object is checked at 0.4 s, still hidden, and at 0.6 s, back again,
            // which leaves 0.1 s on each side for frame rounding.
            RunFor(delay - 0.1);
            EXPECT_FALSE(fx.activeSelf());
            RunFor(0.2);
        } else {
            Tick();  // the next check of delayed calls
        }
        EXPECT_TRUE(fx.activeSelf()) << delay;
        eng::DestroyImmediate(fx);
    }
}

TEST_F(EffectBehavioursTest, EveryShowDrawsADanceAndPlaysIt) {
    auto controller = std::make_shared<eng::AnimatorController>();
    for (const char* s : {"Idle", "HipHop", "Salsa", "Twist"}) controller->AddState(s);
    eng::GameObject& dancer = eng::GameObject::Create("Dancer");
    dancer.AddComponent<eng::Animator>().SetController(controller);
    auto& dance = dancer.AddComponent<EnableDanceAnimation>();
    // A fixed seed makes the 30 draws the same on each run, so the final check that all three
    // dances came up cannot fail by chance.
    eng::Random::InitState(7);
    std::set<int> drawn;
    static constexpr const char* kNames[] = {"HipHop", "Salsa", "Twist"};
    for (int i = 0; i < 30; ++i) {
        // Hiding and showing is what triggers a new draw. The index is already set when SetActive
        // returns, and the Tick below gives the animator a frame to enter the state.
        dancer.SetActive(false);
        dancer.SetActive(true);
        drawn.insert(dance.index);
        Tick();
        // The drawn index selects the expected name: 0 is HipHop, 1 Salsa and 2 Twist, in the
        // order the states were added after Idle.
        EXPECT_TRUE(dancer.GetComponent<eng::Animator>()->GetCurrentStateInfo().IsName(kNames[dance.index]));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

TEST_F(EffectBehavioursTest, TheEmissionCyclesThroughTheColoursAndWraps) {
    eng::GameObject& go = eng::GameObject::Create("Glowing");
    auto& cycle = go.AddComponent<ColorLerp>();
    // A black main colour adds nothing to red or green, so whatever the emission shows comes from
    // the colour list.
    cycle.material = eng::Material::Create(eng::Color::Black());
    cycle.lerpTime = 3.0f;
    cycle.color = {eng::Color(1, 0, 0), eng::Color(0, 1, 0)};
    std::set<int> seen;
    for (int i = 0; i < 240; ++i) {
        Tick();
        // Collecting the index on each frame proves the wrap: with two colours, a missed wrap
        // would put a 2 in the set, and a stuck cycle would leave just one value.
        seen.insert(cycle.colorIndex);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    const eng::Color e = cycle.material->GetColor("_EmissionColor");
    // Both list colours have r + g = 1, so a blend from black by a fraction t gives a sum of t.
    // Blending from the previous emission instead would build the sum up towards 1 over the frames
    // and break the upper bound.
    EXPECT_GT(e.r + e.g, 0.0f);
    EXPECT_LT(e.r + e.g, 0.2f) << "blended from the main colour each frame";
}

TEST_F(EffectBehavioursTest, RootMotionRaisesByTheSpeedParameter) {
    auto controller = std::make_shared<eng::AnimatorController>();
    // The parameter is the climb in units per second: 3 for one second takes y from 0 to about 3,
    // then -1 for one second brings it down to about 2.
    controller->AddFloat("speed", 3.0f);
    controller->AddState("Rise");
    eng::GameObject& go = eng::GameObject::Create("Climber");
    go.transform().SetPosition({2, 0, 5});
    go.AddComponent<eng::Animator>().SetController(controller);
    go.AddComponent<RootMotionScript>();
    RunFor(1.0);
    EXPECT_NEAR(go.transform().position().y, 3.0f, 0.1f);
    // Compared exactly, because root motion must leave x untouched rather than write back a
    // recomputed value.
    EXPECT_EQ(go.transform().position().x, 2.0f);
    go.GetComponent<eng::Animator>()->SetFloat("speed", -1.0f);
    RunFor(1.0);
    // The tolerance is wider here because the frame rounding of both seconds adds up in this
    // height.
    EXPECT_NEAR(go.transform().position().y, 2.0f, 0.15f);
}

TEST_F(EffectBehavioursTest, TheImpactEffectSleepsUntilAThrowWakesIt) {
    eng::GameObject& car = eng::GameObject::Create("Car");
    auto& col = car.AddComponent<eng::SphereCollider>();
    auto& fx = car.AddComponent<Effects>();
    fx.col = col;
    // The component puts itself to sleep during its first frame, so the checks need this Tick.
    Tick();
    EXPECT_FALSE(fx.enabled());
    EXPECT_FALSE(col.enabled()) << "not humanoid: its collider sleeps too";
    // Enabling the component stands in for the throw, and the collider must come back with it in
    // the same call.
    fx.SetEnabled(true);
    EXPECT_TRUE(col.enabled());
}

TEST_F(EffectBehavioursTest, TheForceFieldFinishesEnemiesAndPushesOthersButNeverThePlayer) {
    // Without gravity, any velocity found below was given by the field.
    eng::Physics::SetGravity({0, 0, 0});
    eng::GameObject& field = eng::GameObject::Create("SlamField");
    auto& force = field.AddComponent<PowerForceCurves>();
    force.ForceRadius = 10.0f;
    // A flat curve keeps the force at the full multiplier whatever the moment it is sampled at.
    force.ForceCurve = eng::AnimationCurve::Constant(0, 1, 1);
    force.ForceMultiplier = 50.0f;
    force.ForceMode = eng::ForceMode::VelocityChange;
    eng::GameObject& rock = Target("Rock", "Untagged", {5, 0, 0});
    eng::GameObject& enemy = Target("Enemy", "Enemy", {0, 0, 5});
    auto& receiver = enemy.AddComponent<DamageManager>();
    // More than one hit's worth of health, so the loss can be read as an exact number: 5000 - 1000
    // = 4000.
    receiver.HP = 5000;
    // The field destroys itself during the Tick, which would leave the plain references dangling.
    // The Ref turns false instead and can still be tested.
    eng::Ref<eng::GameObject> fieldRef = field;
    const eng::Vec3 robotAt = powers->transform().position();
    // The robot is moved to 3 units from the centre of a field of radius 10, so its zero velocity
    // shows that it was spared and not just out of reach.
    powers->transform().SetPosition({-3, 0, 0});
    Tick();
    EXPECT_EQ(receiver.HP, 4000);
    EXPECT_FALSE(fieldRef) << "an enemy in the field ends it";
    // The rock stands at +X of the centre, so a positive x velocity is a push outwards.
    EXPECT_GT(rock.GetComponent<eng::Rigidbody>()->velocity().x, 10.0f);
    EXPECT_EQ(powers->GetComponent<eng::Rigidbody>()->velocity(), eng::Vec3(0));
    powers->transform().SetPosition(robotAt);
}

TEST_F(EffectBehavioursTest, TheAuraFollowsItsEvents) {
    eng::GameObject& host = eng::GameObject::Create("AuraHost");
    auto& aura = host.AddComponent<playLightingAura>();
    aura.aura = MakeObject("Aura", nullptr, false);
    // SendMessage looks the method up by its name, so this also checks that both names are
    // registered on the component.
    host.SendMessage("EnableAura");
    EXPECT_TRUE(aura.aura->activeSelf());
    host.SendMessage("DisableAura");
    EXPECT_FALSE(aura.aura->activeSelf());
}

}  // namespace
}  // namespace game::test
