// The real menu scene, headless and through the offscreen renderer: every screen is drawn (and
// kept as /tmp/menu-*.png when IRONSHIFT_MENU_PNG is set), the showpieces take taps on the 3D
// models, and the level grid comes up with the player's progress.
#include "content/bodies/BodyKit.h"
#include "content/bodies/TransformEffects.h"
#include "content/menu/MenuTuning.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/OnObjectClick.h"
#include "content/menu/MenuSceneFixture.h"

namespace {

using content::test::MenuScene;
using eng::PlayerPrefs;

// One session runs through the whole walk, so each tap depends on the panel the tap before it
// opened. A path that is not there fails inside Tap. Every screen has to score above 8.0 in
// Spread, the standard deviation of sampled brightness, which an evenly coloured frame cannot
// reach because its deviation is 0.
TEST_F(MenuScene, EveryScreenDrawsAPicture) {
    // The last argument, 0, keeps a driver already chosen in the environment. The variable has to
    // be set before the display opens, since SDL picks its driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    display = eng::Display::Open({1280, 720, false, "menu test", false});
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    eng::InstallRenderer(*engine, display.get());

    // Nothing here loads the menu: the splash has to bring it up by itself within the five seconds
    // run below, and its own picture is taken two seconds in.
    eng::SceneManager::LoadScene("splash");
    RunFor(2.0);
    EXPECT_GT(Spread("splash"), 8.0);
    RunFor(3.0);
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
    Tick(3);
    EXPECT_GT(Spread("main"), 8.0);
    Tap("MainMenu/PlayButton");
    RunFor(1.2);
    // Every character's showroom, paging right and round to the first again.
    for (int c = 0; c < 5; ++c) {
        // The picture comes before the tap, so 0 is the character the panel opens on, and the
        // fifth tap only pages onward with no picture after it.
        EXPECT_GT(Spread("character-" + std::to_string(c)), 8.0) << c;
        Tap("PlayerSelectionPanel/RightButton");
        RunFor(1.2);
    }
    Tap("PlayerSelectionPanel/NextButton");
    EXPECT_GT(Spread("modes"), 8.0);
    // Tapping this card is enough to raise the unlock panel, whereas cards 0 and 2 also need
    // SelectModeButton. The panel is answered with No before another card is tapped.
    Tap("ModeSelection/ModeCard8");
    EXPECT_GT(Spread("unlock-heli"), 8.0);
    Tap("UnlockHeliModePanel/Box/NoButton");
    Tap("ModeSelection/ModeCard0");
    Tap("ModeSelection/SelectModeButton");
    EXPECT_GT(Spread("levels"), 8.0);
    Tap("LevelPanel/BackButton");
    Tap("ModeSelection/ModeCard2");
    Tap("ModeSelection/SelectModeButton");
    EXPECT_GT(Spread("roadrush"), 8.0);
    Tap("RoadrushPanel/BackButton");
    // Two steps back, modes then characters, because the exit and spin buttons belong to the main
    // menu.
    Tap("ModeSelection/BackButton");
    Tap("PlayerSelectionPanel/BackButton");
    Tap("MainMenu/ExitButton");
    EXPECT_GT(Spread("popup-exit"), 8.0);
    Tap("PopUp/Panel/Box/NoButton");
    Tap("MainMenu/SpinButton");
    EXPECT_GT(Spread("wheel"), 8.0);
}

TEST_F(MenuScene, TheCarShowpieceTakesATapOnItsModelAndMovesTheHint) {
    LoadMenu();
    eng::Camera* cam = eng::Camera::main();
    ASSERT_TRUE(cam);
    eng::GameObject* car = eng::GameObject::Find("CarShowpiece");
    ASSERT_TRUE(car);
    // Aimed 0.8 units above the object's origin, then projected to window pixels; the depth in p.z
    // is not used.
    const eng::Vec3 p = cam->WorldToScreenPoint(car->transform().position() + eng::Vec3(0, 0.8f, 0));
    // Find sees active objects only, so the hint must be seen here first. Otherwise its absence
    // after the tap would prove nothing.
    ASSERT_TRUE(eng::GameObject::Find("CarHint"));
    eng::Input::InjectPointer({0, eng::PointerPhase::Down, {p.x, p.y}});
    Tick();
    eng::Input::InjectPointer({0, eng::PointerPhase::Up, {p.x, p.y}});
    Tick();
    EXPECT_TRUE(PlayerPrefs::HasKey("carClicked"));
    EXPECT_FALSE(eng::GameObject::Find("CarHint")) << "the car's hint goes";
    EXPECT_TRUE(eng::GameObject::Find("CarShowpiece/HeadLight")) << "the lights blink";
    // 0.2 seconds more than the hint's delay, which is also long enough for the blinking to have
    // ended.
    RunFor(2.2);
    EXPECT_TRUE(eng::GameObject::Find("HeliHint")) << "the helicopter's hint follows two seconds later";
    EXPECT_FALSE(eng::GameObject::Find("CarShowpiece/HeadLight"));

    // A tap on a button over the yard is the button's, not the showpiece's.
    PlayerPrefs::DeleteKey("HeliClicked");
    eng::GameObject* play = eng::GameObject::Find("MainMenu/PlayButton");
    ASSERT_TRUE(play);
    Tap("MainMenu/PlayButton");
    EXPECT_TRUE(eng::GameObject::Find("PlayerSelectionPanel"));
}

TEST_F(MenuScene, EveryShowpieceTakesATapOnItsBody) {
    LoadMenu();
    const struct {
        const char* showpiece;
        const char* state;  // what its animation plays (the bus hides at once, so none)
        const char* key;    // the hint step it completes (none for the robot)
    } cases[] = {
        {"CarShowpiece", "PlayerCar", "carClicked"},
        {"HeliShowpiece", "HeliUpDown", "HeliClicked"},
        {"SpaceShipShowpiece", "spaceShip", "spaceShipClicked"},
        {"RobotShowpiece", "Punch", nullptr},
        {"BusShowpiece", nullptr, "BusClicked"},
    };
    // The bus stands last in the table so that the checks after the loop meet its transformation
    // just after it began.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showpiece);
        eng::GameObject* go = eng::GameObject::Find(c.showpiece);
        ASSERT_TRUE(go);
        // Required of the bus too, although its state is never read.
        auto* click = go->GetComponent<game::OnObjectClick>();
        ASSERT_TRUE(click && click->anim);
        // The target is the middle of the joined bounds: boxes reaching from (-1, 0, -2) to (1, 2,
        // 2) would be tapped at (0, 1, 0). Press and release take two frames, so the state below
        // must already be playing by then.
        TapScreen(content::test::ScreenPointOf(*go));
        if (c.state) {
            EXPECT_TRUE(click->anim->GetCurrentStateInfo().IsName(c.state)) << click->anim->GetCurrentStateInfo().name;
        }
        if (c.key) {
            EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        }
    }
    // The bus gives way to its transformation, which unfolds into the robot.
    EXPECT_FALSE(eng::GameObject::Find("BusShowpiece"));
    EXPECT_TRUE(eng::GameObject::Find("BusToRobot/busToRobot"));
    EXPECT_FALSE(eng::GameObject::Find("BusToRobot/Model"));
    // No margin is added: by the end of exactly this time the unfolding object must be gone and
    // the finished model active in its place.
    RunFor(content::kTransformSeconds);
    EXPECT_FALSE(eng::GameObject::Find("BusToRobot/busToRobot"));
    EXPECT_TRUE(eng::GameObject::Find("BusToRobot/Model"));
    EXPECT_TRUE(eng::GameObject::Find("RobotHint"));
}

