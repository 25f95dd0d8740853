// The race scene headless: the chosen body drives by the vehicle package on the streaming road,
// the road keeps ahead of it, the pooled traffic is overtaken (closely: a near miss), a wrecked
// traffic car pays its bonus and comes back whole, and a crash ends the run and pays it once.
#include "content/highway/HighwayScene.h"
#include "content/highway/HighwayWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "game/enemies/DamageManager.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/highway/RoadStream.h"
#include "packages/highway/RunResults.h"
#include "packages/highway/Traffic.h"
#include "packages/highway/TrafficCar.h"
#include "packages/vehicle/CarController.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using highway::HighwayRacer;
using highway::TrafficCar;

class HighwayScene : public eng::test::GameTest {
protected:
    void SetUp() override {
        eng::PlayerPrefs::Close();
        GameTest::SetUp();
        content::RegisterHighwayScene();
        eng::SceneManager::LoadScene(game::GameScenes::Highway);
        Tick(3);
        ASSERT_NE(HighwayRacer::instance, nullptr);
    }
    void TearDown() override {
        GameTest::TearDown();
        eng::PlayerPrefs::Close();
    }
    static HighwayRacer& Racer() { return *HighwayRacer::instance; }
    static vehicle::CarController& Car() { return *Racer().car; }
    static highway::Traffic& Traffic() { return *Racer().traffic; }
    static eng::Vec3 At() { return Racer().transform().position(); }
    /// Full gas through the count-down and `seconds` more.
    void Accelerate(double seconds) {
        Car().SetInput(1, 0, 0);
        RunFor(Racer().countDownSeconds + seconds);
    }
    /// Clears the road: every traffic car taken back, none launched again until the next frame.
    static void ClearTraffic() {
        for (const auto& car : Traffic().pool()) car->gameObject().SetActive(false);
    }
    /// A car of the pool put `ahead` metres before the player at `x`, driving at `kmh`.
    static TrafficCar& PlaceCar(float x, float ahead, float kmh) {
        ClearTraffic();
        TrafficCar& car = *Traffic().pool().front();
        car.Launch({x, 0, At().z + ahead}, x, kmh / 3.6f);
        return car;
    }
};

TEST_F(HighwayScene, TheRoadStreamsAheadOfTheCarThroughTheTraffic) {
    EXPECT_EQ(Racer().phase(), highway::RunPhase::CountDown);
    Racer().damagePerKmh = Racer().grindPerSecond = 0.0f;  // straight through whatever is in the lane: this run is about the road
    Accelerate(12.0);
    EXPECT_EQ(Racer().phase(), highway::RunPhase::Running);
    ASSERT_GT(At().z, 250.0f) << "the car drives on the road";
    EXPECT_NEAR(At().y, 0.0f, 0.5f) << "on its wheels on the road";
    auto* road = eng::FindObjectOfType<highway::RoadStream>();
    ASSERT_TRUE(road);
    EXPECT_GT(road->moves(), 3);
    EXPECT_GT(road->frontZ(), At().z + 300.0f) << "the road reaches on ahead";
    EXPECT_GE(Traffic().activeCount(), Traffic().startCars);
    EXPECT_EQ(Traffic().made(), Traffic().poolSize);
    EXPECT_GT(Racer().score().points(), static_cast<int>(Racer().metres())) << "fast driving scores above one a metre";

    // The first checkpoint buys time.
    ASSERT_TRUE(RunUntil([] { return Racer().metres() >= Racer().checkpointMetres - 30.0f; }, 40.0));
    EXPECT_EQ(Racer().checkpoints(), 0);
    const float before = Racer().timeLeft();
    ASSERT_TRUE(RunUntil([] { return Racer().checkpoints() == 1; }, 5.0));
    EXPECT_GT(Racer().timeLeft(), before + Racer().checkpointSeconds - 1.5f);
}

