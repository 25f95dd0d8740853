// The set pieces of the level as a player meets them, photographed at 16:9 and 4:3: the tutorial
// yard of a first launch; the sky dive from the aeroplane (BOOST and JUMP! clicked) to the
// landing; the skateboard and the hoverboard (offer, video, ride); the spaceship's climb to the
// edge of space; the desert through its portal. To keep the tour short the robot is set down a
// few metres from a set piece and walks the rest by its keys.
#include "ScreenTour.h"

#include "content/level/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/SkateBoarder.h"
#include "game/modes/SkyDiveManager.h"
#include "game/modes/SpaceBattle.h"
#include "packages/ads/ScriptedAdNetwork.h"

#include <cmath>

namespace {

using game::MainManager;
using game::SkyDiveManager;
using game::SkyDivePhase;

class SetPieceScreensShot : public e2e::ScreenTour {
protected:
    static eng::Vec3 At() { return RobotAt(); }
    static SkyDivePhase Phase() { return SkyDiveManager::instance ? SkyDiveManager::instance->phase() : SkyDivePhase::Inactive; }

    /// A returning player's first level from the menu, the opening skipped, START clicked.
    void PlayFromTheLanding() {
        content::skipLevelOpening = true;
        ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
        ASSERT_NO_FATAL_FAILURE(ClickIntoNextLevel());
        ASSERT_NO_FATAL_FAILURE(ClickStartAfterLanding(30.0));
        MainManager::instance->pointsToScore.assign(MainManager::instance->pointsToScore.size(), 1 << 30);  // no end to it here
        RunFor(0.5);
    }
    /// Watches the video the game asked for to its end, as the scripted network's viewer.
    bool WatchTheVideo() { return RunUntil([this] { return net->WatchToEnd(); }, 5.0); }
};

TEST_P(SetPieceScreensShot, TheTutorialYardOfAFirstLaunch) {
    eng::SceneManager::LoadScene("splash");
    ASSERT_TRUE(RunUntil([] { return MainManager::instance && MainManager::instance->TutorialLevel &&
                                     MainManager::instance->TutorialLevel->activeInHierarchy(); }, 15.0))
        << "a first launch did not open the tutorial";
    RunFor(2.5);
    Shoot("tutorial-yard", ShownCanvases());
}

TEST_P(SetPieceScreensShot, TheSkyDiveFromThePlaneToTheLanding) {
    eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
    ASSERT_NO_FATAL_FAILURE(OpenMenuAsReturningPlayer());
    ASSERT_NO_FATAL_FAILURE(ClickIntoNextLevel());
    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::InPlane && Active("AirplaneCanvas/BoostButton"); }, 20.0))
        << "no aeroplane";
    RunFor(1.0);
    Shoot("skydive-plane", {"AirplaneCanvas"});
    ASSERT_TRUE(Click("AirplaneCanvas/BoostButton"));
    ASSERT_TRUE(RunUntil([] { return Active("AirplaneCanvas/DiveButton"); }, 40.0)) << "JUMP! never showed";
    RunFor(0.5);
    Shoot("skydive-jump", {"AirplaneCanvas"});
    ASSERT_TRUE(Click("AirplaneCanvas/DiveButton"));
    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::FreeFall; }, 2.0));
    RunFor(1.5);
    Shoot("skydive-fall", {"AirplaneCanvas"});
    // The hoverboard comes up under the robot by itself on the way down.
    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::HoverboardGlide; }, 40.0)) << "the board did not catch the robot";
    RunFor(1.0);
    Shoot("skydive-hoverboard", {"AirplaneCanvas"});
    ASSERT_TRUE(RunUntil([] { return MainManager::instance->objectivePanel->activeInHierarchy(); }, 60.0)) << "never landed";
    RunFor(0.8);
    Shoot("skydive-landing", {"PanelCanvas/objectivePanel"});
}

