// The level's set pieces played by real input from the landing plaza: a mission taken at its
// giver and completed by the fight; the desert from the city's teleporter through the mummies,
// the treasure, the lab and its boss and back home; a skateboard paid by a video, ridden,
// turned, jumped and left. The minimap, the desert and the ride are photographed.
#include "RealInputSession.h"

#include "content/level/LevelScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/DesertGameManager.h"
#include "game/modes/SkateBoarder.h"
#include "game/modes/TeleportPortalHandler.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/DemoAdNetwork.h"

#include <cmath>

namespace {

using eng::PlayerPrefs;
using game::DamageManager;
using game::MainManager;
using game::TransformHandler;

// The two ends of the trip are told apart by x alone: arriving needs x above 3000 - 300 = 2700,
// and coming home needs x below 1000, so no position can satisfy both.
constexpr float kDesertX = 3000.0f;  // the desert lies far east of the city

// Every test starts with Play(), which leaves the robot on foot in a running level. After that the
// tests reach the level through MainManager::instance, so none of the helpers below work before
// it.
class SetPieces : public e2e::RealSessionTest {
protected:
    void TearDown() override {
        // The flag is a global that Play() sets, so it would outlive this test and skip the
        // opening for whatever runs next in the same process.
        content::skipLevelOpening = false;
        demo.reset();
        RealSessionTest::TearDown();
    }
    /// A returning player's third level, from the landing plaza, START clicked.
    void Play(bool withAds = false) {
        sprintToTargets = true;  // a player in a hurry runs to the fight
        PlayerPrefs::SetInt("TutorialLevel", 1);
        PlayerPrefs::SetInt("LevelsCompleted", 2);
        game::MainMenuManager::LevelNum = 2;  // a target well above the first mission's
        // Has to be set before LoadScene below, as do the prefs and the level number, so that the
        // level finds them when it is built.
        content::skipLevelOpening = true;
        if (withAds) {
            eng::Settings::Override("ads.demo.videoSeconds", "2");
            demo = std::make_shared<ads::DemoAdNetwork>();
            // One network fills both slots, so whichever of them the game asks, the video shows up
            // on `demo`, where the test can follow it.
            ads::AdSystem::Get().SetNetworks(demo, demo);
            eng::GameObject::Create("AdsManager").AddComponent<game::AdsManager>();
        }
        SetDrawing(false);
        eng::SceneManager::LoadScene("GamePlayBackUp");
        // A failed ASSERT returns only from Play(), not from the test that called it; callers
        // therefore wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 20.0));
        RunFor(withAds ? 2.5 : 0.3);
        ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
        // The CAR button stands for the robot's controls being up, which is the state each test
        // takes over from.
        ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 3.0));
    }
    static eng::GameObject& Robot() { return *MainManager::instance->Robot; }
    static eng::Vec3 At() { return Robot().transform().position(); }
    /// Runs by WASD with Shift held until `done` or `seconds`; keys are let go after.
    bool WalkTo(const eng::Vec3& target, const std::function<bool()>& done, double seconds) { return RunTo(target, done, seconds); }
    static eng::GameObject* Tagged(const char* tag) { return eng::GameObject::FindWithTag(tag); }

    // Null unless Play(true) ran; only the skateboard test may look through it.
    std::shared_ptr<ads::DemoAdNetwork> demo;
};

