// The air forms played by real input (SDL events through the app's own pump): the jet mode won
// from the spaceship by shooting its jets down, the helicopter mode won from the helicopter, the
// robot to helicopter and back and the robot to flying car and back to the car by their keys,
// the climb to space and the fall back to the city. Each form is photographed in flight.
#include "RealInputSession.h"

#include "content/level/LevelScene.h"
#include "content/menu/MenuTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/LevelController.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SpaceBattle.h"
#include "game/transform/FallCamHandler.h"
#include "game/transform/FlyingCarWingsRotationCustom.h"
#include "game/transform/TransformHandler.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using game::MainManager;
using game::playerstate;
using game::TransformHandler;

class AirForms : public e2e::RealSessionTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        RealSessionTest::TearDown();
    }
    /// The level of `mode` for `character`, without its opening, START clicked.
    void Play(int mode, int character) {
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        game::MainMenuManager::modeIndex = mode;
        game::MainMenuManager::LevelNum = 0;
        game::PlayerSelection::selectedPlayerIndex = character;
        content::skipLevelOpening = true;
        SetDrawing(false);
        eng::SceneManager::LoadScene("GamePlayBackUp");
        ASSERT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 20.0));
        ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/objectivePanel/Card/StartButton"); }, 10.0));
        RunFor(0.3);
        ASSERT_TRUE(Click("PanelCanvas/objectivePanel/Card/StartButton"));
    }
    static TransformHandler& Forms() { return *TransformHandler::instance; }
    static eng::GameObject& Body() { return *Forms().BodyOf(Forms().currentState); }
    static eng::Vec3 At() { return Body().transform().position(); }
    /// The form is up, its body shown, and `control` (its canvas's) reachable.
    bool WaitForForm(playerstate form, const std::string& control, double seconds = 6.0) {
        return RunUntil(
            [form, control] {
                const eng::GameObject* b = Forms().BodyOf(form);
                return Forms().currentState == form && b && b->activeInHierarchy() && Active(control);
            },
            seconds);
    }

    /// One frame of flying toward `goal` as a player does: the mouse turns the nose on it, T and
    /// Space match its height plus `above`, W closes to `standOff` and S backs off inside half
    /// of it; `fire` holds Ctrl.
    void FlyToward(eng::Vec3 goal, float above, float standOff, bool fire) {
        const eng::Vec3 at = At();
        const eng::Vec3 ahead = Flat(Body().transform().forward());
        const eng::Vec3 to = Flat(goal - at);
        const float turn = glm::degrees(std::atan2(ahead.x * to.z - ahead.z * to.x, glm::dot(ahead, to)));
        // atan2 of (ahead x to).y: positive when the goal is to the left, where a turn is negative.
        const float dx = std::clamp(-turn * 1.2f, -40.0f, 40.0f);
        if (std::fabs(turn) > 2.0f) MouseMoveBy({dx, 0});
        std::set<std::string> keys;
        const float climb = goal.y + above - at.y;
        if (climb > 3.0f) keys.insert("t");
        if (climb < -3.0f) keys.insert("space");
        const float d = FlatDistance(goal, at);
        if (std::fabs(turn) < 30.0f && d > standOff) keys.insert("w");
        if (d < standOff * 0.5f) keys.insert("s");
        if (fire) keys.insert("left ctrl");
        HoldOnly(keys);
        RunFor(1.0 / 60.0);
    }
};

