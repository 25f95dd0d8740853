// The city's moving things and its landing-plaza set pieces, played by real input from where the
// level puts the player: coins, roof props and the blimp turn and drift as the level runs; the
// bus depot delivers the character's bus to a robot walking into its bay; the fuel tanker's shot
// cuts in as the robot walks up, blows the tanker and hands over to the wreck; and a robot that
// walks into a park's pond loses the level, with the failed screen's tip a beat later.
#include "RealInputSession.h"

#include "content/city/CityMap.h"
#include "content/level/LevelScene.h"
#include "content/level/SceneBehaviours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/levelflow/CutSceneHandler.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"

#include <cmath>

namespace {

using eng::PlayerPrefs;
using game::MainManager;

class CityDressing : public e2e::RealSessionTest {
protected:
    void TearDown() override {
        content::skipLevelOpening = false;
        RealSessionTest::TearDown();
    }
    /// A returning player's first level, from the landing plaza, START clicked.
    void Play() {
        sprintToTargets = true;
        ASSERT_NO_FATAL_FAILURE(OpenLevelAtTheLanding());
    }
    static eng::Vec3 At() { return MainManager::instance->Robot->transform().position(); }
    static eng::GameObject& Find(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        EXPECT_TRUE(go) << path;
        return *go;
    }
    static std::string Where() {
        const eng::Vec3 p = At();
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
    }
    static float Yaw(const eng::Transform& t) { return t.eulerAngles().y; }
    static float TurnedBy(float from, float to) { return std::fabs(std::remainder(to - from, 360.0f)); }
};

TEST_F(CityDressing, TheCityMovesTheDepotDeliversTheTankerBlowsAndAPondEndsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Play());
    MainManager& mm = *MainManager::instance;
    const eng::Vec3 landing = At();

    // Things turn and drift on their own.
    eng::Transform& coin = *eng::GameObject::FindWithTag("Coin")->transform().Find("Face");
    eng::Transform& blimp = Find("Blimp").transform();
    eng::Transform& radar = *Find("RoofProps").transform().Find("RoofRadar0/Sweep");
    const float coinYaw = Yaw(coin), radarYaw = Yaw(radar);
    const eng::Vec3 blimpWas = blimp.position();
    RunFor(0.5);
    EXPECT_NEAR(TurnedBy(coinYaw, Yaw(coin)), 50.0f, 6.0f) << "a coin turns 100 degrees a second";
    EXPECT_NEAR(TurnedBy(radarYaw, Yaw(radar)), 45.0f, 6.0f) << "a radar sweeps 1.5 degrees a frame";
    const float drifted = glm::length(blimp.position() - blimpWas);
    EXPECT_GT(drifted, 2.0f) << "the blimp drifts 0.1 m a frame";
    EXPECT_LT(drifted, 3.5f);
    EXPECT_TRUE(blimp.Find("RunningLights")->gameObject().activeSelf()) << "its lights come on as it wakes";

    // The bus depot's bay: walking in unfolds the bus, which then stands there.
    eng::Transform& depot = Find("BusDepot").transform();
    eng::GameObject& parked = depot.Find("ParkedBus")->gameObject();
    eng::GameObject& delivery = depot.Find("BusDelivery")->gameObject();
    const eng::Vec3 bay = depot.Find("BayTrigger")->position();
    ASSERT_FALSE(parked.activeSelf());
    ASSERT_TRUE(RunTo(bay, [&] { return delivery.activeSelf(); }, 12.0)) << "the bay never noticed the robot, at " << Where();
    EXPECT_TRUE(RunUntil([&] { return parked.activeSelf(); }, 2.0)) << "the unfolding ends with the bus shown";
    EXPECT_FALSE(delivery.activeSelf());
    EXPECT_TRUE(Screenshot("dressing-bus-depot"));

    // The tanker: walking up to it cuts to its shot; it blows and the wreck stays.
    game::CutSceneHandler& tanker = *game::CutSceneHandler::instance;
    eng::GameObject& shot = *tanker.cutscenes[1];
    ASSERT_TRUE(tanker.cutscenes[0]->activeSelf()) << "the waiting scene shows from the start";
    ASSERT_TRUE(RunTo(tanker.vehicleBeforeExplosion->transform().position(), [&] { return shot.activeSelf(); }, 15.0))
        << "the tanker's shot never started, robot at " << Where();
    EXPECT_FALSE(tanker.cutscenes[0]->activeSelf());
    const eng::Camera* view = shot.transform().Find("ShotCamera")->gameObject().GetComponent<eng::Camera>();
    EXPECT_TRUE(view && view->isActiveAndEnabled());
    ASSERT_TRUE(RunUntil([&] { return tanker.vehicleAfterExplosion->activeSelf(); }, 2.0)) << "it never blew";
    EXPECT_FALSE(tanker.vehicleBeforeExplosion->activeSelf());
    EXPECT_TRUE(tanker.explosionParticles->activeInHierarchy()) << "the fire left the tanker before it was hidden";
    EXPECT_TRUE(Screenshot("dressing-tanker-blows"));
    ASSERT_TRUE(RunUntil([&] { return tanker.cutscenes[2]->activeSelf(); }, 4.0)) << "the shot never handed over";
    EXPECT_FALSE(shot.activeSelf());
    RunFor(1.0);
    EXPECT_TRUE(tanker.cutscenes[2]->activeSelf()) << "the wreck's smoke stays";
    EXPECT_FALSE(mm.isFailed);

    // The nearest deep water: walked into, it loses the level.
    const content::DressingPlan plan = content::PlanDressing(*content::CityMap::Find()->layout, landing);
    std::vector<content::GroundRect> waters = plan.ponds;
    waters.insert(waters.end(), plan.river.begin(), plan.river.end());
    auto nearest = [&](const content::GroundRect& r) {
        const eng::Vec2 p = glm::clamp(eng::Vec2(At().x, At().z), r.min, r.max);
        return eng::Vec3{p.x, At().y, p.y};
    };
    eng::Vec3 water = nearest(waters.front());
    for (const content::GroundRect& r : waters)
        if (FlatDistance(nearest(r), At()) < FlatDistance(water, At())) water = nearest(r);
    water += eng::Normalized(Flat(water - At())) * 6.0f;  // well in, not on the edge
    ASSERT_TRUE(RunTo(water, [&] { return mm.isFailed; }, 40.0)) << "the water took nothing, robot at " << Where();
    ASSERT_TRUE(RunUntil([] { return Active("PanelCanvas/failedPanel"); }, 4.0));
    EXPECT_FALSE(Active("PanelCanvas/failedPanel/Tip")) << "the tip comes a beat after the screen";
    RunFor(1.4);
    EXPECT_TRUE(Active("PanelCanvas/failedPanel/Tip"));
    EXPECT_EQ(eng::Time::timeScale, 0.0f);
    EXPECT_TRUE(Screenshot("dressing-pond-failed"));
}

}  // namespace