TEST_F(SetPieces, AMissionIsTakenAtItsGiverAndCompletedByTheFight) {
    ASSERT_NO_FATAL_FAILURE(Play());
    MainManager& mm = *MainManager::instance;
    EXPECT_TRUE(Screenshot("minimap-city"));
    // The nearest giver is the robot's: walk into its beacon.
    eng::GameObject* giver = nullptr;
    // A linear search for the smallest distance: `!giver` takes the first child unconditionally,
    // and a later one replaces it only when strictly nearer, so a tie keeps the earlier giver.
    for (eng::Transform* g : mm.missionsObj->transform().children())
        if (!giver || glm::length(g->position() - At()) < glm::length(giver->transform().position() - At()))
            giver = &g->gameObject();
    ASSERT_TRUE(giver);
    ASSERT_TRUE(WalkTo(giver->transform().position(), [&] { return Active("SetPieceCanvas/MissionAssignPanel"); }, 20.0))
        << "no offer at the giver";
    EXPECT_EQ(mm.state, game::playerstate::robot);
    EXPECT_EQ(mm.pointsToScoreMissionMode, 500);
    ASSERT_TRUE(Click("SetPieceCanvas/MissionAssignPanel/Accept"));
    EXPECT_TRUE(mm.isMissionAssigned);
    RunFor(0.5);
    EXPECT_FALSE(mm.missionsObj->activeInHierarchy()) << "the givers go while the mission runs";
    // Built from the current points rather than a fixed "0/500", so points already scored by now
    // do not upset the check.
    EXPECT_EQ(mm.scoreText->text, std::to_string(mm.pointsScored) + "/500");
    // The balance before the fight. The reward is checked below as at least 1000 more, not
    // exactly, which leaves room for other coins earned on the way: from 200, anything from 1200
    // up passes.
    const int coins = PlayerPrefs::GetInt("CashEarned", 0);
    // Twenty rounds bound the loop, and a lost level ends it early. When a fight returns false,
    // the Tick still moves the game on, so the rounds are not used up within a single frame.
    for (int round = 0; round < 20 && !mm.isMissionCompleted && !mm.isFailed; ++round)
        if (!FightNearestByHand(25.0)) Tick();
    ASSERT_TRUE(RunUntil([] { return Active("SetPieceCanvas/MissionCompletePanel"); }, 5.0))
        << "points " << mm.pointsScored << (mm.isFailed ? ", the level was lost" : "");
    // The panel stops game time; the click on NextMission has to work while it stands still, and
    // the scale of 1 is checked again after it.
    EXPECT_EQ(eng::Time::timeScale, 0.0f);
    EXPECT_GE(PlayerPrefs::GetInt("CashEarned", 0), coins + 1000);
    ASSERT_TRUE(Click("SetPieceCanvas/MissionCompletePanel/Card/NextMission"));
    EXPECT_FALSE(mm.isMissionAssigned);
    EXPECT_EQ(mm.scoreText->text, "GetMission");
    EXPECT_TRUE(mm.missionsObj->activeInHierarchy()) << "the givers are back for the next mission";
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
}

