// A new player's controls tutorial, played by real keys, mouse, finger and gamepad events: it
// teaches before it fights (only its sparring robot fights, and only in the fire lesson), its
// prompts name the device in hand with arrows that point the way they say, and a tutorial lost
// and left by HOME starts again from its first lesson, fresh.
#include "RealInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"

#include <cmath>
#include <string>

namespace {

using game::MainManager;

class TutorialPlay : public e2e::RealInputTest {
protected:
    /// A first launch: from the splash straight into the tutorial.
    MainManager& OpenTutorial() {
        SetDrawing(false);  // the picture only where a screenshot is taken
        eng::SceneManager::LoadScene("splash");
        EXPECT_TRUE(RunUntil([] { return MainManager::instance != nullptr; }, 10.0));
        Tick(3);
        return *MainManager::instance;
    }
    static int RobotHp(const MainManager& mm) { return mm.Robot->GetComponent<game::DamageManager>()->HP; }
    static std::string CardText(const MainManager& mm, int lesson) {
        const eng::Transform* label = mm.TutorialObjects[static_cast<size_t>(lesson)]->transform().Find("Text");
        return label ? label->gameObject().GetComponent<eng::Text>()->text : "";
    }
    /// The card of `lesson` shows, with its words typed to the end.
    bool CardReads(const MainManager& mm, int lesson, const std::string& words, double seconds = 4.0) {
        return RunUntil([&] { return mm.TutorialObjects[static_cast<size_t>(lesson)]->activeInHierarchy() &&
                                     CardText(mm, lesson) == " " + words; },
                        seconds);
    }
    static eng::GameObject* Arrow(const MainManager& mm, int lesson) {
        eng::Transform* t = mm.TutorialObjects[static_cast<size_t>(lesson)]->transform().Find("Pointer");
        return t ? &t->gameObject() : nullptr;
    }
    static game::RobotEnemyAICustom* Sparring(const MainManager& mm) {
        eng::Transform* t = mm.TutorialLevel->transform().Find("SparringRobot");
        return t ? t->gameObject().GetComponent<game::RobotEnemyAICustom>() : nullptr;
    }
    /// The nearest of the city's own enemy robots to the player, metres (they sit the tutorial out).
    static float NearestCityEnemy(const MainManager& mm) {
        float nearest = 1e9f;
        for (game::DamageManager* d : eng::FindObjectsOfType<game::DamageManager>()) {
            if (!d->isEnemy || d->transform().IsChildOf(mm.TutorialLevel->transform())) continue;
            nearest = std::min(nearest, glm::length(d->transform().position() - mm.Robot->transform().position()));
        }
        return nearest;
    }
};

TEST_F(TutorialPlay, KeysAndMouseTeachEveryLessonAndOnlyTheFireLessonFights) {
    MainManager& mm = OpenTutorial();
    ASSERT_FALSE(eng::PlayerPrefs::HasKey("TutorialLevel"));
    game::RobotEnemyAICustom* sparring = Sparring(mm);
    ASSERT_TRUE(sparring) << "the yard has a sparring robot";
    const int fullHp = RobotHp(mm);
    const int cash = eng::PlayerPrefs::GetInt("CashEarned", -1);
    const eng::Vec3 post = sparring->transform().position();

    // Before the first lesson nobody fights: the sparring robot waits at its post.
    RunFor(1.8);
    EXPECT_FALSE(sparring->engagement.engaged);
    EXPECT_EQ(RobotHp(mm), fullHp);
    EXPECT_GT(NearestCityEnemy(mm), 70.0f) << "the city's robots stand away from the yard";

    // The fire lesson, on a desktop: worded for the mouse and Ctrl, and its arrow (which
    // points at the on-screen FIRE button) stays away.
    KeyDown("left shift");  // the player's hand is on the keyboard
    KeyUp("left shift");
    ASSERT_TRUE(CardReads(mm, 0, "Hold the left mouse button or Ctrl to attack"));
    RunFor(0.5);
    EXPECT_FALSE(Arrow(mm, 0)->activeInHierarchy());
    ASSERT_TRUE(Screenshot("tutorial-1-fire-keys"));
    // Its robot comes now; an idle player is under fire but far from beaten.
    RunFor(8.0);
    EXPECT_TRUE(sparring->engagement.engaged);
    EXPECT_LT(glm::length(sparring->transform().position() - mm.Robot->transform().position()),
              glm::length(post - mm.Robot->transform().position()) - 3.0f)
        << "the sparring robot came at the player";
    EXPECT_GT(RobotHp(mm), fullHp * 3 / 4) << "ten seconds of the fire lesson took more than a quarter of the health";
    ASSERT_TRUE(Screenshot("tutorial-1-fire-fight"));

    // Ctrl held: the lesson is learnt and the robot stands down.
    ASSERT_TRUE(HoldKeyUntil("left ctrl", [&] { return !mm.TutorialObjects[0]->activeInHierarchy(); }, 4.0))
        << "holding Ctrl did not pass the fire lesson";
    RunFor(1.2);
    // The robot's guns may have brought the sparring robot down; if it stands, it stands down.
    if (const game::RobotEnemyAICustom* standing = Sparring(mm)) {
        EXPECT_FALSE(standing->engagement.engaged);
        if (standing->animator) EXPECT_FALSE(standing->animator->GetBool("shoot"));
    }
    const int hpAfterFight = RobotHp(mm);
    // Whether or not the sparring robot fell, the tutorial paid nothing for it.
    EXPECT_EQ(mm.pointsScored, 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned", -1), cash);
    EXPECT_FALSE(mm.enemyKilledText && mm.enemyKilledText->activeInHierarchy()) << "a kill pop-up in the tutorial";

    // Looking: by moving the mouse right; its arrow points right.
    ASSERT_TRUE(CardReads(mm, 1, "Move the mouse right to look around"));
    RunFor(0.5);
    ASSERT_TRUE(Arrow(mm, 1)->activeInHierarchy());
    EXPECT_EQ(Arrow(mm, 1)->GetComponent<eng::Image>()->sprite.texture, eng::Sprites::Arrow(eng::ArrowDirection::Right).texture);
    ASSERT_TRUE(Screenshot("tutorial-2-look-keys"));
    for (int i = 0; i < 300 && mm.TutorialObjects[1]->activeInHierarchy(); ++i) {
        MouseMoveBy({6, 0});
        Tick();
    }
    EXPECT_FALSE(mm.TutorialObjects[1]->activeInHierarchy()) << "moving the mouse right did not pass the look lesson";

    // Moving: "Press D", and the arrow points right, the way D moves.
    ASSERT_TRUE(CardReads(mm, 2, "Press D to move right"));
    RunFor(0.5);
    ASSERT_TRUE(Arrow(mm, 2)->activeInHierarchy());
    EXPECT_EQ(Arrow(mm, 2)->GetComponent<eng::Image>()->sprite.texture, eng::Sprites::Arrow(eng::ArrowDirection::Right).texture);
    ASSERT_TRUE(Screenshot("tutorial-3-move-keys"));
    ASSERT_TRUE(HoldKeyUntil("d", [&] { return !mm.TutorialObjects[2]->activeInHierarchy(); }, 4.0));
    EXPECT_EQ(RobotHp(mm), hpAfterFight) << "the robot was hurt outside the fire lesson";
    EXPECT_FALSE(sparring->engagement.engaged);

    ASSERT_TRUE(RunUntil([] { return SceneName() == "MAINMENU" && game::MainMenuManager::instance; }, 12.0));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TutorialLevel", 0), 1);
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(TutorialPlay, PromptsFollowTheDeviceLastUsedTouchThenGamepad) {
    MainManager& mm = OpenTutorial();
    // A finger on the screen (the look pad, which does nothing in the fire lesson) first.
    FingerDown(7, {900, 300});
    FingerUp(7, {900, 300});
    ASSERT_TRUE(CardReads(mm, 0, "Hold FIRE to attack"));
    ASSERT_TRUE(RunUntil([&] { return Arrow(mm, 0)->activeInHierarchy(); }, 1.0)) << "touch names the FIRE button and points at it";
    ASSERT_TRUE(Screenshot("tutorial-1-fire-touch"));

    std::string why;
    if (!AttachGamepad(&why)) GTEST_SKIP() << "SDL could not fake a gamepad here: " << why;
    GamepadAxis(SDL_CONTROLLER_AXIS_RIGHTY, 1.0f);  // a glance down with the right stick
    Tick();
    GamepadAxis(SDL_CONTROLLER_AXIS_RIGHTY, 0.0f);
    ASSERT_TRUE(CardReads(mm, 0, "Hold RB to attack")) << "picking up the gamepad rewords the card";
    EXPECT_FALSE(Arrow(mm, 0)->activeInHierarchy());
    GamepadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    ASSERT_TRUE(RunUntil([&] { return !mm.TutorialObjects[0]->activeInHierarchy(); }, 4.0)) << "RB passes the fire lesson";
    GamepadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    ASSERT_TRUE(CardReads(mm, 1, "Push the right stick right to look around"));
    GamepadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !mm.TutorialObjects[1]->activeInHierarchy(); }, 4.0));
    GamepadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0.0f);
    ASSERT_TRUE(CardReads(mm, 2, "Push the left stick right to move"));
    ASSERT_TRUE(Screenshot("tutorial-3-move-gamepad"));
    GamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    ASSERT_TRUE(RunUntil([] { return SceneName() == "MAINMENU" && game::MainMenuManager::instance; }, 14.0));
    GamepadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.0f);
}