TEST_P(SetPieceScreensShot, TheSkateboardTheHoverboardAndTheClimbToSpace) {
    net->SetFill(ads::AdFormat::Rewarded, ads::ScriptedAdNetwork::Fill::Fill);  // the boards are paid by a video
    ASSERT_NO_FATAL_FAILURE(PlayFromTheLanding());
    auto* boards = Robot().GetComponent<game::SkateBoarder>();
    ASSERT_TRUE(boards);
    struct Board {
        const char* tag;
        const char* offer;
        const char* exit;
        const char* name;
    };
    for (const Board& b : {Board{"Skateboard", "SetPieceCanvas/SkateboardOffer", "BoardCanvas/SkateExit", "skateboard"},
                           Board{"Hoverboard", "SetPieceCanvas/HoverboardOffer", "BoardCanvas/HoverExit", "hoverboard"}}) {
        SCOPED_TRACE(b.tag);
        eng::GameObject* pickup = eng::GameObject::FindWithTag(b.tag);
        ASSERT_TRUE(pickup) << "no " << b.tag << " in the city";
        const std::string offer = b.offer;
        ASSERT_TRUE(ArriveAt(pickup->transform().position(), [offer] { return Active(offer); })) << "no offer at the " << b.name;
        RunFor(0.6);
        Shoot(std::string(b.name) + "-offer", {offer});
        ASSERT_TRUE(Click(offer + "/Card/Watch"));
        ASSERT_TRUE(WatchTheVideo()) << "no video played for the " << b.name;
        ASSERT_TRUE(RunUntil([boards] { return boards->riding(); }, 5.0)) << "the video gave no " << b.name;
        HoldKey("w", 2.0);
        Shoot(std::string(b.name) + "-ride", ShownCanvases());
        ASSERT_TRUE(Click(b.exit));
        ASSERT_TRUE(RunUntil([boards] { return !boards->riding() && Active("RobotCanvas/Controls/ToSpaceShip"); }, 4.0));
        RunFor(0.5);
    }

    ASSERT_TRUE(Click("RobotCanvas/Controls/ToSpaceShip"));
    ASSERT_TRUE(RunUntil([] { return Active("SpaceShipCanvas/ToSpace"); }, 6.0)) << "SHIP gave no spaceship";
    HoldOnly({"t", "w"});
    RunFor(1.0);
    HoldOnly({});
    Shoot("spaceship", ShownCanvases());
    ASSERT_TRUE(Click("SpaceShipCanvas/ToSpace"));
    ASSERT_TRUE(RunUntil([] { return game::TransformHandler::instance->spaceShip->transform().position().y >= game::SpaceBattle::kEdgeOfSpace; },
                         6.0))
        << "SPACE did not climb to the edge of space";
    RunFor(0.5);
    Shoot("space-edge", ShownCanvases());
}

TEST_P(SetPieceScreensShot, TheDesertThroughItsPortal) {
    ASSERT_NO_FATAL_FAILURE(PlayFromTheLanding());
    eng::GameObject* device = eng::GameObject::FindWithTag("TeleportToDesert");
    ASSERT_TRUE(device);
    ASSERT_TRUE(ArriveAt(device->transform().position(), [] { return Active("SetPieceCanvas/TeleportToDesertBtn"); }))
        << "no teleport button at the portal";
    RunFor(0.4);
    Shoot("desert-portal", ShownCanvases());
    ASSERT_TRUE(Click("SetPieceCanvas/TeleportToDesertBtn"));
    ASSERT_TRUE(RunUntil([] { return Active("DesertIntroCutScene"); }, 8.0)) << "no fly-over on the first visit";
    RunFor(1.5);
    Shoot("desert-intro", ShownCanvases());
    ASSERT_TRUE(RunUntil([] { return Robot().activeInHierarchy() && Active("RobotCanvas"); }, 15.0));
    RunFor(1.0);
    EXPECT_GT(At().x, 2500.0f) << "the robot stands in the desert";
    Shoot("desert", ShownCanvases());
}

INSTANTIATE_TEST_SUITE_P(Aspects, SetPieceScreensShot, testing::ValuesIn(e2e::kAspects), e2e::AspectName);

}  // namespace