TEST_F(SetPieces, TheDesertIsPlayedFromThePortalToTheTreasureAndBackToTheCity) {
    ASSERT_NO_FATAL_FAILURE(Play());
    MainManager& mm = *MainManager::instance;
    // Bound once in the city and used until the robot is home again, so the test relies on this
    // manager living through both teleports.
    game::DesertGameManager& desert = *game::DesertGameManager::instance;
    eng::GameObject* device = Tagged("TeleportToDesert");
    ASSERT_TRUE(device);
    // Copied now, because the end of the test measures the return against this spot.
    const eng::Vec3 cityDevice = device->transform().position();
    ASSERT_TRUE(WalkTo(cityDevice, [] { return Active("SetPieceCanvas/TeleportToDesertBtn"); }, 20.0))
        << "no teleport button at the device";
    ASSERT_TRUE(Click("SetPieceCanvas/TeleportToDesertBtn"));
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeTeleport", 0), 1) << "the first trip is free";
    // Two seconds, the teleport, then the first visit's fly-over; the robot stands in the desert.
    ASSERT_TRUE(RunUntil([] { return Active("DesertIntroCutScene"); }, 8.0)) << "no intro on the first visit";
    // The robot must be active again before its position means anything; the fly-over comes first.
    ASSERT_TRUE(RunUntil([] { return Robot().activeInHierarchy(); }, 10.0));
    EXPECT_GT(At().x, kDesertX - 300.0f);
    EXPECT_FALSE(Active("RobotCanvas/Controls/ToCar")) << "no transforming in the desert";
    EXPECT_TRUE(Screenshot("desert-arrival"));

    // The treasure first, off to the side.
    eng::GameObject* chest = Tagged("TreasureBox");
    ASSERT_TRUE(chest);
    // The fallback of 500 stands in for a balance not yet written, in both reads: with no key
    // before, the chest must leave 5500. The sum can be exact because no fight is sought before
    // the chest.
    const int before = PlayerPrefs::GetInt("CashEarned", 500);
    eng::Ref<eng::GameObject> box(chest);
    // activeSelf looks at the chest's own switch, so a hidden parent would not pass for a
    // collected treasure.
    ASSERT_TRUE(WalkTo(chest->transform().position(), [box] { return !box->activeSelf(); }, 40.0)) << "the chest was never reached";
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 500), before + 5000);

    // Seven mission mummies, then the lab.
    auto mummy = [](const DamageManager& d) { return d.isMummyMission; };
    // The predicate keeps the fight to mummies that count for the mission. The check after the
    // loop is >= 7, since the counter may pass seven within one round.
    for (int round = 0; round < 30 && desert.mummyCounter < 7 && !mm.isFailed; ++round)
        if (!FightNearestByHand(30.0, mummy)) Tick();
    ASSERT_GE(desert.mummyCounter, 7) << (mm.isFailed ? "the robot fell" : "the mummies outlasted the fight");
    ASSERT_TRUE(RunUntil([&] { return desert.labEntranceCamera->activeInHierarchy(); }, 4.0)) << "no lab reveal";
    RunFor(1.0);
    EXPECT_TRUE(Screenshot("desert-lab-reveal"));
    // The reveal has to hand the screen back to the robot's canvas before the walk to the door can
    // start.
    ASSERT_TRUE(RunUntil([&] { return Active("RobotCanvas"); }, 7.0));
    const eng::Vec3 door = desert.labEntranceParticle->transform().position();
    // The walk ends when the boss appears, not at a distance from the door. The pointer is tested
    // first because the condition is polled all the way there.
    ASSERT_TRUE(WalkTo(door, [&] { return desert.labBoss && desert.labBoss->activeInHierarchy(); }, 60.0))
        << "the lab door never opened";
    // The door's sounds come from its clip's events as it rises: the bolts, then the motor.
    ASSERT_TRUE(desert.labDoorAnimator);
    eng::Transform& doorPanel = desert.labDoorAnimator->transform();
    auto* motor = doorPanel.Find("DoorMotor")->gameObject().GetComponent<eng::AudioSource>();
    auto* clank = doorPanel.Find("DoorClank")->gameObject().GetComponent<eng::AudioSource>();
    // The motor is caught while it sounds; the bolts come earlier and may already be silent, so
    // they are judged by the clip left on their source.
    EXPECT_TRUE(RunUntil([&] { return motor->isPlaying(); }, 1.0)) << "the door rose in silence";
    EXPECT_NE(clank->clip, nullptr) << "its bolts never clanked";
    auto boss = [](const DamageManager& d) { return d.labBoss; };
    // Here the boss reference itself turning empty is the sign of victory, unlike the mummies,
    // which are counted.
    for (int round = 0; round < 12 && desert.labBoss && !mm.isFailed; ++round)
        if (!FightNearestByHand(30.0, boss)) Tick();
    ASSERT_FALSE(desert.labBoss) << "the boss still stands";
    ASSERT_TRUE(RunUntil([&] { return desert.exitTeleportDevice->activeInHierarchy(); }, 4.0));
    ASSERT_TRUE(RunUntil([&] { return Active("RobotCanvas"); }, 7.0));

    // Home, offline: the way back is free.
    eng::Network::SetOverride(false);
    // The walk goes straight: out through the lab's door first, wherever the fight ended inside.
    for (const eng::Vec3& step : {door + eng::Vec3{0, 0, 3}, door - eng::Vec3{0, 0, 6}})
        WalkTo(step, [&step] { return std::hypot(At().x - step.x, At().z - step.z) < 1.5f; }, 8.0);
    // The two waypoint walks above ignore their results, since they only line the robot up with
    // the doorway; this is the walk that must succeed.
    ASSERT_TRUE(WalkTo(desert.exitTeleportDevice->transform().position(), [] { return Active("SetPieceCanvas/TeleportToCityBtn"); },
                       60.0));
    ASSERT_TRUE(Click("SetPieceCanvas/TeleportToCityBtn"));
    ASSERT_TRUE(RunUntil([] { return Robot().activeInHierarchy() && At().x < 1000.0f; }, 10.0)) << "never back in the city";
    EXPECT_LT(glm::length(At() - cityDevice), 20.0f);
    EXPECT_TRUE(Active("RobotCanvas/Controls/ToCar")) << "transforming is back in the city";
}

