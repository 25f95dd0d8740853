// The manager's life: it survives scene loads with its delay image, a second copy removes
// itself, and the app-open cap on resume ("BlockUser") holds across runs.
#include "AdsManagerFixture.h"

#include "engine/core/Scene.h"

#include <vector>

namespace game::test {
namespace {

void SceneWithAManager(eng::SceneBuild& build) {
    build.Step([] {
        eng::GameObject::Create("Ground");
        eng::GameObject::Create("AdsManager").AddComponent<AdsManager>();
    });
}

TEST_F(AdsManagerTest, SurvivesSceneLoadsAndASecondCopyRemovesItself) {
    eng::SceneManager::RegisterScene("First", 0, SceneWithAManager);
    eng::SceneManager::RegisterScene("Second", 1, SceneWithAManager);
    eng::SceneManager::LoadScene("First");
    Tick();
    AdsManager* first = AdsManager::instance;
    ASSERT_TRUE(first);
    eng::Ref<eng::GameObject> image = first->rewardedDelayImage;
    ASSERT_TRUE(image);

    eng::SceneManager::LoadScene("Second");
    Tick(2);
    EXPECT_EQ(AdsManager::instance, first);
    EXPECT_EQ(eng::FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_TRUE(image);

    // Still the working manager: its loads ran, and a reward shows the surviving image.
    RunFor(2.1);
    int runs = 0;
    first->ShowRewardedNimboPriority([&] { ++runs; });
    Tick();
    net->WatchToEnd();
    Tick();
    EXPECT_TRUE(image->activeSelf());
    RunFor(3.1);
    EXPECT_EQ(runs, 1);
}

/// Resumes the app `count` times; returns the resumes (1-based) on which an app-open ad showed.
std::vector<int> Resume(eng::Engine& engine, ads::ScriptedAdNetwork& net, int count,
                        const std::function<void(int)>& tick) {
    std::vector<int> shown;
    for (int i = 1; i <= count; ++i) {
        engine.NotifyApplicationPause(true);
        engine.NotifyApplicationPause(false);
        tick(1);
        if (auto s = net.currentSession(); s && s->format() == ads::AdFormat::AppOpen) {
            shown.push_back(i);
            net.Close();
        }
        tick(3);  // dismissed, reloaded, loaded
    }
    return shown;
}

TEST_F(AdsManagerTest, AppOpenAdsOnResumeStopForGoodAfterFiveAttempts) {
    eng::PlayerPrefs::Open(dataDir->path());
    StartManager();
    auto tick = [this](int frames) { Tick(frames); };
    EXPECT_EQ(Resume(*engine, *net, 16, tick), (std::vector<int>{4, 7, 10, 13, 16}));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(AdsManager::kBlockUserKey));
    EXPECT_TRUE(Resume(*engine, *net, 1, tick).empty());
    EXPECT_EQ(eng::PlayerPrefs::GetInt(AdsManager::kBlockUserKey), 1);

    // A later run on the same saved data: no resume ad at all, though one is loaded.
    eng::PlayerPrefs::Close();
    Restart();
    eng::PlayerPrefs::Open(dataDir->path());
    InstallNetwork();
    AdsManager& m = StartManager();
    ASSERT_TRUE(m.IsAdAvailable());
    EXPECT_TRUE(Resume(*engine, *net, 8, tick).empty());
    EXPECT_TRUE(eng::Log::CapturedContains("Application Paused"));
}

}  // namespace
}  // namespace game::test