TEST_F(MenuScene, TheLevelGridOpensOnThePageOfTheNextLevel) {
    PlayerPrefs::SetInt("LevelsCompleted", 9);
    LoadMenu();
    Tap("MainMenu/PlayButton");
    RunFor(1.2);
    Tap("PlayerSelectionPanel/NextButton");
    Tap("ModeSelection/ModeCard0");
    Tap("ModeSelection/SelectModeButton");
    // Levels count from zero, so nine completed make index 9, the tenth level, the next to play.
    // Page1 being inactive shows that the grid did not simply open at its start.
    EXPECT_TRUE(eng::GameObject::Find("Pages/Page3"));
    EXPECT_FALSE(eng::GameObject::Find("Pages/Page1"));
    EXPECT_EQ(game::MainMenuManager::LevelNum, 9);
    eng::GameObject* pct = eng::GameObject::Find("LevelPanel/CareerPercent");
    ASSERT_TRUE(pct);
    // With sixteen buttons, 9 / 16 * 100 is 56.25 and the cast drops the fraction, giving "56%".
    // The float literal matters, as whole-number division would give 0.
    const int expected = static_cast<int>(9.0f / content::MenuTuning::LevelButtons * 100.0f);
    EXPECT_EQ(pct->GetComponent<eng::Text>()->text, std::to_string(expected) + "%");
    Tap("LevelPanel/NextPage");
    EXPECT_TRUE(eng::GameObject::Find("Pages/Page4"));
    Tap("LevelPanel/NextPage");
    EXPECT_TRUE(eng::GameObject::Find("Pages/Page1")) << "paging wraps round";
}

TEST_F(MenuScene, AFinishedCareerShowsItsLastPageFullAndEachModeUnlocksByItsOwnProgress) {
    // Sixteen levels done in the career, two in street rampage.
    PlayerPrefs::SetInt("LevelsCompleted", 16);
    // A separate key with a different count, so a mode reading the career's progress by mistake
    // would show up below.
    PlayerPrefs::SetInt("LevelsCompletedMode05", 2);
    LoadMenu();
    Tap("MainMenu/PlayButton");
    RunFor(1.2);
    Tap("PlayerSelectionPanel/NextButton");
    Tap("ModeSelection/ModeCard0");
    Tap("ModeSelection/SelectModeButton");
    EXPECT_TRUE(eng::GameObject::Find("Pages/Page4")) << "the last page, not one past it";
    EXPECT_EQ(eng::GameObject::Find("LevelPanel/CareerPercent")->GetComponent<eng::Text>()->text, "100%");
    // Sixteen completed would make the next index 16, one beyond the last button, so the selection
    // is held at 15.
    EXPECT_EQ(game::MainMenuManager::LevelNum, 15) << "the last level stays selected";
    // A reference to the manager's own list, not a copy. It is read again after the mode changes,
    // so the manager must live until the end of the test.
    const auto& buttons = game::MainMenuManager::instance->levelButtons;
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_EQ(buttons.size(), 16u);
    for (const auto& b : buttons) EXPECT_TRUE(b->interactable);
    EXPECT_FALSE(HasErrorLog());

    Tap("LevelPanel/BackButton");
    Tap("ModeSelection/ModeCard5");
    Tap("ModeSelection/SelectModeButton");
    EXPECT_EQ(game::MainMenuManager::modeIndex, 5);
    EXPECT_EQ(game::MainMenuManager::LevelNum, 2) << "street rampage goes on from its own third level";
    // Two levels done leave indexes 0 and 1 open for replay and 2 as the next, so buttons 1 to 3
    // respond and 4 to 16 do not. All sixteen were open for the career, so changing mode has to
    // close buttons as well as open them.
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->interactable, i <= 2) << "button " << i + 1;
}

}  // namespace