TEST_F(TutorialPlay, ATutorialLostAndLeftByHomeStartsAgainFromItsFirstLessonUnderNoFire) {
    MainManager& lost = OpenTutorial();
    // A robot with little health left, so the fire lesson's robot can beat an idle player.
    lost.MaxHealthVal = 20;
    lost.Robot->GetComponent<game::DamageManager>()->_health();
    ASSERT_TRUE(RunUntil([&] { return lost.failedPanel->activeInHierarchy(); }, 60.0)) << "the idle robot never fell";
    ASSERT_TRUE(Click("PanelCanvas/failedPanel/Card/Home"));

    // The menu sends a player who has not finished the tutorial back into it, from the start.
    ASSERT_TRUE(RunUntil([&] { return MainManager::instance && MainManager::instance != &lost; }, 15.0));
    Tick(3);
    MainManager& again = *MainManager::instance;
    EXPECT_EQ(eng::Time::timeScale, 1.0f);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("TutorialLevel"));
    EXPECT_TRUE(again.TutorialLevel->activeInHierarchy());
    EXPECT_FALSE(again.failedPanel->activeInHierarchy());
    EXPECT_EQ(RobotHp(again), again.MaxHealthVal) << "the new run starts at full health";
    RunFor(1.5);
    EXPECT_FALSE(Sparring(again)->engagement.engaged) << "nobody fights before the first lesson";
    KeyDown("left shift");
    KeyUp("left shift");
    ASSERT_TRUE(CardReads(again, 0, "Hold the left mouse button or Ctrl to attack"));
    EXPECT_FALSE(again.TutorialObjects[1]->activeInHierarchy());
    EXPECT_FALSE(again.TutorialObjects[2]->activeInHierarchy());
}

}  // namespace
