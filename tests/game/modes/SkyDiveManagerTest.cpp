// The sky dive's steps on a small scene: the boost, the jump, the hoverboard's lift and glide,
// the landing and the two real seconds before play, the tutorial's far clip and the city intro.
#include "SkyDiveFixture.h"

#include "engine/physics/Rigidbody.h"

namespace game::test {
namespace {

// Flies one second at normal speed and one second boosted and compares the two distances as a
// ratio, so the test holds whatever the plane's cruising speed is.
TEST_F(SkyDiveTest, TheAeroplanePhaseSwapsTheCanvasesAndABoostFliesThePlaneTwoAndAHalfTimesAsFar) {
    SkyDiveManager& sky = Build();
    sky.InitPlaneJump();
    EXPECT_EQ(sky.phase(), SkyDivePhase::InPlane);
    EXPECT_FALSE(Shown(sky.generalCanvas));
    EXPECT_TRUE(Shown(sky.airplaneCanvas));

    const float z0 = sky.airplane->transform().position().z;
    RunFor(1.0);
    const float normal = sky.airplane->transform().position().z - z0;
    sky.BoostPlaneSPeed();
    EXPECT_FALSE(Shown(sky.boostSpeedBtn));
    const float z1 = sky.airplane->transform().position().z;
    RunFor(1.0);
    const float boosted = sky.airplane->transform().position().z - z1;
    // Guards the division below: a plane that stands still, or flies along another axis than z,
    // ends the test here instead of giving a meaningless ratio.
    ASSERT_GT(normal, 10.0f);
    // The tolerance lets the ratio lie between 2.4 and 2.6: after 40 units of normal flight, the
    // boosted second must cover 96 to 104.
    EXPECT_NEAR(boosted / normal, 2.5f, 0.1f);
}

TEST_F(SkyDiveTest, TheJumpDropsTheRobotAtTheDoorAndHandsTheViewToItsCamera) {
    SkyDiveManager& sky = Build();
    sky.InitPlaneJump();
    RunFor(0.5);
    sky.EnableDiveBtn();
    EXPECT_TRUE(Shown(sky.diveBtn));
    // Read after the half second of flight and right before the jump, so the comparison holds even
    // if the spawn point travels with the plane.
    const eng::Vec3 door = sky.playerSpawnpoint->position();
    sky.PerformPlaneJump();
    EXPECT_EQ(sky.phase(), SkyDivePhase::FreeFall);
    EXPECT_TRUE(Shown(sky.tpsPlayer));
    // No frame has run since the jump, so the robot must be placed by the call itself; after even
    // a few frames the fall would spoil a 0.01 tolerance.
    EXPECT_LT(eng::Distance(sky.tpsPlayer->transform().position(), door), 0.01f);
    for (auto* hidden : {&sky.airplane, &sky.airplaneCamera, &sky.diveBtn, &sky.boostSpeedBtn})
        EXPECT_FALSE(Shown(*hidden)) << (*hidden)->name;
    EXPECT_TRUE(Shown(sky.joystick));
    EXPECT_TRUE(Shown(sky.airAudioSound));
    EXPECT_FLOAT_EQ(FarClip(sky), 1000.0f);
    EXPECT_TRUE(sky.tpsAnimator->GetBool("SkyDive")) << "the robot's animation knows it dives";
    RunFor(1.0);
    EXPECT_LT(sky.tpsPlayer->transform().position().y, door.y - 5.0f) << "it falls";
}

// Timeline: the first catch is at 0 s, the second at 0.6 s. The check at 1.2 s lies past the first
// lift's end (1.0 s) but before the second's (1.6 s), so only a restarted timer still shows the
// lift gravity. At 1.7 s the glide must have begun.
TEST_F(SkyDiveTest, OpeningTheHoverboardTwiceRestartsTheOneSecondLift) {
    SkyDiveManager& sky = Build();
    sky.PerformPlaneJump();
    sky.OpenHoverBoard();
    EXPECT_TRUE(Shown(sky.hoverboard));
    EXPECT_FALSE(Shown(sky.openHoverBoardBtn));
    EXPECT_TRUE(sky.tpsAnimator->GetBool("HoverBoard"));
    EXPECT_FLOAT_EQ(sky._thirdPersonCamera->distance, 15.0f);
    EXPECT_FLOAT_EQ(sky._thirdPersonCamera->height, 6.0f);
    EXPECT_FLOAT_EQ(sky._thirdPersonController->extraGravity, 110.0f);
    RunFor(0.6);
    sky.OpenHoverBoard();
    RunFor(0.6);
    EXPECT_FLOAT_EQ(sky._thirdPersonController->extraGravity, 110.0f) << "the first lift's end must not cut the second";
    EXPECT_EQ(sky.phase(), SkyDivePhase::HoverboardLift);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(sky._thirdPersonController->extraGravity, 2.0f) << "one second after the second catch: the glide";
    EXPECT_EQ(sky.phase(), SkyDivePhase::HoverboardGlide);
    // Called by hand here. It moves the camera from the lift's 15 and 6 in to a closer 7.73 and
    // 5.36, apart from the gravity switch, which has already happened by itself.
    sky.OnHoverboardJumpComplete();
    EXPECT_FLOAT_EQ(sky._thirdPersonCamera->distance, 7.73f);
    EXPECT_FLOAT_EQ(sky._thirdPersonCamera->height, 5.36f);
}

TEST_F(SkyDiveTest, LandingClearsHoverBoardAndStartsPlayTwoRealSecondsLaterEvenWhilePaused) {
    SkyDiveManager& sky = Build();
    sky.InitPlaneJump();
    sky.PerformPlaneJump();
    sky.OpenHoverBoard();
    Tick();
    // Without this the check after landing could pass simply because the flag had never been set.
    ASSERT_TRUE(sky.tpsAnimator->GetBool("HoverBoard"));
    sky.OnSkyDiveComplete();
    EXPECT_EQ(sky.phase(), SkyDivePhase::Landed);
    EXPECT_FALSE(sky.tpsAnimator->GetBool("HoverBoard"));
    EXPECT_FALSE(sky.tpsAnimator->GetBool("SkyDive"));
    EXPECT_FLOAT_EQ(sky._thirdPersonController->extraGravity, -10.0f);
    EXPECT_FLOAT_EQ(FarClip(sky), 250.0f);
    EXPECT_TRUE(sky._freeClimb->enabled());
    EXPECT_FALSE(Shown(sky.hoverboard));
    EXPECT_FALSE(Shown(sky.airAudioSound));

    // Set only after the landing call, so the countdown itself runs with game time frozen; a wait
    // on scaled time would never end.
    eng::Time::timeScale = 0.0f;  // paused: the wait is real time
    // Two seconds are 120 frames of 1/60 s: after 118 the wait must still hold, and after 3 more,
    // 121 in all, it must be over.
    Tick(118);
    EXPECT_EQ(sky.phase(), SkyDivePhase::Landed);
    EXPECT_FALSE(sky._createAi->enabled());
    Tick(3);
    EXPECT_EQ(sky.phase(), SkyDivePhase::LevelRunning);
    EXPECT_FALSE(Shown(sky.airplaneCanvas));
    EXPECT_TRUE(Shown(sky.generalCanvas));
    EXPECT_TRUE(sky._createAi->enabled());
    for (auto& go : sky.objsToEnableAfterLanding) EXPECT_TRUE(Shown(go)) << go->name;
    EXPECT_TRUE(Shown(mm->Robot)) << "InitializeGame shows the robot";
    EXPECT_EQ(mm->currentState, playerstate::robot);
}

// The landing comes 0.3 s into the one-second lift. Running 1.5 s more reaches 1.8 s, well past
// the moment the glide gravity of 2 would have been set, so a value still at -10 shows that
// landing cancels the pending switch.
TEST_F(SkyDiveTest, LandingInsideTheLiftSecondLeavesNormalGravityForGood) {
    SkyDiveManager& sky = Build();
    sky.PerformPlaneJump();
    sky.OpenHoverBoard();
    RunFor(0.3);
    sky.OnSkyDiveComplete();
    RunFor(1.5);
    EXPECT_FLOAT_EQ(sky._thirdPersonController->extraGravity, -10.0f)
        << "the lift's pending switch to the glide would leave every later jump floating";
}

TEST_F(SkyDiveTest, AFirstPlayTutorialRunsWithTheShortFarClipAndTheCityIntroSwapsIt) {
    // Has to go before Build: the far clip is checked right after it, with no other call in
    // between that could react to the key.
    eng::PlayerPrefs::DeleteKey("TutorialLevel");
    SkyDiveManager& sky = Build();
    EXPECT_FLOAT_EQ(FarClip(sky), 250.0f);
    // Hidden by hand, so that seeing it at the end proves that stopping the intro shows it.
    sky.generalCanvas->SetActive(false);
    sky.introCutscene = Hidden(eng::GameObject::Create("CityIntro"));
    sky.StartCityIntroCutscene();
    EXPECT_TRUE(Shown(sky.introCutscene));
    EXPECT_FLOAT_EQ(FarClip(sky), 1.0f);
    sky.StopCityIntroCutscene();
    EXPECT_FALSE(Shown(sky.introCutscene));
    // The intro does not put back the 250 that was there before; it leaves its own value of 350.
    EXPECT_FLOAT_EQ(FarClip(sky), 350.0f);
    EXPECT_TRUE(Shown(sky.generalCanvas));
}

}  // namespace
}  // namespace game::test