TEST_F(SetPieces, TheSkateboardIsPaidByAVideoRiddenTurnedJumpedAndLeft) {
    ASSERT_NO_FATAL_FAILURE(Play(true));
    auto* boards = Robot().GetComponent<game::SkateBoarder>();
    ASSERT_TRUE(boards);
    eng::GameObject* pickup = Tagged("Skateboard");
    ASSERT_TRUE(pickup);
    ASSERT_TRUE(WalkTo(pickup->transform().position(), [] { return Active("SetPieceCanvas/SkateboardOffer"); }, 20.0))
        << "no offer at the skateboard";
    RunFor(0.3);
    ASSERT_TRUE(Click("SetPieceCanvas/SkateboardOffer/Card/Watch"));
    // screen() is empty until a video is up, so it is tested first. Both the full progress and the
    // visible close button are needed: the next step clicks that button.
    ASSERT_TRUE(RunUntil([this] { return demo->screen() && demo->screen()->progress >= 1.0f && demo->screen()->closeVisible; },
                         15.0))
        << "no video played to its end";
    ASSERT_TRUE(Click("DemoAds/FullScreen/CloseButton"));
    ASSERT_TRUE(RunUntil([boards] { return boards->skating(); }, 5.0)) << "the watched video gave no board";
    EXPECT_FALSE(Active("RobotCanvas/Controls"));
    RunFor(1.0);
    const eng::Vec3 start = At();
    const float yaw = Robot().transform().eulerAngles().y;
    HoldKey("d", 2.0);
    EXPECT_GT(glm::length(At() - start), 5.0f) << "the board rides on";
    // Adding 360 before the remainder keeps the turn positive across north: from 350 to 30 degrees
    // gives 30 - 350 + 360 = 40, and from 10 to 50 gives 400, which also reduces to 40.
    const float turned = std::fmod(Robot().transform().eulerAngles().y - yaw + 360.0f, 360.0f);
    // Two seconds of D at twenty degrees a second make 40; the 4 degrees of slack allow for frame
    // timing.
    EXPECT_NEAR(turned, 40.0f, 4.0f) << "D turns the board at twenty degrees a second";
    EXPECT_TRUE(Screenshot("skateboard-ride"));
    const float ground = At().y;
    ASSERT_TRUE(Click("BoardCanvas/BoardJump"));
    float top = ground;
    // The height is sampled after each frame and the highest kept, because a single look after the
    // jump could miss its peak.
    for (int f = 0; f < 60; ++f) {
        Tick();
        top = std::max(top, At().y);
    }
    EXPECT_GT(top, ground + 1.0f) << "the trick leaves the ground";
    // Time to come down, so that the exit is clicked from a ride on the ground and not in
    // mid-jump.
    RunFor(2.0);
    ASSERT_TRUE(Click("BoardCanvas/SkateExit"));
    ASSERT_TRUE(RunUntil([boards] { return !boards->riding(); }, 2.0));
    EXPECT_TRUE(Active("RobotCanvas/Controls")) << "the robot's controls come back";
    // A fresh starting point, so the distance walked does not include any of the ride.
    const eng::Vec3 off = At();
    HoldKey("w", 1.0);
    EXPECT_GT(glm::length(At() - off), 1.5f) << "on foot again, W walks";
}

}  // namespace
