// The first level of every mode in play, reached from the menu by clicks as a player reaches it
// (card, SELECT, PLAY, START), photographed at 16:9 and 4:3 with its objective window and its
// HUD, then left by the pause screen's HOME. The pause and settings screens are shot on the way
// out of mode 0; mode 2 is the highway race: its panel, the run, its pause and its results.
#include "ScreenTour.h"

#include "content/highway/HighwayScene.h"
#include "content/level/LevelScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/MainManager.h"
#include "packages/highway/HighwayRacer.h"

#include <string>

namespace {

using game::MainManager;
using highway::HighwayRacer;

// Plays several modes in one session: PlayModes opens the menu once, and both play methods end
// back on the menu, where the clicks to the next mode begin. ASSERT leaves just the method it
// stands in, so the callers wrap these methods in ASSERT_NO_FATAL_FAILURE to stop the tour at the
// first broken step.
class ModeScreensShot : public e2e::ScreenTour {
protected:
    void SetUp() override {
        ScreenTour::SetUp();
        content::RegisterHighwayScene();
    }

    // Modes other than 2 share this path; mode 2 branches off to the race, which has panels of its
    // own. The trace adds the mode number to failure messages, since the same lines run for many
    // modes.
    void PlayFirstLevelOf(int mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const std::string m = "mode-" + std::to_string(mode);
        ASSERT_NO_FATAL_FAILURE(ClickToMode(mode));
        if (mode == 2) return RaceOnTheHighway();
        ASSERT_TRUE(RunUntil([] { return Active("LevelPanel/PlayLevelButton"); }, 4.0));
        RunFor(0.4);
        ASSERT_TRUE(Click("LevelPanel/PlayLevelButton"));
        // The instance is tested first because it can still be null while the level loads, and the
        // score check further down dereferences it.
        ASSERT_TRUE(RunUntil([] { return MainManager::instance && Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 30.0))
            << "the level's objective window never showed";
        RunFor(0.8);
        Shoot(m + "-objective", {"PanelCanvas/objectivePanel"});
        ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
        RunFor(2.0);
        EXPECT_EQ(MainManager::instance->pointsScored, 0);
        Shoot(m + "-play", ShownCanvases());

        ASSERT_TRUE(Click("HudCanvas/PauseButton"));
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/pausePanel"); }, 2.0)) << "II did not pause";
        RunFor(0.5);
        // These two extra pictures give mode 0 four shots where a plain level gives two, and the
        // count in the first test relies on that.
        if (mode == 0) {
            Shoot("level-pause", {"PanelCanvas/pausePanel"});
            ASSERT_TRUE(Click("PanelCanvas/pausePanel/Card/Settings"));
            ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/SettingPanel"); }, 2.0));
            RunFor(0.5);
            Shoot("level-settings", {"PanelCanvas/SettingPanel"});
            ASSERT_TRUE(ClickUnder("PanelCanvas/SettingPanel", "Close"));
            // HOME sits on the pause panel, so closing the settings has to bring it back before
            // the next click can reach it.
            ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/pausePanel/Card/Home"); }, 2.0));
        }
        ASSERT_TRUE(Click("PanelCanvas/pausePanel/Card/Home"));
        ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 20.0)) << "HOME did not reach the menu";
        RunFor(0.3);
    }

    void RaceOnTheHighway() {
        ASSERT_TRUE(RunUntil([] { return Active("RoadrushPanel/Choice/PlayButton"); }, 3.0)) << "mode 2 opened no racing panel";
        RunFor(0.6);
        Shoot("mode-2-highway-panel", {"RoadrushPanel"});
        ASSERT_TRUE(Click("RoadrushPanel/Choice/PlayButton"));
        // Waiting for the Running phase, and not just for a racer to exist, keeps W from going
        // down before the run has begun.
        ASSERT_TRUE(RunUntil([] { return HighwayRacer::instance && HighwayRacer::instance->phase() == highway::RunPhase::Running; }, 30.0))
            << "the race never started";
        // HoldKey releases W and runs one more frame, so the speed below is read while coasting
        // and must still be above 20.
        HoldKey("w", 3.0);
        EXPECT_GT(HighwayRacer::instance->kmh(), 20.0f) << "W drives the racer";
        Shoot("mode-2-play", ShownCanvases());
        ASSERT_TRUE(ClickUnder("RaceScreens", "PauseButton"));
        ASSERT_TRUE(RunUntil([] { return Active("RaceScreens/RacePause"); }, 2.0)) << "II did not pause the race";
        RunFor(0.5);
        Shoot("mode-2-pause", {"RaceScreens/RacePause"});
        ASSERT_TRUE(Click("RaceScreens/RacePause/Card/EndRunButton"));
        ASSERT_TRUE(RunUntil([] { return Active("RaceScreens/RaceResults/Card/MenuButton"); }, 6.0)) << "no results after END RUN";
        RunFor(1.0);
        Shoot("mode-2-results", {"RaceScreens/RaceResults"});
        ASSERT_TRUE(Click("RaceScreens/RaceResults/Card/MenuButton"));
        ASSERT_TRUE(RunUntil([] { return Active("MainMenu/PlayButton"); }, 20.0)) << "MENU did not reach the menu";
        RunFor(0.3);
    }

    void PlayModes(std::initializer_list<int> modes) {
        content::skipLevelOpening = true;  // the sky dive has pictures of its own
        ASSERT_NO_FATAL_FAILURE(OpenMenuWithEveryMode());
        for (int mode : modes) ASSERT_NO_FATAL_FAILURE(PlayFirstLevelOf(mode));
    }
};

TEST_P(ModeScreensShot, TheFirstLevelsOfModesZeroToFour) {
    ASSERT_NO_FATAL_FAILURE(PlayModes({0, 1, 2, 3, 4}));
    // Modes 0 and 2 give four pictures each and modes 1, 3 and 4 two each: 4 + 2 + 4 + 2 + 2 = 14.
    // Adding or removing a Shoot changes this sum.
    EXPECT_EQ(shots, 2 + 2 + 4 + 2 + 2 + 2);
}

TEST_P(ModeScreensShot, TheFirstLevelsOfModesFiveToEight) {
    ASSERT_NO_FATAL_FAILURE(PlayModes({5, 6, 7, 8}));
    EXPECT_EQ(shots, 4 * 2);
}

// Both tests run once per entry of kAspects, so the shot counts above are for a single aspect.
INSTANTIATE_TEST_SUITE_P(Aspects, ModeScreensShot, testing::ValuesIn(e2e::kAspects), e2e::AspectName);

}  // namespace
