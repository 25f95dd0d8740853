// The first-play controls tutorial played with the player's inputs on the small level scene:
// each lesson waits for its control, fire held early still counts, and the end goes to the
// menu without a reward, writing "TutorialLevel".
#include "LevelSceneFixture.h"

#include "engine/input/Input.h"
#include "game/levelflow/Controls_Tutorial.h"

namespace game::test {
namespace {

class ControlsTutorialTest : public LevelSceneTest {
protected:
    void TearDown() override {
        eng::Input::SetVirtualButton("Fire1", false);
        eng::Input::ClearOverrides();
        LevelSceneTest::TearDown();
    }
    /// Seconds of frames until `done`, at most `limit`.
    double SecondsUntil(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return i / 60.0;
            Tick();
        }
        return -1;
    }
};

TEST_F(ControlsTutorialTest, FireHeldBeforeItsLessonCountsAndTheEndGoesHomeWithoutReward) {
    eng::Input::SetVirtualButton("Fire1", true);  // held before the first instruction shows
    MainManager& mm = LoadLevel(0, 0, /*tutorialDone*/ false);
    EXPECT_FALSE(Shown(mm.scorePanel));
    // LoadLevel ran about two seconds: the first lesson is up and fire is already held.
    const double second = SecondsUntil([&] { return Shown(mm.TutorialObjects[1]); }, 5.0);
    EXPECT_FALSE(Shown(mm.BlackScreen));
    ASSERT_GE(second, 0.0) << "the second lesson never came";
    EXPECT_LT(second, 2.2) << "fire held early satisfies the first lesson as soon as it shows";
    EXPECT_FALSE(Shown(mm.TutorialObjects[0]));
    EXPECT_TRUE(Shown(mm.PlayerCanvasBtns[1]));
    eng::Input::SetVirtualButton("Fire1", false);

    RunFor(3.0);
    EXPECT_TRUE(Shown(mm.TutorialObjects[1])) << "the look lesson waits for a swipe right";
    eng::Input::SetAxisOverride("Mouse X", -1.0f);
    RunFor(0.5);
    EXPECT_TRUE(Shown(mm.TutorialObjects[1])) << "a swipe left does not count";
    eng::Input::SetAxisOverride("Mouse X", 1.0f);
    Tick(2);
    eng::Input::SetAxisOverride("Mouse X", 0.0f);
    RunFor(2.1);
    EXPECT_TRUE(Shown(mm.TutorialObjects[2]));
    EXPECT_TRUE(Shown(mm.PlayerCanvasBtns[2]));
    eng::Input::SetAxisOverride("Horizontal", 1.0f);
    Tick(2);
    eng::Input::SetAxisOverride("Horizontal", 0.0f);
    RunFor(2.1);
    EXPECT_FALSE(Shown(mm.TutorialObjects[2]));

    RunFor(6.5);  // the completion routine: one second, the celebration, five seconds
    Tick(2);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TutorialLevel", 0), 1);
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("CashEarned")) << "no reward for the tutorial";
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("LevelsCompleted"));
}

}  // namespace
}  // namespace game::test
