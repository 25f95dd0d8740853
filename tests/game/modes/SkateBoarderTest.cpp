// The boards on a robot that stands on real ground: the pickup's offer and its 35 real seconds
// off, the video that mounts the board, the swap between boards, steering, the jump trick and
// stepping off.
#include "WorldFixture.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/behaviours/RotateObject.h"
#include "game/modes/SkateBoarder.h"
#include "packages/character/Climbing.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

#include <cmath>

namespace game::test {
namespace {

// Rides both boards with real physics: Robot() builds a robot on a slab and lets it settle, then
// each test mounts by calling the enter functions or by watching a video. Results are read from
// the riding flags, the shown objects, the animator's state and the body's movement. Steering goes
// through a global input override, which TearDown clears so that no later test inherits a held
// axis.
class SkateBoarderTest : public WorldTest {
protected:
    void TearDown() override {
        eng::Input::ClearOverrides();
        WorldTest::TearDown();
    }

    /// A robot with controller, climbing, animator of the board states and its follow camera,
    /// on a ground slab, with both boards, their buttons and offer panels.
    SkateBoarder& Robot() {
        eng::GameObject& ground = Obj("Ground");
        // The slab is 1 thick and centred at -0.5, so its top lies at y = 0. The capsule, 2 high
        // with its centre at 1, has its foot at the robot's origin, so the robot starts 0.05 above
        // the ground and drops onto it.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<eng::BoxCollider>().SetSize({400, 1, 400});

        eng::GameObject& robot = Obj("Robot");
        robot.tag = "Player";
        robot.transform().SetPosition({0, 0.05f, 0});
        auto& capsule = robot.AddComponent<eng::CapsuleCollider>();
        capsule.SetHeight(2.0f);
        capsule.SetRadius(0.5f);
        capsule.SetCenter({0, 1, 0});
        auto& body = robot.AddComponent<eng::Rigidbody>();
        body.SetMass(100.0f);
        // Without this the upright capsule could tip over on contact; turns are left to the
        // scripts.
        body.SetConstraints(eng::kFreezeRotation);
        auto& controller = robot.AddComponent<character::ThirdPersonController>();
        // No transitions are added, so a state that State() reports was entered by name from code
        // and not reached through the two flags.
        auto anim = std::make_shared<eng::AnimatorController>();
        anim->AddBool("Skateboard");
        anim->AddBool("Hoverboard");
        for (const char* s : {"Idle", "SkateBoardEnter", "SkateExit", "HoverboardEnter", "HoverboardExit",
                              "SkateBoardJump", "SkateBoardSprint", "HoverBoardSprint"})
            anim->AddState(s);
        auto& animator = robot.AddComponent<eng::Animator>();
        animator.SetController(anim);
        auto& climbing = robot.AddComponent<character::Climbing>();
        auto& boards = robot.AddComponent<SkateBoarder>();
        boards.thirdPersonController = controller;
        boards.freeClimb_Ref = climbing;
        boards.animator = animator;
        boards.thirdPersonCamera_Ref = character::FollowCamera::Create("RobotCamera", &robot.transform());
        for (const char* n : {"Stick", "Powers"}) {
            boards.skateboardControls.push_back(Obj(n));
            // Both lists hold the same two objects, so either board hides and shows the same
            // controls.
            boards.hoverboardControls.push_back(boards.skateboardControls.back());
        }
        boards.SkateExit_Button = Obj("SkateExit", false);
        boards.HoverExit_Button = Obj("HoverExit", false);
        boards.SkateJump_Button = Obj("SkateJump", false);
        boards.SkateBoard = Obj("SkateBoard", false, &robot.transform());
        boards.HoverBoard = Obj("HoverBoard", false, &robot.transform());
        for (auto* b : {&boards.SkateBoard, &boards.HoverBoard}) (*b)->AddComponent<RotateObject>().RotateOffset = {0, 20, 0};
        boards.rewardedVideoPanelForSkateboard = Obj("SkatePanel", false);
        boards.rewardedVideoPanelForHovreboard = Obj("HoverPanel", false);
        boards.checkConnectionPanel = Obj("CheckConnection", false);
        // A force applied for one physics step changes speed by force x step / mass. The step
        // cancels out: 100 x 6 / step x step / 100 = 6 m/s, whatever the step length. At 0.02 s
        // the force is 30000.
        boards.jumpForce = 100.0f * 6.0f / eng::Time::fixedDeltaTime;  // a 6 m/s hop for this robot
        RunFor(0.5);  // settles on the ground
        return boards;
    }
    static std::string State(SkateBoarder& b) { return b.animator->GetCurrentStateInfo().name; }
};

TEST_F(SkateBoarderTest, APickupGoesOffForThirtyFiveRealSecondsAndItsOfferNeedsAVideo) {
    SkateBoarder& b = Robot();
    eng::GameObject& pickup = Obj("Pickup");
    auto& box = pickup.AddComponent<eng::BoxCollider>();
    box.SetTrigger(true);
    b.DisableBoxColliderForDelay(box);
    b.ShowRewardedPanelForSkateboard();
    EXPECT_FALSE(box.enabled());
    EXPECT_TRUE(Shown(b.rewardedVideoPanelForSkateboard));
    b.OnSkateboardRewardedCancelBtnClick();
    EXPECT_FALSE(Shown(b.rewardedVideoPanelForSkateboard));

    // No ad manager (so no video) and offline alike: the connection panel, and the robot stays on foot.
    b.ShowRewardedPanelForHoverboard();
    b.OnShowRewardedVideoForHoverboardBtnClick();
    EXPECT_FALSE(Shown(b.rewardedVideoPanelForHovreboard));
    EXPECT_TRUE(Shown(b.checkConnectionPanel));
    EXPECT_FALSE(b.riding());
    eng::Time::timeScale = 0.0f;
    // 34 s and then 1.1 s bracket the 35 s wait, and the stopped time scale shows that game time
    // plays no part in it.
    RunFor(34.0);
    EXPECT_FALSE(box.enabled());
    RunFor(1.1);
    EXPECT_TRUE(box.enabled()) << "the pickup comes back after 35 s of real time";
    eng::Time::timeScale = 1.0f;
}

TEST_F(SkateBoarderTest, AWatchedVideoMountsTheBoardAndTheOtherBoardSwapsDirectly) {
    SkateBoarder& b = Robot();
    Ads();
    // Ads are set up but the network is off, so an ad manager alone must not be enough to mount.
    eng::Network::SetOverride(false);
    b.OnShowRewardedVideoForSkateboardBtnClick();
    EXPECT_TRUE(Shown(b.checkConnectionPanel)) << "offline there is no video";
    // Closed by hand, so the check after the video shows that the second try did not open it
    // again.
    b.checkConnectionPanel->SetActive(false);
    eng::Network::SetOverride(true);
    b.OnShowRewardedVideoForSkateboardBtnClick();
    Tick();
    ASSERT_TRUE(net->WatchToEnd());
    RunFor(3.2);
    EXPECT_FALSE(Shown(b.checkConnectionPanel));
    ASSERT_TRUE(b.skating());
    EXPECT_TRUE(b.animator->GetBool("Skateboard"));
    EXPECT_EQ(State(b), "SkateBoardEnter");
    EXPECT_FALSE(b.freeClimb_Ref->enabled());
    EXPECT_TRUE(Shown(b.SkateExit_Button));
    for (auto& c : b.skateboardControls) EXPECT_FALSE(Shown(c));

    // Called while the skateboard is still ridden, and with no step-off in between: flags, exit
    // buttons and animator state must all change within this one call.
    b.HoverBoardEnter_Func();
    EXPECT_FALSE(b.skating()) << "the skateboard goes at once";
    EXPECT_TRUE(b.hovering());
    EXPECT_FALSE(Shown(b.SkateExit_Button));
    EXPECT_FALSE(b.animator->GetBool("Skateboard"));
    EXPECT_TRUE(b.animator->GetBool("Hoverboard"));
    EXPECT_EQ(State(b), "HoverboardEnter");
    EXPECT_TRUE(Shown(b.HoverExit_Button));
    // A step-off finishes about half a second after it begins. Waiting past that point would
    // expose a late skateboard ending that also cleared the hoverboard.
    RunFor(0.6);
    EXPECT_TRUE(b.hovering()) << "the skateboard's end leaves the hoverboard alone";

    // The exit has two stages. Climbing, controls and the exit animation change at once, while the
    // board and its exit button go within the next 0.6 s.
    b.HoverBoardExit_Func();
    EXPECT_EQ(State(b), "HoverboardExit");
    EXPECT_TRUE(b.freeClimb_Ref->enabled());
    for (auto& c : b.hoverboardControls) EXPECT_TRUE(Shown(c));
    EXPECT_TRUE(b.hovering()) << "the board stays under the feet for the step-off";
    RunFor(0.6);
    EXPECT_FALSE(b.hovering());
    EXPECT_FALSE(Shown(b.HoverExit_Button));
}

TEST_F(SkateBoarderTest, TheRideGoesForwardAndTurnsAtTwentyDegreesPerSecondAtFullAxis) {
    SkateBoarder& b = Robot();
    b.SkateBoardEnter_Func();
    const eng::Vec3 start = b.transform().position();
    const float yaw0 = b.transform().eulerAngles().y;
    // No axis is set yet, so the distance covered comes from the board alone, and the camera must
    // stay unlocked.
    RunFor(2.0);
    EXPECT_GT(glm::length(b.transform().position() - start), 4.0f) << "the board rides on by itself";
    EXPECT_FALSE(b.thirdPersonCamera_Ref->lockRotation);
    eng::Input::SetAxisOverride("Horizontal", 0.5f);
    RunFor(2.0);
    EXPECT_TRUE(b.thirdPersonCamera_Ref->lockRotation) << "the camera holds while turning";
    // Adding 360 before the remainder keeps the difference positive across the wrap: from 350 to
    // 10 is -340, which becomes 20. The expected turn is 20 x 0.5 x 2 s = 20 degrees.
    float turned = std::fmod(b.transform().eulerAngles().y - yaw0 + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 20.0f, 1.5f) << "half the axis: 10 degrees a second";
    eng::Input::SetAxisOverride("Horizontal", 0.0f);
    RunFor(0.1);
    EXPECT_FALSE(b.thirdPersonCamera_Ref->lockRotation);
    b.SkateBoardExit_Func();
    RunFor(0.6);
    EXPECT_FALSE(b.riding());
    // Measured only after the step-off is over, so the last of the ride does not count as movement
    // on foot.
    const eng::Vec3 stopped = b.transform().position();
    RunFor(1.0);
    EXPECT_LT(glm::length(b.transform().position() - stopped), 0.5f) << "on foot the robot stops";
}

TEST_F(SkateBoarderTest, AJumpOnlyFromTheGroundSpinsTheBoardAndLeavesItAtItsRestRotation) {
    SkateBoarder& b = Robot();
    // With no forward ride the robot stays over the same spot, and the height it gains comes from
    // the jump.
    b.rideForward = false;
    b.SkateBoardEnter_Func();
    RunFor(0.3);
    // JumpBoard() does nothing in the air, so a robot that had not settled would fail the later
    // checks for the wrong reason.
    ASSERT_TRUE(b.thirdPersonController->isGrounded());
    const float y0 = b.transform().position().y;
    b.JumpBoard();
    EXPECT_EQ(State(b), "SkateBoardJump");
    EXPECT_TRUE(b.SkateBoard->GetComponent<RotateObject>()->enabled());
    float top = y0;
    // The highest point is kept, since the robot may already be falling when the loop ends.
    for (int i = 0; i < 30; ++i) {
        Tick();
        top = std::max(top, b.transform().position().y);
    }
    EXPECT_GT(top, y0 + 0.8f) << "the force lifts the robot";
    // The second jump proves something only if the robot is still in the air at this moment.
    ASSERT_FALSE(b.thirdPersonController->isGrounded());
    b.JumpBoard();  // airborne: nothing
    // Long enough for the trick to end: the riding state is back and the spin component is off
    // again.
    RunFor(2.3);
    EXPECT_EQ(State(b), "SkateBoardSprint");
    EXPECT_FALSE(b.SkateBoard->GetComponent<RotateObject>()->enabled());
    const eng::Vec3 rest = b.SkateBoard->transform().localEulerAngles();
    // Angles read back here run from 0 to 360, so -178 appears as 182.
    EXPECT_NEAR(rest.y, 182.0f, 0.1f) << "-178 degrees";
    // The remainder makes 0 and 360 count as the same angle.
    EXPECT_NEAR(std::fmod(rest.x + 360.0f, 360.0f), 0.0f, 0.1f);
}

}  // namespace
}  // namespace game::test
