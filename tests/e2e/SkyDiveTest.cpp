// The real level scene, headless: a returning player's level of mode 0 opens with the sky dive.
// The aeroplane flies its path (boosted), the robot jumps at the drop zone, is steered in the
// fall, caught by the hoverboard, lands on the plaza, and two real seconds later the level
// starts with the robot under the player's control. The first level after the tutorial plays
// the story cutscene first, once.
#include "content/level/LevelScene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Settings.h"
#include "engine/ui/UiTesting.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/CutScene_Script.h"
#include "game/levelflow/GameEnable.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SkyDiveManager.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::SkyDiveManager;
using game::SkyDivePhase;

/// Taps land as a finger does on a phone, not as the desktop mouse (whose moves turn the view).
constexpr int kFinger = 1;

// Both tests load the level scene themselves, after setting the saved values that decide how it
// opens.
class SkyDiveTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::Settings::Reset();
        eng::PlayerPrefs::Close();
        eng::Time::timeScale = 1.0f;
        content::RegisterLevelScene();
        // The menu's name is registered with a single object behind it, so a load of that scene
        // would not build the real menu.
        eng::SceneManager::RegisterScene("MAINMENU", 1, [](eng::SceneBuild& b) {
            b.Step([] { eng::GameObject::Create("Menu"); });
        });
        // These selections are static and outlive a test, so each test starts by setting them to
        // mode 0, level 0.
        game::MainMenuManager::modeIndex = 0;
        game::MainMenuManager::LevelNum = 0;
        game::MainMenuManager::skipCutScene = false;
        game::PlayerSelection::selectedPlayerIndex = 2;
        eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    }
    void TearDown() override {
        // Overrides are cleared before the base tears down, so a test that stopped early leaves no
        // stick pushed.
        eng::Input::ClearOverrides();
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
        eng::Time::timeScale = 1.0f;
    }
    /// Ticks until `done` holds; false after `seconds` of frames without it. Counts the frames.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // frames grows by one for each tick, so a wait that ends at once adds nothing and one that
        // times out adds the full count.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            Tick();
            ++frames;
        }
        return done();
    }
    // A missing manager and an idle one both read as Inactive, so a wait for any other phase can
    // start before the manager exists.
    static SkyDivePhase Phase() { return SkyDiveManager::instance ? SkyDiveManager::instance->phase() : SkyDivePhase::Inactive; }
    // An empty reference counts as hidden, so EXPECT_FALSE(Shown(...)) also passes when the object
    // is not there at all.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

    // Adds up over RunUntil calls only; Tick and RunFor leave it alone. Zero it before timing a
    // single stretch.
    int frames = 0;
};

