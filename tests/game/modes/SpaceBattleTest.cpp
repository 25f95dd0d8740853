// The climb to space rises 10 a frame to 1200 under the chase camera and a galaxy sky, then hands
// the view to the flight camera; the fall's object swap hides one set and shows the other; an
// enemy jet circles its patrol, fires at the player in range and is reported once shot down.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/LevelController.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "game/modes/SpaceBattle.h"
#include "game/modes/SpaceBattleJet.h"
#include "game/modes/SpaceFallManager.h"
#include "game/transform/DroneParts.h"
#include "packages/followcam/SmoothFollow.h"
#include "packages/weapons/WeaponController.h"

namespace game::test {
namespace {

// Runs the climb to space, the fall's object swap and a patrolling jet on real scene objects,
// advancing them with Tick or RunFor and reading back what changed. MakeClimb builds a ship with
// both camera rigs and leaves the climb switched off, so a climb test chooses the height and skies
// first and then enables it. Those tests look at the cameras and planets through the fixture's
// fields, and at the sky through the global RenderSettings::skybox. The jet test instead loads a
// level, because kills are reported to its MainManager.
class SpaceBattleTest : public LevelSceneTest {
protected:
    // Switches the climb off before wiring its fields, so the caller's SetEnabled(true) is what
    // starts it, with cameras, planets and skies already in place. Call it once per test: a second
    // call would point the fixture's fields at the new rigs.
    SpaceBattle& MakeClimb(float height, std::vector<eng::MaterialPtr> skies) {
        eng::GameObject& ship = MakeObject("Ship");
        ship.transform().SetPosition({5, height, -3});
        eng::GameObject& flightRig = MakeObject("FlightCam");
        flightRig.AddComponent<eng::Camera>();
        flight = &flightRig.AddComponent<DroneCamera>();
        eng::GameObject& chaseRig = MakeObject("ChaseCam");
        chaseView = &chaseRig.AddComponent<eng::Camera>();
        chase = &chaseRig.AddComponent<followcam::SmoothFollow>();
        chase->target = &ship.transform();
        // Starts inactive, so finding it active later shows that enabling the climb turned it on.
        planets = MakeObject("Planets", nullptr, false);
        auto& climb = ship.AddComponent<SpaceBattle>();
        climb.SetEnabled(false);
        climb.droneCam = *flight;
        climb.smoothFollowCam = *chase;
        climb.spacePlanets = planets;
        climb.galaxySkybox = std::move(skies);
        return climb;
    }
    // Borrowed pointers to components on the rigs, null until MakeClimb runs.
    DroneCamera* flight = nullptr;
    followcam::SmoothFollow* chase = nullptr;
    eng::Camera* chaseView = nullptr;
    eng::Ref<eng::GameObject> planets;
};

TEST_F(SpaceBattleTest, TheClimbRisesTenAFrameToTheEdgeOfSpaceThenTheFlightCameraTakesOver) {
    eng::MaterialPtr galaxy = eng::Material::Create(eng::Color::Black(), "Galaxy");
    SpaceBattle& climb = MakeClimb(1100.0f, {galaxy});
    climb.SetEnabled(true);
    // No frame has run yet, so everything checked before the first Tick is done by enabling alone.
    EXPECT_TRUE(climb.shouldGoUp);
    EXPECT_EQ(eng::RenderSettings::skybox, galaxy) << "one sky: always that one";
    EXPECT_TRUE(planets->activeSelf());
    EXPECT_FALSE(flight->enabled());
    EXPECT_TRUE(chase->enabled());
    EXPECT_TRUE(chaseView->enabled());
    Tick();
    EXPECT_FLOAT_EQ(climb.transform().position().y, 1110.0f);
    // Nine more frames of 10 take 1110 to exactly 1200, and the flag is still set there. The
    // following frame clears it without moving the ship.
    Tick(9);
    EXPECT_FLOAT_EQ(climb.transform().position().y, 1200.0f);
    EXPECT_TRUE(climb.shouldGoUp) << "reaching 1200 ends the climb on the next frame";
    Tick();
    EXPECT_FALSE(climb.shouldGoUp);
    EXPECT_FLOAT_EQ(climb.transform().position().y, 1200.0f);
    EXPECT_TRUE(flight->enabled());
    EXPECT_FALSE(chase->enabled());
    EXPECT_FALSE(chaseView->enabled()) << "the chase view goes with its camera";

    climb.SetEnabled(false);
    EXPECT_FALSE(planets->activeSelf());
    EXPECT_EQ(eng::RenderSettings::skybox, galaxy) << "the sky stays as it was set";
}

TEST_F(SpaceBattleTest, AtTheEdgeAlreadyTheFlightCameraComesOnTheFirstFrame) {
    // 1500 is already past the 1200 edge, so the first frame must end the climb without pulling
    // the ship down to 1200.
    SpaceBattle& climb = MakeClimb(1500.0f, {});
    // The skybox is global, so it is cleared first; otherwise a sky left from elsewhere could
    // decide the check below.
    eng::RenderSettings::skybox = nullptr;
    climb.SetEnabled(true);
    EXPECT_EQ(eng::RenderSettings::skybox, nullptr) << "no skies given: the sky is left alone";
    Tick();
    EXPECT_FALSE(climb.shouldGoUp);
    EXPECT_FLOAT_EQ(climb.transform().position().y, 1500.0f);
    EXPECT_TRUE(flight->enabled());
}

TEST_F(SpaceBattleTest, TheFallSwapHidesOneSetAndShowsTheOtherWithoutRestoringTheFirst) {
    eng::GameObject& gone = MakeObject("Planets");
    eng::GameObject& back = MakeObject("Controls", nullptr, false);
    // Created inactive so that both lists are filled before activation acts on them.
    eng::GameObject& swapObj = MakeObject("FallCam", nullptr, false);
    auto& swap = swapObj.AddComponent<SpaceFallManager>();
    swap.objectsToDisable.push_back(gone);
    swap.objectsToEnable.push_back(back);
    // Activation does only the hiding half; the second set waits until the swap object is switched
    // off again.
    swapObj.SetActive(true);
    EXPECT_FALSE(gone.activeSelf());
    EXPECT_FALSE(back.activeSelf());
    swapObj.SetActive(false);
    EXPECT_TRUE(back.activeSelf());
    EXPECT_FALSE(gone.activeSelf());
}

TEST_F(SpaceBattleTest, AJetCirclesItsPatrolFiresInRangeAndCountsOnceWhenShotDown) {
    MainManager& mm = LoadLevel(1, 0);
    eng::GameObject& root = MakeObject("Jets0");
    auto& waves = root.AddComponent<LevelController>();
    // The level reaches its jets through this root, whose LevelController lists them in
    // enemyWaves.
    mm.airPlanes.push_back(root);

    eng::GameObject& jet = MakeObject("Jet", &root.transform());
    jet.AddComponent<eng::BoxCollider>().SetSize({6, 2, 8});
    jet.AddComponent<eng::Rigidbody>().SetKinematic(true);
    auto& receiver = jet.AddComponent<DamageManager>();
    receiver.isJet = true;
    // Each hit below carries 10, so the first one already brings the jet down and the second lands
    // on a jet that is finished.
    receiver.HP = 1;
    eng::GameObject& muzzle = MakeObject("Gun", &jet.transform());
    auto& gun = jet.AddComponent<weapons::WeaponController>();
    weapons::Weapon w;
    w.fireRate = 2.0f;
    w.range = 300.0f;
    w.muzzle = &muzzle.transform();
    gun.weapons.push_back(w);
    int shots = 0;
    // Counts ray hits rather than trigger pulls, so a shot that meets no collider leaves the count
    // alone.
    gun.onHit = [&](const eng::RaycastHit&) { ++shots; };
    auto& flight = jet.AddComponent<SpaceBattleJet>();
    flight.patrolCentre = {0, 80, 0};
    flight.radius = 50.0f;
    flight.speed = 25.0f;
    // Without bobbing the height stays at the patrol centre's 80, which allows the tight 0.01
    // tolerance below.
    flight.bob = 0.0f;
    flight.gun = gun;
    flight.muzzle = &muzzle.transform();
    waves.enemyWaves.push_back(jet);
    waves.enemyWaves.push_back(MakeObject("SecondJet"));  // the level sends two

    // The player hangs far out of range: the jet circles and holds its fire.
    eng::GameObject& player = *TransformHandler::instance->Robot;
    player.AddComponent<eng::BoxCollider>().SetSize({3, 3, 3});
    player.AddComponent<eng::Rigidbody>().SetKinematic(true);
    // At z 1000 the player is at least 950 from any point of the 50 m circle, well beyond the
    // gun's 300.
    player.transform().SetPosition({0, 80, 1000});
    RunFor(1.0);
    const eng::Vec3 p = jet.transform().position();
    // The patrol centre has x and z of 0, so the horizontal length of the position is the distance
    // from the centre.
    EXPECT_NEAR(std::hypot(p.x, p.z), 50.0f, 0.5f) << "on its circle";
    EXPECT_NEAR(p.y, 80.0f, 0.01f);
    EXPECT_GT(flight.angle, 0.4f) << "25 m/s on a 50 m circle turns half a radian a second";
    EXPECT_EQ(shots, 0);

    player.transform().SetPosition({0, 80, 0});  // the circle's centre: 50 m from the jet
    RunFor(1.6);
    EXPECT_GE(shots, 2) << "in range it turns its gun on the player and fires";

    receiver.ApplyDamage(weapons::DamagePack{10, {}});
    receiver.ApplyDamage(weapons::DamagePack{10, {}});
    EXPECT_EQ(mm.jetsDestroyed, 1) << "one jet, one report";
    EXPECT_FALSE(mm.isWon) << "the level sends two";
}

}  // namespace
}  // namespace game::test