TEST_F(HighwayScene, PassingACarCloselyIsAnOvertakeAndANearMiss) {
    Accelerate(4.0);
    ASSERT_GT(Racer().kmh(), Racer().nearMissMinKmh);
    const int overtakes = Racer().score().overtakes(), nearMisses = Racer().score().nearMisses();
    // A slow car in the next lane, its side 0.6 m from the player's.
    TrafficCar& slow = PlaceCar(At().x + 2.0f + 0.6f, 25.0f, 40.0f);
    RunFor(2.0);
    EXPECT_TRUE(slow.passed);
    EXPECT_EQ(Racer().score().overtakes(), overtakes + 1);
    EXPECT_EQ(Racer().score().nearMisses(), nearMisses + 1);
    // One two lanes over is only an overtake.
    TrafficCar& far = PlaceCar(At().x - 2 * content::highway::kLaneWidth, 25.0f, 40.0f);
    RunFor(2.0);
    EXPECT_TRUE(far.passed);
    EXPECT_EQ(Racer().score().overtakes(), overtakes + 2);
    EXPECT_EQ(Racer().score().nearMisses(), nearMisses + 1);
}

TEST_F(HighwayScene, AWreckedTrafficCarPaysEachTimeAndComesBackWhole) {
    Accelerate(1.0);
    TrafficCar& car = PlaceCar(content::highway::kLanes[0], 60.0f, 60.0f);
    auto* receiver = car.GetComponent<game::DamageManager>();
    ASSERT_TRUE(receiver);
    ASSERT_TRUE(receiver->isHighwayTraffic);
    for (int wreck = 1; wreck <= 2; ++wreck) {
        car.gameObject().SendMessage("ApplyDamage", 150);
        EXPECT_FALSE(car.gameObject().activeSelf()) << "wreck " << wreck << " takes it off the road";
        EXPECT_TRUE(car.immobilized);
        EXPECT_EQ(Racer().score().destroyed(), wreck) << "the bonus is paid on every wreck";
        // The pool puts the free car back on the road, whole.
        ASSERT_TRUE(RunUntil([&] { return car.gameObject().activeSelf(); }, 1.0));
        EXPECT_EQ(receiver->HP, 100);
        EXPECT_FALSE(car.immobilized);
    }
}

TEST_F(HighwayScene, PushingACarAlongWearsTheCarDownToAWreck) {
    Accelerate(2.0);
    const float kmh = Racer().kmh();
    PlaceCar(At().x, 12.0f, kmh - 12.0f);  // just ahead, a little slower: the bump is gentle
    ASSERT_TRUE(RunUntil([] { return Racer().health() < Racer().maxHealth; }, 5.0)) << "never touched";
    const int afterBump = Racer().health();
    EXPECT_GT(afterBump, 70) << "a gentle bump costs little";
    RunFor(1.0);
    EXPECT_LT(Racer().health(), afterBump - 15) << "pressed against it, the car wears down";
    ASSERT_TRUE(RunUntil([] { return Racer().phase() == highway::RunPhase::Ended; }, 6.0));
    EXPECT_EQ(Racer().endReason(), highway::RunEnd::Crashed);
}

TEST_F(HighwayScene, ACarThatStandsStillRunsOutOfTime) {
    RunFor(Racer().countDownSeconds + Racer().startSeconds - 1.0);
    EXPECT_EQ(Racer().phase(), highway::RunPhase::Running);
    EXPECT_NEAR(Racer().timeLeft(), 1.0f, 0.1f);
    RunFor(1.2);
    EXPECT_EQ(Racer().phase(), highway::RunPhase::Ended);
    EXPECT_EQ(Racer().endReason(), highway::RunEnd::TimedOut);
    ASSERT_TRUE(RunUntil([] { return eng::GameObject::Find("RaceScreens/RaceResults/Card/Title") != nullptr; }, 3.0));
    EXPECT_EQ(eng::GameObject::Find("RaceScreens/RaceResults/Card/Title")->GetComponent<eng::Text>()->text, "TIME UP!");
}