// Follows the phases in their one order. Positions and speeds saved in one stage are the yardstick
// for the next, so the blocks cannot be swapped, and ASSERT guards whatever later lines
// dereference or wait on.
TEST_F(SkyDiveTest, FromTheSceneLoadThroughThePlaneTheFallAndTheHoverboardToPlayTwoSecondsAfterLanding) {
    // Must be set before the load, because the level opens with the story when this value is
    // absent, as the second test shows.
    eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    SkyDiveManager* sky = SkyDiveManager::instance;
    game::MainManager* mm = game::MainManager::instance;
    ASSERT_TRUE(sky && mm);
    ASSERT_EQ(Phase(), SkyDivePhase::InPlane) << "a returning player's level opens in the aeroplane";
    EXPECT_TRUE(Shown(sky->airplaneCanvas));
    EXPECT_FALSE(Shown(sky->generalCanvas)) << "the HUD waits for the landing";
    EXPECT_FALSE(Shown(mm->objectivePanel));
    EXPECT_FALSE(Shown(mm->Robot)) << "the robot rides inside the plane";
    EXPECT_TRUE(Shown(sky->airplane));
    EXPECT_TRUE(Shown(sky->airplaneCamera));
    EXPECT_FALSE(game::GameEnable::instance->cutSceneContainer->activeSelf());
    const eng::Vec3 start = sky->airplane->transform().position();

    ASSERT_TRUE(eng::ui::TapObject("AirplaneCanvas/BoostButton", kFinger));
    Tick(2);
    EXPECT_FLOAT_EQ(sky->airplaneAnimator->speed, 2.5f);
    EXPECT_FALSE(Shown(sky->boostSpeedBtn));
    RunFor(1.0);
    EXPECT_GT(eng::Distance(sky->airplane->transform().position(), start), 150.0f) << "the boosted plane is on its way";

    // The button is only watched, not tapped: the robot jumps by itself when the plane reaches the
    // drop zone.
    ASSERT_TRUE(RunUntil([&] { return Shown(sky->diveBtn); }, 15.0)) << "the dive button shows at its zone";
    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::FreeFall; }, 10.0)) << "the drop zone makes the robot jump";
    EXPECT_TRUE(Shown(mm->Robot));
    EXPECT_FALSE(Shown(sky->airplane));
    EXPECT_FALSE(Shown(sky->airplaneCamera));
    EXPECT_FALSE(Shown(sky->diveBtn));
    EXPECT_TRUE(Shown(sky->joystick));
    EXPECT_TRUE(Shown(sky->airAudioSound));
    // Read as the jump begins, before further frames lower the robot; the falling check below
    // measures from it.
    const float jumpHeight = mm->Robot->transform().position().y;
    EXPECT_GT(jumpHeight, 300.0f) << "the robot leaves at the plane's door";

    // The stick steers the fall.
    auto* controller = mm->Robot->GetComponent<character::ThirdPersonController>();
    ASSERT_TRUE(controller);
    const eng::Vec3 p0 = mm->Robot->transform().position();
    // Taken before the stick is pushed, so a camera that turns during the second cannot change the
    // direction measured.
    const eng::Vec3 right = sky->_thirdPersonCamera->cameraTransform()->right();
    eng::Input::SetAxisOverride("Horizontal", 1.0f);
    RunFor(1.0);
    eng::Input::SetAxisOverride("Horizontal", 0.0f);
    // The dot product keeps only the sideways part: a move of (3, -40, 0) with a level right of
    // (1, 0, 0) gives 3, however far the robot fell.
    EXPECT_GT(glm::dot(mm->Robot->transform().position() - p0, right), 0.5f)
        << "pushing the stick right drifts the fall to the camera's right";
    EXPECT_LT(mm->Robot->transform().position().y, jumpHeight - 10.0f) << "it falls";

    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::HoverboardLift; }, 10.0)) << "the hoverboard catches it";
    EXPECT_TRUE(Shown(sky->hoverboard));
    EXPECT_FLOAT_EQ(controller->extraGravity, 110.0f);
    EXPECT_FLOAT_EQ(sky->_thirdPersonCamera->distance, 15.0f);
    // Velocity is signed, so a fall is negative. Caught at -80, for example, the robot must be
    // above -30 after the lift, a gain of more than 50.
    const float caughtSpeed = controller->rigidbody()->velocity().y;
    // Just over a second, enough for the lift to end and the glide to begin, where extraGravity
    // drops from 110 to 2.
    RunFor(1.1);
    EXPECT_EQ(Phase(), SkyDivePhase::HoverboardGlide);
    EXPECT_FLOAT_EQ(controller->extraGravity, 2.0f);
    EXPECT_GT(controller->rigidbody()->velocity().y, caughtSpeed + 50.0f) << "the lift brakes the fall";

    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::Landed; }, 20.0)) << "the robot lands";
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_FLOAT_EQ(controller->extraGravity, -10.0f);
    EXPECT_FALSE(Shown(sky->hoverboard));
    EXPECT_FALSE(sky->tpsAnimator->GetBool("HoverBoard"));
    EXPECT_FLOAT_EQ(sky->_thirdPersonCamera->distance, 7.73f);
    EXPECT_LT(mm->Robot->transform().position().y, 100.0f) << "on the city, not on a cloud";
    EXPECT_FALSE(Shown(sky->generalCanvas)) << "play has not begun yet";

    // Earlier waits have added to the count. No tick may come between the landing and this line,
    // or the 120 frames expected below (2 * 60) would come up short.
    frames = 0;
    ASSERT_TRUE(RunUntil([] { return Phase() == SkyDivePhase::LevelRunning; }, 5.0));
    EXPECT_NEAR(frames, 120, 2) << "two real seconds after the landing";
    EXPECT_EQ(mm->currentState, game::playerstate::robot);
    EXPECT_EQ(game::TransformHandler::instance->Robot, mm->Robot) << "InitializeGame handed the bodies over";
    EXPECT_TRUE(Shown(sky->generalCanvas));
    EXPECT_FALSE(Shown(sky->airplaneCanvas));
    EXPECT_TRUE(Shown(mm->objectivePanel));
    EXPECT_TRUE(sky->_createAi->enabled());
    Tick(2);
    EXPECT_TRUE(Shown(mm->robotCanvas)) << "the forms' set-up gives the robot its controls";

    // START closes the objective window before the walk, and the starting position is read only
    // after that.
    ASSERT_TRUE(eng::ui::TapObject("PanelCanvas/objectivePanel/Card/StartButton", kFinger));
    Tick(2);
    const eng::Vec3 before = mm->Robot->transform().position();
    eng::Input::SetAxisOverride("Vertical", 1.0f);
    RunFor(1.5);
    eng::Input::SetAxisOverride("Vertical", 0.0f);
    EXPECT_GT(eng::Distance(mm->Robot->transform().position(), before), 2.0f) << "the robot walks where the stick says";

    // The dive was added to the robot's own controller: its power clips still strike.
    const auto& states = sky->tpsAnimator->controller()->states();
    const auto spin = std::find_if(states.begin(), states.end(), [](const auto& st) { return st.name == "SpinAttack"; });
    // Stops here if the state is missing, since the next check dereferences spin.
    ASSERT_NE(spin, states.end());
    // Looks for the event by its function name on the clip without playing it, so renaming that
    // function means changing this text too.
    EXPECT_TRUE(std::any_of(spin->clip->events.begin(), spin->clip->events.end(),
                            [](const eng::AnimationEvent& e) { return e.functionName == "SuperSpinCollider"; }))
        << "after the landing the spin no longer reaches the powers";
    EXPECT_FALSE(HasErrorLog());
}