TEST_F(AirForms, TheJetModeStartsInTheSpaceshipAndIsWonByShootingItsJetsDown) {
    Play(1, 0);
    ASSERT_TRUE(WaitForForm(playerstate::spaceShip, "SpaceShipCanvas/Controls/Fire1Button"))
        << "form " << static_cast<int>(Forms().currentState) << ", ship shown " << Forms().spaceShip->activeInHierarchy()
        << ", canvas " << Forms().spaceShipCanvas->activeInHierarchy() << ", why " << WhyNotClickable("SpaceShipCanvas/Controls/Fire1Button");
    EXPECT_FALSE(Active("SpaceShipCanvas/ToRobot")) << "the jet mode offers no way back to the robot";
    EXPECT_TRUE(Active("HudCanvas/JetModeObjective"));
    MainManager& mm = *MainManager::instance;
    ASSERT_EQ(mm.airPlanes.size(), static_cast<size_t>(content::MenuTuning::LevelButtons)) << "a jet wave for every level the menu offers";
    auto* waves = mm.airPlanes[0]->GetComponent<game::LevelController>();
    ASSERT_TRUE(waves);
    const int jets = static_cast<int>(waves->enemyWaves.size());
    ASSERT_GE(jets, 3);
    const eng::Vec3 start = At();

    bool shot = false;
    for (int frame = 0; frame < 60 * 90 && !mm.isWon; ++frame) {
        eng::GameObject* nearest = nullptr;
        for (auto& j : waves->enemyWaves)
            if (j && j->activeInHierarchy() && (!nearest || glm::length(j->transform().position() - At()) <
                                                              glm::length(nearest->transform().position() - At())))
                nearest = j.get();
        if (!nearest) break;
        FlyToward(nearest->transform().position(), 0.0f, 60.0f, true);
        if (!shot && mm.jetsDestroyed == 1) {
            shot = true;
            Screenshot("air-spaceship-jet-battle");
        }
    }
    HoldOnly({});
    EXPECT_TRUE(mm.isWon) << mm.jetsDestroyed << " of " << jets << " jets down";
    EXPECT_EQ(mm.jetsDestroyed, jets);
    EXPECT_GT(At().y, start.y + 30.0f) << "the ship climbed to the jets";
    EXPECT_TRUE(RunUntil([] { return Active("PanelCanvas/CompletedPanel"); }, 8.0)) << "no completion screen";
}

TEST_F(AirForms, TheHelicopterModeIsPlayedAndWonFromTheHelicopter) {
    Play(8, 1);
    ASSERT_TRUE(WaitForForm(playerstate::heli, "HeliCanvas/Controls/Fire1Button"));
    EXPECT_FALSE(Active("HeliCanvas/ToRobot")) << "the helicopter mode offers no way back to the robot";
    MainManager& mm = *MainManager::instance;
    bool photographed = false;
    for (int frame = 0; frame < 60 * 120 && !mm.isWon; ++frame) {
        eng::GameObject* target = nullptr;
        float best = 1e9f;
        for (auto* e : eng::FindObjectsOfType<game::DamageManager>())
            if (e->isEnemy && !e->isDead && e->HP > 0) {
                const float d = FlatDistance(e->transform().position(), At());
                if (d < best) best = d, target = &e->gameObject();
            }
        if (!target) break;
        // High over the roofs on the way, down over the plaza to fight.
        const float above = best > 90.0f ? 70.0f : 16.0f;
        FlyToward(target->transform().position(), above, 24.0f, best < 60.0f);
        if (!photographed && best < 40.0f) {
            photographed = true;
            Screenshot("air-helicopter-fight");
        }
    }
    HoldOnly({});
    EXPECT_TRUE(mm.isWon) << mm.pointsScored << " of " << mm.CurrentTarget() << " points";
    EXPECT_EQ(Forms().currentState, playerstate::heli) << "won without leaving the helicopter";
}

