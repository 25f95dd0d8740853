// The opening's choice at scene start: the story once in mode 0, the aeroplane otherwise, and
// a first-play tutorial left alone; the one-time flag is written as the story starts.
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/GameEnable.h"
#include "game/menu/MenuSelection.h"
#include "support/GameFixture.h"

namespace game::test {
namespace {

// Builds a small scene of containers around the opening's decision and checks which of them end up
// visible and whether the story flag was saved. The decision reads saved preferences and the
// menu's static selection, so both must be set before Build, which wakes the component and runs
// two frames. When the story plays, ActivateGame later swaps it for the game. Preferences and
// statics are shared by all the tests, so they are reset around each one.
class GameEnableTest : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::PlayerPrefs::Close();
        MainMenuManager::modeIndex = 0;
        MainMenuManager::skipCutScene = false;
    }
    // The statics outlive the fixture; a leftover skip or mode would change the opening in
    // whatever test runs next.
    void TearDown() override {
        MainMenuManager::skipCutScene = false;
        MainMenuManager::modeIndex = 0;
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
    }
    GameEnable& Build() {
        auto hidden = [](const char* name) -> eng::GameObject& {
            eng::GameObject& go = eng::GameObject::Create(name);
            go.SetActive(false);
            return go;
        };
        eng::GameObject& game = hidden("Game");
        // The plane is a child of the game container, so it is visible only when both are active.
        eng::GameObject& plane = eng::GameObject::Create("Plane", game.transform());
        eng::GameObject& story = hidden("Story");
        eng::GameObject& city = hidden("City");
        eng::GameObject& robot = eng::GameObject::Create("Robot");
        eng::GameObject& holder = hidden("Enabler");  // wakes once wired, as a built scene does
        auto& enabler = holder.AddComponent<GameEnable>();
        enabler.gameContainer = game;
        enabler.airplaneContainer = plane;
        enabler.cutSceneContainer = story;
        enabler.environment = city;
        enabler.objectsToDisableOnStart = {robot};
        holder.SetActive(true);
        Tick(2);
        return enabler;
    }
    // Looks at the whole parent chain and gives false for an empty or destroyed reference.
    static bool Shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }
};

TEST_F(GameEnableTest, TheStoryPlaysOnceInModeZeroOnlyAndTheTutorialIsLeftAlone) {
    struct Case {
        const char* name;
        bool tutorialDone, storySeen, skip;
        int mode;
        bool story, game, flagAfter, robotHidden;
    };
    // The first four values after the name are inputs, the last four the expected result. In the
    // third row mode 3 goes straight to the game and writes no flag, so the story is still due on
    // a later visit to mode 0; skipping from the menu leaves it due in the same way.
    const Case cases[] = {
        {"first level after the tutorial", true, false, false, 0, true, false, true, true},
        {"story already seen", true, true, false, 0, false, true, true, true},
        {"another mode on a first play", true, false, false, 3, false, true, false, true},
        {"the menu skips the story", true, false, true, 0, false, true, false, true},
        {"first-play tutorial", false, false, false, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row writes the story flag, and without deleting it the third and fourth rows
        // would no longer start from an unseen story.
        eng::PlayerPrefs::DeleteKey("TutorialLevel");
        eng::PlayerPrefs::DeleteKey("isCutScenePlayed");
        if (c.tutorialDone) eng::PlayerPrefs::SetInt("TutorialLevel", 1);
        if (c.storySeen) eng::PlayerPrefs::SetInt("isCutScenePlayed", 1);
        MainMenuManager::skipCutScene = c.skip;
        MainMenuManager::modeIndex = c.mode;
        GameEnable& enabler = Build();
        EXPECT_TRUE(Shown(enabler.environment)) << "the city shows as the enabler is created";
        EXPECT_EQ(Shown(enabler.cutSceneContainer), c.story);
        EXPECT_EQ(Shown(enabler.gameContainer), c.game);
        EXPECT_EQ(eng::PlayerPrefs::HasKey("isCutScenePlayed"), c.flagAfter);
        EXPECT_EQ(enabler.objectsToDisableOnStart[0]->activeSelf(), !c.robotHidden);
        if (c.story) {
            // Uses activeSelf because the hidden game container would make Shown false even if the
            // plane itself had been left on.
            EXPECT_FALSE(enabler.airplaneContainer->activeSelf()) << "the aeroplane waits for the story's end";
            enabler.airplaneContainer->SetActive(true);  // the last shot hands over to it
            enabler.ActivateGame();
            EXPECT_FALSE(Shown(enabler.cutSceneContainer));
            EXPECT_TRUE(Shown(enabler.gameContainer));
            EXPECT_TRUE(Shown(enabler.airplaneContainer));
        }
        // Destruction takes effect as the frame ends, hence the Tick; the next row then builds
        // into an empty scene.
        for (auto* root : eng::SceneManager::GetActiveScene().GetRootGameObjects()) eng::Destroy(*root);
        Tick();
    }
}

// Nothing finishes the story here, so the second opening can go to the game only if the flag was
// saved when the story began.
TEST_F(GameEnableTest, QuittingDuringTheStoryStillCountsItAsSeen) {
    eng::PlayerPrefs::SetInt("TutorialLevel", 1);
    GameEnable& first = Build();
    ASSERT_TRUE(Shown(first.cutSceneContainer));
    Restart();  // the app is closed mid-story and opened again on the same saved progress
    GameEnable& again = Build();
    EXPECT_FALSE(Shown(again.cutSceneContainer));
    EXPECT_TRUE(Shown(again.gameContainer));
}

}  // namespace
}  // namespace game::test