TEST_F(HighwayScene, ACrashEndsTheRunAndPaysItOnce) {
    eng::PlayerPrefs::SetInt("CashEarned", 100);
    eng::PlayerPrefs::SetInt("DiamondsEarned", 5);
    Accelerate(5.0);
    PlaceCar(At().x, 40.0f, 30.0f);  // dead ahead, far slower
    ASSERT_TRUE(RunUntil([] { return Racer().phase() == highway::RunPhase::Ended; }, 5.0)) << "no crash";
    EXPECT_EQ(Racer().endReason(), highway::RunEnd::Crashed);
    EXPECT_EQ(Racer().health(), 0);
    const highway::RunSummary run = highway::SummaryOf(Racer(), 0);
    ASSERT_TRUE(RunUntil([] { return eng::GameObject::Find("RaceScreens/RaceResults") != nullptr; }, 3.0))
        << "the results never showed";
    EXPECT_GT(run.coins, 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 100 + run.coins);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("DiamondsEarned"), 5 + run.diamonds);
    auto* results = eng::FindObjectOfType<highway::RunResults>();
    ASSERT_TRUE(results);
    EXPECT_FALSE(results->Pay(run));
    RunFor(2.0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 100 + run.coins) << "paid once";
}


// Roadside billboards come closer and rise on the screen as the car drives at them; one standing
// as high as the lamps passed right behind the score panel in the top-left corner.
TEST_F(HighwayScene, TheRoadsideBillboardsNeverPassBehindTheScorePanel) {
    // The board of the open-fields scenery: its sub-mesh drawn in the billboard material.
    auto boardCorners = [](const eng::GameObject& scenery) {
        std::vector<eng::Vec3> corners;
        const auto* r = scenery.GetComponent<eng::MeshRenderer>();
        if (!r || !r->mesh) return corners;
        for (int s = 0; s < r->mesh->subMeshCount(); ++s) {
            const eng::MaterialPtr m = r->MaterialFor(s);
            if (!m || m->name != "Billboard") continue;
            const eng::SubMesh sub = r->mesh->subMesh(s);
            for (uint32_t i = sub.indexStart; i < sub.indexStart + sub.indexCount; ++i)
                corners.push_back(scenery.transform().TransformPoint(r->mesh->positions[r->mesh->indices[i]]));
        }
        return corners;
    };
    for (eng::Vec2 screen : {eng::Vec2{1280, 720}, eng::Vec2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        eng::SetHeadlessScreenSize(screen);
        eng::SceneManager::LoadScene(game::GameScenes::Highway);
        Tick(3);
        Racer().damagePerKmh = Racer().grindPerSecond = 0.0f;
        Car().SetInput(1, 0, 0);
        const eng::GameObject* panel = eng::GameObject::Find("RaceHud/ScorePanel");
        ASSERT_TRUE(panel);
        int boardsSeen = 0, worst = 0;
        for (int frame = 0; frame < 60 * 40; ++frame) {
            ClearTraffic();  // an empty road: the run is about what stands beside it
            Tick();
            const eng::ScreenRect score = panel->GetComponent<eng::RectTransform>()->GetScreenRect();
            const eng::Camera* cam = eng::Camera::main();
            ASSERT_TRUE(cam);
            for (const eng::MeshRenderer* r : eng::FindObjectsOfType<eng::MeshRenderer>()) {
                if (r->gameObject().name != "Scenery2") continue;
                eng::ScreenRect drawn{{1e9f, 1e9f}, {-1e9f, -1e9f}};
                bool inFront = true;
                for (const eng::Vec3& c : boardCorners(r->gameObject())) {
                    const eng::Vec3 p = cam->WorldToScreenPoint(c);
                    if (p.z <= 0) inFront = false;
                    const eng::Vec2 at{p.x, p.y};  // y down, as the panel's rect
                    drawn.min = glm::min(drawn.min, at);
                    drawn.max = glm::max(drawn.max, at);
                }
                if (!inFront || drawn.empty() || drawn.Intersect({{0, 0}, screen}).empty()) continue;
                ++boardsSeen;
                const eng::ScreenRect o = drawn.Intersect(score);
                if (!o.empty()) worst = std::max(worst, static_cast<int>(o.width() * o.height()));
            }
        }
        EXPECT_GT(boardsSeen, 0) << "no billboard came by in forty seconds";
        EXPECT_EQ(worst, 0) << "a billboard was drawn behind the score panel (" << worst << " px)";
    }
}

}  // namespace
