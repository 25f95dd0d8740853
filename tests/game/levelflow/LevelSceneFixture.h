// A small level scene for the level-flow tests: the manager with its HUD texts and panels, the
// form handler with a robot, a car, five buses and their effects, a menu scene to go home to, and
// the scripted ad network behind a live ad manager. Registered as a real scene so Restart, Next
// and Home reload it the way the game does.
#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Settings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformAnimationHandler.h"
#include "game/transform/TransformHandler.h"
#include "packages/ads/AdSystem.h"
#include "packages/ads/ScriptedAdNetwork.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// Builds a level scene from bare objects and wires them into MainManager and TransformHandler,
// which sit together on one root. LevelSceneTest registers that builder as a scene, and LoadLevel
// sets the static mode and level, loads it and lets the startup and the first ad loads finish
// before a test acts. Tests then drive the returned manager and observe it through its objects,
// the preference store, the captured analytics and the scripted network. The selection has to be
// in place before the load, since the manager's start works from it.
inline eng::GameObject& MakeObject(const char* name, eng::Transform* parent = nullptr, bool active = true) {
    eng::GameObject& go = parent ? eng::GameObject::Create(name, *parent) : eng::GameObject::Create(name);
    go.SetActive(active);
    return go;
}

inline eng::Text& MakeText(const char* name, eng::Transform& parent) {
    return MakeObject(name, &parent).AddComponent<eng::Text>();
}

/// Builds the test level into the scene being loaded.
inline void BuildTestLevel() {
    eng::GameObject& hud = MakeObject("Hud");
    eng::GameObject& root = MakeObject("Level");
    auto& mm = root.AddComponent<MainManager>();
    auto& th = root.AddComponent<TransformHandler>();

    // The level opens in robot form: the robot and its canvas are active, while the car, the buses
    // and the car canvas start hidden.
    mm.Robot = MakeObject("Robot");
    mm.CarTwo = MakeObject("Car", nullptr, false);
    for (int i = 0; i < 5; ++i) mm.Bus.push_back(MakeObject(("Bus" + std::to_string(i)).c_str(), nullptr, false));
    mm.robotCanvas = MakeObject("RobotCanvas", &hud.transform());
    // No field holds these two objects; they are reachable just by their place under the robot
    // canvas, with the hidden Stick inside Controls.
    MakeObject("Stick", &MakeObject("Controls", &mm.robotCanvas->transform()).transform(), false);
    mm.carCanvas = MakeObject("CarCanvas", &hud.transform(), false);
    eng::GameObject& scoreLine = MakeObject("ScoreLine", &hud.transform());
    mm.scoreText = MakeText("Score", scoreLine.transform());
    mm.levelNumberText = MakeText("LevelNumber", hud.transform());
    mm.coinsText = MakeText("Coins", hud.transform());
    mm.diamondsText = MakeText("Diamonds", hud.transform());
    mm.rewardText = MakeText("Reward", hud.transform());
    mm.diamondsRewardTxt = MakeText("DiamondReward", hud.transform());
    mm.objectivePanel = MakeObject("ObjectivePanel", &hud.transform());
    // The black screen starts visible, so a test that finds it hidden knows the level start took
    // it away.
    mm.BlackScreen = MakeObject("BlackScreen", &hud.transform());
    mm.CompletedPanel = MakeObject("CompletedPanel", &hud.transform(), false);
    mm.nextButton = MakeObject("Next", &mm.CompletedPanel->transform());
    mm.failedPanel = MakeObject("FailedPanel", &hud.transform(), false);
    mm.pausePanel = MakeObject("PausePanel", &hud.transform(), false);
    mm.loading = MakeObject("Loading", &hud.transform(), false);
    mm.rateUsPanel = MakeObject("RateUs", &hud.transform(), false);
    mm.victoryCelebration = MakeObject("Victory", nullptr, false);
    mm.TutorialLevel = MakeObject("TutorialArea", nullptr, false);
    mm.TutorialLevelPlayerPos = MakeObject("TutorialSpawn");
    mm.TutorialLevelPlayerPos->transform().SetPosition({40, 0, -12});
    // The tutorial buttons start shown and the hints hidden, so a change to either can be told
    // from the initial state.
    for (int i = 0; i < 3; ++i) {
        mm.PlayerCanvasBtns.push_back(MakeObject(("TutorialButton" + std::to_string(i)).c_str(), &hud.transform()));
        mm.TutorialObjects.push_back(MakeObject(("TutorialHint" + std::to_string(i)).c_str(), &hud.transform(), false));
    }
    // Makes two hidden buttons per character, named like Power2_0 and Power2_1 for character 2. As
    // they start hidden, a visible one was switched on by the level code.
    auto powerSet = [&](std::vector<eng::Ref<eng::GameObject>>& set, int character) {
        for (int b = 0; b < 2; ++b)
            set.push_back(MakeObject(("Power" + std::to_string(character) + "_" + std::to_string(b)).c_str(),
                                     &hud.transform(), false));
    };
    powerSet(mm.powerBtns_Player1, 0);
    powerSet(mm.powerBtns_Player2, 1);
    powerSet(mm.powerBtns_Player3, 2);
    powerSet(mm.powerBtns_Player4, 3);
    powerSet(mm.powerBtns_Player5, 4);
    eng::GameObject& bars = MakeObject("Bars", &hud.transform());
    // The last three numbers are minimum, maximum and starting value: the robot's bar starts empty
    // out of 5000 and the car's starts full at 100.
    mm.HealthSlider = eng::CreateSlider("RobotHealth", bars.transform(), {400, 30}, 0, 5000, 0);
    mm.PlayerHealthObj = eng::CreateSlider("CarHealth", bars.transform(), {400, 30}, 0, 100, 100);
    // Targets are indexed by the zero-based level, so level 0 needs 1000 points, level 3 needs
    // 4000 and level 11, the last one, 12000.
    for (int level = 0; level < 12; ++level) mm.pointsToScore.push_back(1000 * (level + 1));

    // Both components hold the same two canvases, so a form change made by the handler shows on
    // the objects the manager refers to.
    th.robotCanvas = mm.robotCanvas;
    th.carCanvas = mm.carCanvas;
    th.CameraObj = MakeObject("VehicleCameraRig");
    th.brakeSound = MakeObject("BrakeSound", nullptr, false);
    th.FlyingCarTransformBtn = MakeObject("FlyingCarButton", &hud.transform(), false);
    th.flyingBusTransformBtn = MakeObject("FlyingBusButton", &hud.transform(), false);
    // An effect starts inactive, so finding one active tells a test which change of form was
    // started.
    auto effect = [](const char* name) -> eng::Ref<eng::GameObject> {
        eng::GameObject& fx = MakeObject(name, nullptr, false);
        fx.AddComponent<TransformAnimationHandler>();
        return fx;
    };
    th.robotToCar = effect("robotToCar");
    th.carToRobot = effect("carToRobot");
    th.robotToBus = effect("robotToBus");
    th.busToRobot = effect("busToRobot");
}

class LevelSceneTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Settings::Reset();
        // Values saved earlier are dropped here, which is why a level opened afterwards finds no
        // coin balance and falls back to 500.
        eng::PlayerPrefs::Close();
        eng::Analytics::ClearCaptured();
        eng::Time::timeScale = 1.0f;
        net = std::make_shared<ads::ScriptedAdNetwork>();
        // One network fills both places, so calls made through either of them land in the same
        // record and a test has a single object to script and inspect.
        ads::AdSystem::Get().SetNetworks(net, net);
        eng::SceneManager::RegisterScene("MAINMENU", 1, [](eng::SceneBuild& b) { b.Step([] { MakeObject("Menu"); }); });
        eng::SceneManager::RegisterScene("TestLevel", 2, [](eng::SceneBuild& b) { b.Step(BuildTestLevel); });
    }
    void TearDown() override {
        // The fixture lets go of its share first, so it does not keep the network alive through
        // the base teardown.
        net.reset();
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
        eng::Settings::Reset();
        // The time scale is static and would carry a paused game over into the next test.
        eng::Time::timeScale = 1.0f;
    }

    /// A returning player (the tutorial is done) in `mode`, level `level`, with an ad manager ready.
    MainManager& LoadLevel(int mode, int level, bool tutorialDone = true) {
        // Passing false leaves the key as it is and does not clear it, so an earlier load in the
        // same test that set it to 1 still counts as a finished tutorial.
        if (tutorialDone) eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        MainMenuManager::modeIndex = mode;
        MainMenuManager::LevelNum = level;
        // Repeated calls within a test use the ad manager that is still alive and do not add a
        // second one.
        if (!AdsManager::instance) {
            auto& ads = eng::GameObject::Create("AdsManager").AddComponent<AdsManager>();
            (void)ads;
        }
        eng::SceneManager::LoadScene("TestLevel");
        Tick(2);
        RunFor(2.1);  // the ad manager's first loads are answered
        // The startup requests are forgotten here, so the recorded calls a test sees come from its
        // own actions.
        net->ClearCalls();
        // The reference belongs to the scene just loaded; another load replaces that scene, so
        // take the new return value and drop the old one.
        return *MainManager::instance;
    }

    /// Texts of the analytics events with this status since the last clear.
    static std::vector<std::string> Events(eng::ProgressionStatus status) {
        std::vector<std::string> out;
        for (const auto& e : eng::Analytics::Captured())
            if (e.status == status) out.push_back(e.text);
        return out;
    }
    // An unset or destroyed reference counts as not shown, and so does an active object under a
    // hidden parent. A false result therefore does not prove that the object exists.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
    static int Count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }

    // Shared with the ad system from SetUp until TearDown, after which this pointer is null.
    std::shared_ptr<ads::ScriptedAdNetwork> net;
};

}  // namespace game::test