TEST_F(AirForms, ByTheirKeysTheRobotFliesTheHelicopterTheFlyingCarAndBusAndClimbsToSpace) {
    Play(0, 4);
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToHeli"); }, 3.0));

    // Robot -> helicopter (20 above it) -> up and ahead by T and W -> robot where it flew.
    const eng::Vec3 ground = Forms().Robot->transform().position();
    PressKey("h");
    ASSERT_TRUE(WaitForForm(playerstate::heli, "HeliCanvas/ToRobot"));
    EXPECT_NEAR(At().y, ground.y + 20.0f, 1.5f);
    EXPECT_FALSE(Active("CarCanvas/Gas"));
    HoldOnly({"t", "w"});
    RunFor(2.0);
    HoldOnly({});
    EXPECT_GT(At().y, ground.y + 35.0f) << "T climbs";
    EXPECT_GT(FlatDistance(At(), ground), 15.0f) << "W flies ahead";
    Screenshot("air-helicopter");
    // A thumb on UP climbs as T does; on a gamepad the right trigger climbs and the left stick flies.
    float before = At().y;
    ASSERT_TRUE(HoldFingerOn("HeliCanvas/Controls/FlyUpButton", 1.0));
    EXPECT_GT(At().y, before + 5.0f) << "UP held by a finger climbs";
    std::string noPad;
    if (AttachGamepad(&noPad)) {
        before = At().y;
        GamepadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
        RunFor(1.0);
        GamepadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1.0f);
        EXPECT_GT(At().y, before + 5.0f) << "the right trigger climbs";
        const eng::Vec3 from = At();
        GamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f);
        RunFor(1.0);
        GamepadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f);
        EXPECT_GT(FlatDistance(At(), from), 8.0f) << "the left stick flies ahead";
    } else {
        std::printf("flying by gamepad not tried: %s\n", noPad.c_str());
    }
    const eng::Vec3 flown = At();
    PressKey("r");
    ASSERT_TRUE(RunUntil([] { return Forms().currentState == playerstate::robot && Forms().Robot->activeInHierarchy(); }, 6.0));
    EXPECT_LT(FlatDistance(Forms().Robot->transform().position(), flown), 3.0f) << "the robot comes out where the helicopter flew";
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar") && Forms().Robot->transform().position().y < 5.0f; }, 8.0))
        << "the robot fell back to the street";

    // Robot -> car -> flying car (character 4's button) -> car where it flew.
    PressKey("c");
    ASSERT_TRUE(WaitForForm(playerstate::car, "CarCanvas/ToFlyingCar"));
    RunFor(0.5);
    PressKey("f");
    ASSERT_TRUE(WaitForForm(playerstate::flyingcar, "FlyingCarCanvas/ToCar", 2.0));
    HoldOnly({"w", "t"});
    RunFor(1.5);
    HoldOnly({"w"});
    MouseMoveBy({25, 0});
    RunFor(0.5);
    HoldOnly({});
    Screenshot("air-flying-car");
    EXPECT_GT(At().y, 20.0f);
    HoldOnly({"space"});
    RunFor(1.0);
    HoldOnly({});
    const eng::Vec3 car = At();
    PressKey("r");
    ASSERT_TRUE(WaitForForm(playerstate::car, "CarCanvas/Gas", 2.0));
    EXPECT_LT(glm::length(Forms().Car->transform().position() - car), 3.0f) << "the car lands where the flying car was";

    // The bus flies too.
    PressKey("r");
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToBus"); }, 6.0));
    PressKey("b");
    ASSERT_TRUE(WaitForForm(playerstate::bus, "CarCanvas/ToFlyingBus"));
    RunFor(0.5);
    PressKey("f");
    ASSERT_TRUE(WaitForForm(playerstate::flyingBus, "FlyingBusCanvas/ToBus", 2.0));
    HoldOnly({"w", "t"});
    RunFor(1.5);
    HoldOnly({});
    Screenshot("air-flying-bus");
    PressKey("r");
    ASSERT_TRUE(WaitForForm(playerstate::bus, "CarCanvas/Gas", 2.0));
    PressKey("r");
    // The robot's buttons are back at once; the robot itself when the effect ends.
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToSpaceShip") && Forms().Robot->activeInHierarchy(); }, 6.0));

    // Robot -> spaceship -> the climb to the edge of space -> robot at 30, falling home.
    PressKey("p");
    ASSERT_TRUE(WaitForForm(playerstate::spaceShip, "SpaceShipCanvas/ToSpace"));
    HoldOnly({"t", "w"});
    RunFor(1.0);
    HoldOnly({});
    Screenshot("air-spaceship");
    const eng::MaterialPtr day = eng::RenderSettings::skybox;
    PressKey("g");
    RunFor(0.5);
    EXPECT_NE(eng::RenderSettings::skybox, day) << "a galaxy sky for the climb";
    Screenshot("air-space-climb");
    ASSERT_TRUE(RunUntil([] { return At().y >= game::SpaceBattle::kEdgeOfSpace; }, 4.0));
    RunFor(0.5);
    Screenshot("air-space-edge");
    const eng::GameObject* rim = eng::GameObject::Find("SpacePlanets/PlanetRim");
    ASSERT_TRUE(rim) << "no planet rim in space";
    EXPECT_NEAR(rim->transform().position().y, At().y, 1.0f) << "the rim rides level with the ship";
    PressKey("r");
    ASSERT_TRUE(RunUntil([] { return Forms().Robot->activeInHierarchy(); }, 6.0));
    EXPECT_EQ(eng::RenderSettings::skybox, day) << "the day sky is back";
    EXPECT_TRUE(Forms().isInAir) << "the robot falls from 30";
    ASSERT_TRUE(Forms().fallHandler && Forms().fallHandler->windParticle);
    EXPECT_TRUE(Forms().fallHandler->windParticle->activeInHierarchy()) << "the wind of the fall";
    ASSERT_TRUE(RunUntil([] { return !Forms().isInAir; }, 10.0)) << "the fall never ended";
    EXPECT_FALSE(Forms().fallHandler->windParticle->activeSelf()) << "the wind stops with the landing";
    EXPECT_LT(Forms().Robot->transform().position().y, 29.0f) << "down on a street or a roof";
    EXPECT_FLOAT_EQ(eng::Physics::gravity().y, -9.8f);
    EXPECT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 1.0)) << "the robot's controls are back";
}

}  // namespace