// Leaves isCutScenePlayed unset, the one difference from the first test's start, so the level
// opens with the story.
TEST_F(SkyDiveTest, TheFirstLevelAfterTheTutorialTellsTheStoryOnceThenHandsOverToThePlane) {
    eng::SceneManager::LoadScene("GamePlayBackUp");
    Tick(3);
    game::GameEnable* enabler = game::GameEnable::instance;
    ASSERT_TRUE(enabler);
    EXPECT_TRUE(enabler->cutSceneContainer->activeInHierarchy()) << "the story plays";
    // The mark is already there three ticks in, so a player who quits halfway through is not shown
    // the story again.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("isCutScenePlayed", 0), 1) << "counted as seen as it starts";
    EXPECT_EQ(Phase(), SkyDivePhase::Inactive);
    EXPECT_FALSE(Shown(SkyDiveManager::instance->airplaneCanvas));
    auto shots = eng::FindObjectsOfType<game::CutScene_Script>(true);
    // The list is gathered once, before the wait, so it must already hold the shots whose turn has
    // not come.
    ASSERT_EQ(shots.size(), 3u);
    std::vector<std::string> order;
    std::string lastCaption;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Runs on each test of the condition and adds a name only when it differs from the
            // last: frames showing 1, 1, 2, 2, 3 give three entries. A shot that comes back, or
            // two overlapping for several frames, adds extra entries and fails the comparison.
            for (auto* shot : shots)
                if (shot->gameObject().activeInHierarchy() && (order.empty() || order.back() != shot->gameObject().name))
                    order.push_back(shot->gameObject().name);
            return Phase() == SkyDivePhase::InPlane;
        },
        40.0));
    EXPECT_EQ(order, (std::vector<std::string>{"StoryShot1", "StoryShot2", "StoryShot3"}));
    // 3 shots * 4 seconds * 2 for half speed * 60 is 1440 frames, less 30 of slack: more than
    // 1410. The three ticks after the load are not in the count.
    EXPECT_GT(frames, 3 * 4 * 2 * 60 - 30) << "three four-second shots at half speed";
    EXPECT_FALSE(enabler->cutSceneContainer->activeInHierarchy());
    EXPECT_TRUE(Shown(SkyDiveManager::instance->airplane)) << "the last shot handed over to the aeroplane";
    EXPECT_TRUE(Shown(SkyDiveManager::instance->airplaneCanvas));

    game::MainManager::instance->Restart();
    Tick(3);
    // Instances are read again after the restart rather than reusing enabler, which belongs to the
    // level before it.
    EXPECT_FALSE(game::GameEnable::instance->cutSceneContainer->activeInHierarchy()) << "never twice";
    EXPECT_EQ(Phase(), SkyDivePhase::InPlane);
}

}  // namespace
