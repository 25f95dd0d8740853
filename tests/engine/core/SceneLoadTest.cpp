// Background loading: the bar really moves over several frames, then the scene swaps in.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

namespace {

using SceneLoad = eng::test::EngineTest;

TEST_F(SceneLoad, BackgroundLoadMovesProgressOverSeveralFramesThenActivates) {
    eng::SceneManager::RegisterScene("Menu", 1, [](eng::SceneBuild& build) {
        // The builder only queues the eight steps; the load runs them later, so each keeps its own
        // copy of i.
        for (int i = 0; i < 8; ++i)
            build.Step([i] { eng::GameObject::Create("Piece" + std::to_string(i)); });
    });
    eng::SceneManager::SetBackgroundBudget(0);  // one step a frame: deterministic
    auto& old = eng::GameObject::Create("OldThing");
    eng::Ref<eng::GameObject> oldRef(old);
    auto op = eng::SceneManager::LoadSceneAsync("Menu");
    std::vector<float> seen;
    // The limit of 50 frames ends the loop if the load never finishes; the check of isDone below
    // then fails instead of the test hanging.
    while (!op->isDone && seen.size() < 50) {
        Tick();
        seen.push_back(op->progress);
        if (!op->isDone) {
            EXPECT_TRUE(oldRef) << "the old scene plays on while the new one builds";
            EXPECT_EQ(eng::GameObject::Find("Piece0"), nullptr) << "pieces stay out of the game until activation";
        }
    }
    ASSERT_TRUE(op->isDone);
    // Eight steps at one a frame need at least eight frames, so a load done in one go fails here.
    EXPECT_GE(seen.size(), 8u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 0.5f);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_FALSE(oldRef);
    EXPECT_NE(eng::GameObject::Find("Piece7"), nullptr);
}

TEST_F(SceneLoad, HeldActivationWaitsAndReloadByBuildIndexRebuildsTheScene) {
    int builds = 0;
    eng::SceneManager::RegisterScene("GamePlay", 3, [&](eng::SceneBuild&) {
        ++builds;
        eng::GameObject::Create("Level");
    });
    auto op = eng::SceneManager::LoadSceneAsync("GamePlay");
    // Set before the first Tick after the request, since the load could otherwise activate in that
    // frame.
    op->allowSceneActivation = false;
    Tick(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_LT(op->progress, 1.0f);
    op->allowSceneActivation = true;
    Tick();
    EXPECT_TRUE(op->isDone);
    // Both builds make an object called Level, so only a Ref to the first one can tell that the
    // reload replaced it.
    eng::Ref<eng::GameObject> first(eng::GameObject::Find("Level"));
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex());
    Tick();
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(first);
    EXPECT_NE(eng::GameObject::Find("Level"), nullptr);
}

TEST_F(SceneLoad, AnUnknownSceneIsAClearErrorAndNothingChanges) {
    auto& keep = eng::GameObject::Create("Keep");
    eng::Ref<eng::GameObject> ref(keep);
    eng::SceneManager::LoadScene("Nowhere");
    Tick();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(eng::Log::CapturedContains("no scene of that name", eng::LogLevel::Error));
}

TEST_F(SceneLoad, AnUnknownBackgroundLoadFinishesAtOnceWithItsErrorAndTheLoadUnderWayGoesOn) {
    eng::SceneManager::RegisterScene("Menu", 1, [](eng::SceneBuild& build) {
        build.Step([] { eng::GameObject::Create("MenuRoot"); });
    });
    auto underWay = eng::SceneManager::LoadSceneAsync("Menu");
    struct Case {
        const char* how;
        std::shared_ptr<eng::AsyncOperation> op;
        const char* named;  // what the error names
    };
    // Both bad requests are made here, while the Menu load is pending and before any Tick, so the
    // checks below see what the call itself returned.
    const Case cases[] = {
        {"by name", eng::SceneManager::LoadSceneAsync("Nowhere"), "\"Nowhere\""},
        {"by build index", eng::SceneManager::LoadSceneAsync(42), "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A loading bar that waits for isDone would otherwise wait for ever.
        EXPECT_TRUE(c.op->isDone);
        EXPECT_NE(c.op->error.find(c.named), std::string::npos) << c.op->error;
        // isDone with progress at 0 is how a failed load looks, so a caller has to read error to
        // tell it from a finished one.
        EXPECT_FLOAT_EQ(c.op->progress, 0.0f) << "nothing was loaded";
    }
    Tick(3);
    EXPECT_TRUE(underWay->isDone) << "a failed request does not cancel the load under way";
    EXPECT_TRUE(underWay->error.empty());
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_NE(eng::GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoad, LoadingAHeldSceneFinishesItsBuildInsteadOfBuildingItAgain) {
    // A splash builds the menu ahead, held back; its own LoadScene of the menu then activates
    // that build. A load of the same scene that is not held, or of another scene, starts afresh.
    struct Case {
        const char* story;
        bool held;
        const char* loaded;  // the scene LoadScene asks for
        int builds;          // times the menu's builder ran in all
        int stepsRun;        // the menu's steps run in all
    };
    // Two of the menu's four steps run before LoadScene. Held, the same build runs the other two:
    // 4 in all. Not held, a second build runs all four on top: 6. With Other asked for, the menu
    // stops at 2.
    const Case cases[] = {
        {"held, then loaded by name: the build goes on", true, "Menu", 1, 4},
        {"not held: the newer load builds again", false, "Menu", 2, 4 + 2},
        {"held, then another scene: the held build goes", true, "Other", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        Restart();
        int builds = 0, steps = 0;
        // The builder and its steps refer to counters that end with this pass of the loop, so the
        // menu must not be built after it. Restart comes before the next pass registers its own.
        eng::SceneManager::RegisterScene("Menu", 1, [&](eng::SceneBuild& build) {
            ++builds;
            for (int i = 0; i < 4; ++i)
                build.Step([&steps, i] {
                    ++steps;
                    eng::GameObject::Create("Piece" + std::to_string(i));
                });
        });
        eng::SceneManager::RegisterScene("Other", 2, [](eng::SceneBuild& build) {
            build.Step([] { eng::GameObject::Create("OtherRoot"); });
        });
        eng::SceneManager::SetBackgroundBudget(0);  // one step a frame
        auto ahead = eng::SceneManager::LoadSceneAsync("Menu");
        ahead->allowSceneActivation = !c.held;
        Tick(2);  // two of the four steps built
        ASSERT_EQ(steps, 2);
        ASSERT_FALSE(ahead->isDone);
        eng::SceneManager::LoadScene(c.loaded);
        // One frame is enough although the background budget is one step: a plain LoadScene runs
        // all the steps left, two or four of them, within it.
        Tick();
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), c.loaded);
        EXPECT_EQ(builds, c.builds);
        EXPECT_EQ(steps, c.stepsRun);
        // True in the first case only. In the second the menu does become active, but through the
        // newer build, so the older operation stays unfinished.
        EXPECT_EQ(ahead->isDone, c.held && std::string(c.loaded) == "Menu") << "the held load is the one that finished";
        if (std::string(c.loaded) == "Menu") {
            for (int i = 0; i < 4; ++i) EXPECT_NE(eng::GameObject::Find("Piece" + std::to_string(i)), nullptr) << i;
            int pieces = 0;
            // Find gives a single match and would not show a duplicate, so the roots are counted;
            // rfind from position 0 matches only names that begin with Piece.
            for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
                pieces += root->name.rfind("Piece", 0) == 0;
            EXPECT_EQ(pieces, 4) << "one of each piece: nothing was built twice into the scene";
        } else {
            EXPECT_EQ(eng::GameObject::Find("Piece0"), nullptr) << "what the held load built went with it";
        }
    }
}

}  // namespace