TEST_F(AirForms, XPutsAStuckFlyingCarBackInOpenSkyAndShiftBoostsTheSpaceship) {
    Play(0, 4);
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToCar"); }, 3.0));
    const eng::Vec3 plaza = Forms().Robot->transform().position();
    PressKey("c");
    ASSERT_TRUE(WaitForForm(playerstate::car, "CarCanvas/ToFlyingCar"));
    RunFor(0.5);
    PressKey("f");
    ASSERT_TRUE(WaitForForm(playerstate::flyingcar, "FlyingCarCanvas/Reset", 2.0));
    RunFor(2.0);
    for (auto* fan : Body().GetComponentsInChildren<game::FlyingCarWingsRotationCustom>())
        EXPECT_TRUE(fan->canRotate) << "the wing fans spin once the car has unfolded";

    // Wedged nose-down against the ground far from the plaza, tumbling: X sets it back.
    Body().transform().SetPositionAndRotation(plaza + eng::Vec3{300, 0.5f, 200}, eng::QuatFromEuler({80, 30, 40}));
    eng::Physics::SyncTransforms();
    RunFor(0.5);
    PressKey("x");
    Tick();
    const eng::Vec3 reset = At();
    EXPECT_LT(FlatDistance(reset, plaza), 20.0f) << "over the landing plaza";
    EXPECT_NEAR(reset.y, plaza.y + 45.0f, 3.0f) << "high in open sky";
    EXPECT_GT(Body().transform().up().y, 0.95f) << "upright";
    Screenshot("air-flying-car-reset");
    HoldOnly({"w"});
    RunFor(1.0);
    HoldOnly({});
    EXPECT_GT(FlatDistance(At(), reset), 5.0f) << "it flies on from there";

    // The spaceship: the same second of W, plain and with SHIFT held.
    PressKey("r");
    ASSERT_TRUE(WaitForForm(playerstate::car, "CarCanvas/Gas", 3.0));
    PressKey("r");
    ASSERT_TRUE(RunUntil([] { return Active("RobotCanvas/Controls/ToSpaceShip") && Forms().Robot->transform().position().y < 5.0f; }, 10.0));
    PressKey("p");
    ASSERT_TRUE(WaitForForm(playerstate::spaceShip, "SpaceShipCanvas/Boost", 4.0));
    RunFor(1.0);
    // Both runs from the same spot high over the plaza, clear of the roofs.
    const eng::Vec3 start = plaza + eng::Vec3{0, 90, 0};
    const eng::Quat heading = Body().transform().rotation();
    auto fly = [&](bool boost) {
        Body().transform().SetPositionAndRotation(start, heading);
        Body().GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, 0});
        eng::Physics::SyncTransforms();
        RunFor(0.5);
        const eng::Vec3 from = At();
        HoldOnly(boost ? std::set<std::string>{"w", "left shift"} : std::set<std::string>{"w"});
        RunFor(1.5);
        const float fov = Forms().spaceShipCam->GetComponentInChildren<eng::Camera>(true)->fieldOfView;
        HoldOnly({});
        RunFor(1.5);
        return std::pair{FlatDistance(At(), from), fov};
    };
    const auto [plain, fov0] = fly(false);
    const auto [boosted, fov] = fly(true);
    EXPECT_GT(boosted, plain * 1.5f) << "plain " << plain << " m, boosted " << boosted << " m";
    EXPECT_FLOAT_EQ(fov, 120.0f);
    EXPECT_FLOAT_EQ(Forms().spaceShipCam->GetComponentInChildren<eng::Camera>(true)->fieldOfView, 60.0f)
        << "letting go narrows the view again";
    (void)fov0;
}
