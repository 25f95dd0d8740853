// The robot's powers: what each start shows and how long, the hammer's sweep and impact, the
// shared damage sphere, the tornado switch and the camera events.
#include "PowersFixture.h"

#include "engine/physics/Physics.h"
#include "game/combat/Tornado.h"
#include "game/enemies/TranslateTowardsRobot.h"
#include "packages/character/AIMelee.h"
#include "packages/character/Health.h"

namespace game::test {
namespace {

using PowersHandlerTest = PowersTest;

// Runs the starts one after another on the same robot. Timed ones are checked shortly before and
// after their end, the others are watched for longer than the longest timer.
TEST_F(PowersHandlerTest, EachStartShowsItsEffectsAndOnlyTheTimedOnesEndByThemselves) {
    struct Case {
        const char* trigger;
        int power;               // currentPower afterwards
        const char* shown;       // effect shown at start ("" none)
        float endsAfter;         // seconds until the fade panel goes; 0: never by itself
    };
    const Case cases[] = {
        {"SpinAttack", 0, "Swirl", 1.1f},  {"SuperFlyHit", 1, "Sparks", 2.5f}, {"newPower1", 1, "Glow0", 0},
        {"newPower2", 1, "Glow1", 0},      {"newPower3", 1, "Glow1", 0},       {"Dance", 7, "", 0},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left on, since an untimed start leaves its glow and the
        // fade panel showing.
        for (auto& glow : powers->PowerParticles) glow->SetActive(false);
        mm->fadePanel->SetActive(false);
        // A marker value that differs from the 0 and 1 the powers set. Dance still reading 7
        // afterwards shows that it leaves currentPower alone.
        powers->currentPower = 7;
        powers->TriggerSuperPower(c.trigger);
        EXPECT_TRUE(FadeShown()) << c.trigger;
        EXPECT_EQ(powers->currentPower, c.power) << c.trigger;
        if (*c.shown) {
            EXPECT_TRUE(eng::GameObject::Find(c.shown)) << c.trigger;
        }
        EXPECT_FALSE(powers->PowerParticles[2]->activeSelf()) << c.trigger << ": there is no third glow";
        if (c.endsAfter > 0) {
            // Checks 0.1 s on either side of the end. SpinAttack is still faded at 1.0 s and clear
            // at 1.2 s, SuperFlyHit at 2.4 s and 2.6 s.
            RunFor(c.endsAfter - 0.1);
            EXPECT_TRUE(FadeShown()) << c.trigger;
            RunFor(0.2);
            EXPECT_FALSE(FadeShown()) << c.trigger;
            EXPECT_FALSE(powers->swurlParticlesVfx->activeSelf() || powers->electricSparksVfx->activeSelf()) << c.trigger;
        } else {
            // Three seconds outlast the longest timed power, 2.5 s, so a timer wrongly started
            // here would have fired.
            RunFor(3.0);
            EXPECT_TRUE(FadeShown()) << c.trigger << ": only an animation event ends it";
        }
    }
}

TEST_F(PowersHandlerTest, OnlyTheSecondHammerSwapsToTheCloseCameraAndTheImpactSwapsBack) {
    // Goes first, while the robot camera is still on. After newPower2 the cameras would already be
    // swapped and the check would say nothing about newPower3.
    powers->TriggerSuperPower("newPower3");
    EXPECT_TRUE(mm->robotCam->activeSelf());
    EXPECT_FALSE(powers->PowerCamera->activeSelf());
    powers->TriggerSuperPower("newPower2");
    EXPECT_FALSE(mm->robotCam->activeSelf());
    EXPECT_TRUE(powers->PowerCamera->activeSelf());

    powers->HammerPowerCollider();  // nothing around: the effect and the camera still come
    EXPECT_TRUE(mm->robotCam->activeSelf());
    EXPECT_FALSE(powers->PowerCamera->activeSelf());
    // The impact also puts out the glows that the two starts lit.
    EXPECT_FALSE(powers->PowerParticles[0]->activeSelf() || powers->PowerParticles[1]->activeSelf());
    Tick();
    eng::GameObject* impact = eng::GameObject::Find("HammerImpact");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->transform().position(), powers->transform().position() + eng::Vec3(0, 3.5f, 0));
    RunFor(1.6);
    EXPECT_EQ(eng::GameObject::Find("HammerImpact"), nullptr);
}

TEST_F(PowersHandlerTest, DisablingTheHandlerCancelsAPendingEnd) {
    powers->TriggerSuperPower("SpinAttack");
    // The end was due 1.1 s after the start. Running 1.5 s with the fade still up shows that
    // disabling dropped the pending call rather than delaying it.
    powers->SetEnabled(false);
    RunFor(1.5);
    EXPECT_TRUE(FadeShown());
}

TEST_F(PowersHandlerTest, ABodyHiddenMidPowerComesBackFreeOfIt) {
    // The transformation hides the robot before the clip's closing event can clear the flag.
    powers->TriggerSuperPower("SpinAttack");
    // Raises the flag directly, standing in for the animation event. Hiding and showing the robot
    // must then clear it with no frame in between.
    powers->EnableIsPerformingPower();
    mm->Robot->SetActive(false);
    mm->Robot->SetActive(true);
    EXPECT_FALSE(powers->isPerformingPower);
}

// Each target that must be skipped differs in one respect: the statue has no body, the ally is on
// the ignored layer though it stands nearest, and the last one is 60 m behind. The car needs no
// body to be taken.
TEST_F(PowersHandlerTest, TheMagnetPullsVehiclesAndBodiedEnemiesButNeverThePlayersLayer) {
    eng::GameObject& car = Target("Car", "AIVehicle", {0, 0, 25}, false);
    eng::GameObject& enemy = Target("Enemy", "Enemy", {5, 0, 20});
    eng::GameObject& bodiless = Target("Statue", "Enemy", {-5, 0, 20}, false);
    eng::GameObject& ally = Target("Ally", "Enemy", {0, 0, 10});
    ally.layer = PowersHandler::kIgnoredLayer;
    eng::GameObject& behind = Target("Behind", "Enemy", {0, 0, -60});

    powers->hammerMagnet();
    ASSERT_NE(car.GetComponent<TranslateTowardsRobot>(), nullptr);
    EXPECT_TRUE(car.GetComponent<TranslateTowardsRobot>()->Istranslate);
    EXPECT_EQ(car.GetComponent<TranslateTowardsRobot>()->TargetPos.get(), powers->MagnetPos.get());
    EXPECT_NE(enemy.GetComponent<TranslateTowardsRobot>(), nullptr);
    for (eng::GameObject* skipped : {&bodiless, &ally, &behind})
        EXPECT_EQ(skipped->GetComponent<TranslateTowardsRobot>(), nullptr) << skipped->name;

    powers->hammerMagnet();  // a second run adds a receiver; the flag goes on the first
    // GetComponent returns the first receiver, so the flag check above and the pull itself concern
    // that one. Repeated runs pile up components rather than reuse them.
    EXPECT_EQ(car.GetComponents<TranslateTowardsRobot>().size(), 2u);
    RunFor(3.0);
    // The car starts about 22.1 m from the magnet point: 22 m along z and 2 m up. To be within 1 m
    // after 3 s it must average roughly 7 m/s.
    EXPECT_LE(eng::Distance(car.transform().position(), powers->MagnetPos->position()), 1.0f);
}

TEST_F(PowersHandlerTest, TheLiftRaisesTargetsFiveUnitsWithAGlowSizedToTheirKind) {
    powers->EnemyParticles = Marker("LiftGlow");
    eng::GameObject& car = Target("Car", "AIVehicle", {0, 0, 25}, false);
    eng::GameObject& enemy = Target("Enemy", "Enemy", {5, 0, 20});
    powers->hammerMagnet_up();
    // Both targets start at height 0 and have to stop at 5, so the long wait also catches a lift
    // that overshoots.
    RunFor(6.0);
    EXPECT_NEAR(car.transform().position().y, 5.0f, 0.05f);
    EXPECT_NEAR(enemy.transform().position().y, 5.0f, 0.05f);
    // Target creates no children, so the single child is the glow. The assertion guards the
    // GetChild(0) that follows.
    ASSERT_EQ(car.transform().childCount(), 1);
    EXPECT_EQ(car.transform().GetChild(0)->localScale(), eng::Vec3(5));
    EXPECT_EQ(enemy.transform().GetChild(0)->localScale(), eng::Vec3(2));
}

TEST_F(PowersHandlerTest, TheHammerImpactKicksWithinFortyAlongTheRobotsForward) {
    eng::Physics::SetGravity({0, 0, 0});
    // The targets lie along z while the robot faces +X. Speed along x therefore proves a push in
    // the robot's direction and not away from the robot.
    powers->transform().SetRotation(eng::QuatFromEuler({0, 90, 0}));  // facing +X
    eng::GameObject& near = Target("Enemy", "Enemy", {0, 0, 30});
    near.GetComponent<eng::Rigidbody>()->SetMass(10.0f);
    // Both enemies carry this receiver, so a missing kick on the far one comes down to its
    // distance.
    near.AddComponent<TranslateTowardsRobot>();
    eng::GameObject& far = Target("FarEnemy", "Enemy", {0, 0, 45});
    auto& farKick = far.AddComponent<TranslateTowardsRobot>();
    Tick();
    powers->HammerPowerCollider();
    Tick();
    // An impulse of 100 * 30 = 3000 on a mass of 10 gives 300 m/s; the tolerance of 3 is one
    // percent.
    EXPECT_NEAR(near.GetComponent<eng::Rigidbody>()->velocity().x, 100.0f * 30.0f / 10.0f, 3.0f);
    // A kicked receiver would have a "Dead" call waiting. None is pending at 45 m, beyond the
    // reach of 40.
    EXPECT_FALSE(farKick.IsInvoking("Dead"));
}

// Puts both kinds of health on one enemy, to show that each loses its own 500. 2000 points keep it
// alive, so the exact loss can be read.
TEST_F(PowersHandlerTest, TheDamageSphereHitsEachReceiverKindAndSparesThePlayer) {
    eng::GameObject& both = Target("Brawler", "Enemy", {0, 0, 10});
    auto& receiver = both.AddComponent<DamageManager>();
    receiver.HP = 2000;
    auto& health = both.AddComponent<character::Health>();
    health.maxHealth = 2000.0f;
    health.SetCurrentHealth(2000.0f);
    auto& fighter = both.AddComponent<character::AIMelee>();
    // Switched off so the fighter does not act on its own; its health must take damage all the
    // same.
    fighter.SetEnabled(false);
    eng::GameObject& outside = Target("Far", "Enemy", {0, 0, 16.5f});
    auto& farReceiver = outside.AddComponent<DamageManager>();
    mm->MaxHealthVal = 1000;
    auto& own = *powers->GetComponent<DamageManager>();
    Tick();
    const int ownHp = own.HP;

    // The overload without an argument deals the sphere's damage. The one taking an int switches
    // the tornado.
    powers->SuperSpinCollider();
    EXPECT_EQ(receiver.HP, 1500);
    EXPECT_FLOAT_EQ(fighter.health()->currentHealth(), 1500.0f) << "the fighter takes its own 500";
    EXPECT_EQ(farReceiver.HP, 100);
    EXPECT_EQ(own.HP, ownHp);
    EXPECT_EQ(mm->MaxHealthVal, 1000);
}

// The enemy keeps its default health, which one slam uses up, and its death pays 500 points.
TEST_F(PowersHandlerTest, AnEnemyKilledByTheJumpSlamCountsAndTheSlamEffectStays) {
    eng::GameObject& enemy = Target("Enemy", "Enemy", {3, 0, 3});
    enemy.AddComponent<DamageManager>().isEnemy = true;
    const int before = mm->pointsScored;
    powers->SuperJumpCollider();
    Tick();
    EXPECT_EQ(mm->pointsScored, before + 500);
    eng::GameObject* slam = eng::GameObject::Find("KickImpact");
    ASSERT_NE(slam, nullptr);
    EXPECT_EQ(slam->transform().position(), powers->transform().position() + eng::Vec3(0, 2, 0));
    // Turning by -90 degrees about x swings forward from +Z to +Y, so the effect points straight
    // up.
    EXPECT_NEAR(slam->transform().forward().y, 1.0f, 1e-4f) << "turned -90 about x";
    RunFor(2.0);
    EXPECT_NE(eng::GameObject::Find("KickImpact"), nullptr);

    // Slam and kick spawn from the same marker and share a name, hence the count. After 1.6 s the
    // one left is the slam's.
    powers->SuperKickCollider();
    RunFor(1.6);
    EXPECT_EQ(CountNamed("KickImpact"), 1) << "the kick's own impact went after 1.5 s";
}

// Steps through 0, 1 and 2. The switch reports 0 in the log but leaves the object hidden, 1 shows
// and enables it, and 2 releases it.
TEST_F(PowersHandlerTest, TheTornadoSwitchActivatesOnlyOnOne) {
    eng::GameObject& twister = MakeObject("Tornado", &powers->transform(), false);
    auto& tornado = twister.AddComponent<Tornado>();
    powers->tornado = tornado;
    powers->SuperSpinCollider(0);
    EXPECT_FALSE(twister.activeSelf());
    EXPECT_FALSE(tornado.enabled());
    EXPECT_TRUE(eng::Log::CapturedContains("0 : Start"));
    powers->SuperSpinCollider(1);
    EXPECT_TRUE(twister.activeSelf());
    EXPECT_TRUE(tornado.enabled());
    powers->SuperSpinCollider(2);
    EXPECT_FALSE(tornado.enabled());
    EXPECT_FALSE(twister.activeSelf()) << "released, it hides itself";
}

TEST_F(PowersHandlerTest, CameraEventsSetTheFollowDistancesAndTheSprintViewStaysInTheAir) {
    auto& follow = character::FollowCamera::Create("Follow", &powers->transform(), false);
    powers->_thirdPersonCamera = follow;
    auto& controller = powers->gameObject().AddComponent<character::ThirdPersonController>();
    powers->_thirdPersonController = controller;
    Tick();
    // The sprint check depends on this: the finish event comes while the robot is airborne, so the
    // distance of 9 must stay.
    ASSERT_FALSE(controller.isGrounded()) << "nothing to stand on here";
    powers->ChangeCameraOnSprintStart();
    powers->ChangeCameraOnSprintFinish();
    EXPECT_FLOAT_EQ(follow.distance, 9.0f);
    powers->ChangeCameraOnJump();
    EXPECT_FLOAT_EQ(follow.distance, 10.0f);
    EXPECT_FLOAT_EQ(follow.height, 9.0f);
    // The dust starts hidden and the trail visible, so the landing call has to flip both as it
    // restores the camera.
    powers->landingParticle = MakeObject("Dust", nullptr, false);
    powers->jumpParticles.push_back(MakeObject("Trail"));
    powers->DisableCustomObjects();
    EXPECT_FLOAT_EQ(follow.distance, 7.73f);
    EXPECT_FLOAT_EQ(follow.height, 5.36f);
    EXPECT_TRUE(powers->landingParticle->activeSelf());
    EXPECT_FALSE(powers->jumpParticles[0]->activeSelf());
}

}  // namespace
}  // namespace game::test
