// The traffic spawner: which templates it draws, the shared limits, where it may place things
// (free nodes, never in the player's view), how it sets a car's driver up from its node, the
// per-mode pedestrian sets, and dragons that come only while the player flies high.
#include "TrafficSceneFixture.h"
#include "game/enemies/DragonNode.h"

#include <map>
#include <set>

namespace game::test {
namespace {

// Tests work the spawner in two ways: some call an Instantiate method directly to look at one
// placement, others set the switches and intervals and let frames run. The counts and limits live
// in the manager, and destroying a spawned object lowers its count, so tests clear what they made
// before the next case.
class CreateAITest : public TrafficSceneTest {};

TEST_F(CreateAITest, TheMummyIsEveryPedestrianWithMummiesOnAndNeverOneWithout) {
    BakeGround();
    manager->humanTemplates = Templates("Human", 5, &DistanceCleanup::human);
    // A zero interval gives many draws in one second, which the exact sets of names below depend
    // on.
    spawner->enemyInstantiateTime = 0.0f;  // one every frame
    for (bool mummies : {true, false}) {
        spawner->createHumans = true;
        spawner->createMummies = mummies;
        RunFor(1.0);
        spawner->createHumans = false;
        std::set<std::string> seen;
        for (DistanceCleanup* d : eng::FindObjectsOfType<DistanceCleanup>()) {
            seen.insert(d->gameObject().name);
            eng::DestroyImmediate(d->gameObject());
        }
        if (mummies) {
            // The mummy is the last of the five templates. With mummies on it is the sole choice;
            // with them off the draw covers indexes 0 to 3, and each of those four must turn up at
            // least once.
            EXPECT_EQ(seen, std::set<std::string>{"Human4"});
        } else {
            EXPECT_EQ(seen, (std::set<std::string>{"Human0", "Human1", "Human2", "Human3"}));
        }
        EXPECT_EQ(manager->currentHumans, 0) << "each one removed lowered the count";
    }
}

// The first two vehicle templates are the police cars. With police off the draw starts at index 2,
// so four templates leave Car2 and Car3.
TEST_F(CreateAITest, PoliceCarsJoinOnlyOnceThePoliceAreOn) {
    manager->vehicleTemplates = Templates("Car", 4, &DistanceCleanup::vehicle);
    roads::RoadNodePoint& node = RoadNode({0, 0, 60}, {1, 0, 0});
    for (bool police : {false, true}) {
        spawner->isPolice = police;
        std::set<std::string> seen;
        // Enough draws to make a missing name very unlikely: if the four are drawn evenly, the
        // chance that one is absent after 80 is about four in ten billion.
        for (int i = 0; i < 80; ++i) {
            spawner->InstantiateVehicle(node);
            ASSERT_TRUE(spawner->AiVehicleCreated);
            EXPECT_EQ(spawner->AiVehicleCreated->name, "AIVehicle");
            // Every car made is renamed AIVehicle, so the template it came from is read from the
            // spawner's AIVehicle.
            seen.insert(spawner->AIVehicle.name);
            // Removed at once, or the car would keep the node occupied and the next call would
            // place nothing.
            eng::DestroyImmediate(*spawner->AiVehicleCreated);
        }
        if (police) EXPECT_EQ(seen, (std::set<std::string>{"Car0", "Car1", "Car2", "Car3"}));
        else EXPECT_EQ(seen, (std::set<std::string>{"Car2", "Car3"}));
    }
}

TEST_F(CreateAITest, AtTheLimitsNothingComesAndEachCleanUpFreesOnePlace) {
    manager->vehicleTemplates = Templates("Car", 3, &DistanceCleanup::vehicle);
    manager->maxVehicles = 3;
    // Eight nodes on a 60 m circle, 0.8 radians apart. Neighbours are about 47 m from each other,
    // and the last is about 40 m from the first, so a car on one node does not block the next and
    // the limit alone stops the count at three.
    for (int i = 0; i < 8; ++i) RoadNode({std::cos(i * 0.8f) * 60.0f, 0, std::sin(i * 0.8f) * 60.0f}, {1, 0, 0});
    spawner->createVehicles = true;
    spawner->InstantiateTime = 0.0f;
    RunFor(1.0);
    EXPECT_EQ(manager->currentVehicles, 3);
    EXPECT_EQ(Alive("AIVehicle"), 3) << "eight free nodes, three places";
    eng::GameObject* one = nullptr;
    for (eng::GameObject* root : eng::detail::LoadedRoots())
        if (root->name == "AIVehicle") one = root;
    // Destroy takes effect at the end of the frame. During the first Tick the spawner still counts
    // three and adds nothing; then the count falls to two, and the second Tick fills the place.
    eng::Destroy(*one);
    Tick();
    EXPECT_EQ(manager->currentVehicles, 2) << "gone at the end of the frame, and its count with it";
    Tick();
    EXPECT_EQ(manager->currentVehicles, 3) << "the freed place is taken again";
    EXPECT_EQ(Alive("AIVehicle"), 3);
    manager->maxVehicles = 0;
    RunFor(0.5);
    EXPECT_EQ(Alive("AIVehicle"), 3) << "a lower limit removes nothing, it only stops spawning";
}

TEST_F(CreateAITest, NothingIsPlacedWhereThePlayerCanSeeIt) {
    BakeGround();
    // The view test needs a camera, so it is made before spawning starts.
    Eyes();
    manager->vehicleTemplates = Templates("Car", 3, &DistanceCleanup::vehicle);
    manager->humanTemplates = Templates("Human", 2, &DistanceCleanup::human);
    RoadNode({0, 0, 60}, {1, 0, 0});   // in front of the camera
    RoadNode({0, 0, -60}, {1, 0, 0});  // behind it
    spawner->SetTraffic(true);
    spawner->InstantiateTime = spawner->enemyInstantiateTime = 0.0f;
    RunFor(2.0);
    // These two checks keep the loop below from passing on an empty scene.
    ASSERT_GT(manager->currentHumans, 5);
    ASSERT_GT(manager->currentVehicles, 0);
    for (DistanceCleanup* d : eng::FindObjectsOfType<DistanceCleanup>()) {
        const eng::Vec3 at = d->transform().position();
        EXPECT_FALSE(spawner->InView(at)) << d->gameObject().name << " at " << at.x << ", " << at.z;
        // The two nodes differ in the sign of z, so a negative z tells that the car came from the
        // node at -60.
        if (d->vehicle) EXPECT_LT(at.z, 0.0f) << "the car came at the node behind the player";
    }
}

TEST_F(CreateAITest, ACarOnANodeTakesItsDirectionFacingLaneAndNodesFromTheNodesMode) {
    manager->vehicleTemplates = Templates("Car", 3, &DistanceCleanup::vehicle, true);
    const eng::Vec3 along{1, 0, 0};
    struct Seen {
        bool any = false;
    };
    // Only the keys matter: each kind of placement that was drawn adds one, and their number is
    // checked at the end.
    std::map<std::string, Seen> cases;
    for (bool twoWay : {true, false}) {
        // The first node stays in the scene, so the one-way node goes 40 m further out, at z 110,
        // clear of it.
        roads::RoadNodePoint& node = RoadNode({0, 0, 70.0f + (twoWay ? 0.0f : 40.0f)}, along, twoWay);
        const roads::RoadNode& data = node.node();
        for (int i = 0; i < 30; ++i) {
            spawner->InstantiateVehicle(node);
            eng::GameObject& car = *spawner->AiVehicleCreated;
            auto* driver = car.GetComponent<traffic::TrafficDriver>();
            ASSERT_NE(driver, nullptr);
            // randomWay has a meaning just for a two-way node. For a one-way node it is ignored
            // and 0 is used, which leads to the last branch below.
            const int way = twoWay ? spawner->randomWay : 0;
            const std::string what = twoWay ? "two-way " + std::to_string(way) : "one-way";
            cases[what].any = true;
            const eng::Vec3 ground = node.transform().position() - eng::Vec3(0, 1, 0);
            // The sideways offset is measured along the car's own right, with the node's 1 m of
            // height taken off first. So 3.5 means one lane to the right whichever way the car
            // faces, although in the world the two directions lie on opposite sides of the node.
            const float shift = glm::dot(car.transform().position() - ground, car.transform().right());
            EXPECT_EQ(driver->currentNode, node.index) << what;
            if (way == 1) {
                EXPECT_EQ(driver->direction, 3) << what;
                EXPECT_EQ(driver->status, "NextPoint") << what;
                EXPECT_NEAR(glm::dot(car.transform().forward(), -along), 1.0f, 1e-3f) << what << ": faces the previous neighbour";
                EXPECT_EQ(driver->nextNode, data.next) << what;
                EXPECT_NEAR(shift, 3.5f, 1e-3f) << what << ": a lane width to its right";
            } else if (way == 2) {
                EXPECT_EQ(driver->direction, 2) << what;
                EXPECT_EQ(driver->status, "PreviousPoint") << what;
                EXPECT_NEAR(glm::dot(car.transform().forward(), along), 1.0f, 1e-3f) << what << ": faces the next neighbour";
                EXPECT_EQ(driver->nextNode, data.next) << what;
                EXPECT_LE(std::fabs(shift), 1.75f + 1e-3f) << what << ": up to half a lane either way";
            } else {
                EXPECT_EQ(driver->direction, 2) << what;
                EXPECT_EQ(driver->status, "PreviousPoint") << what;
                EXPECT_NEAR(glm::dot(car.transform().forward(), along), 1.0f, 1e-3f) << what;
                EXPECT_EQ(driver->nextNode, data.previous) << what << ": a one-way node hands over its previous neighbour";
                EXPECT_NEAR(shift, 3.5f, 1e-3f) << what;
            }
            eng::DestroyImmediate(car);
        }
    }
    // Three keys also rule out any other value of randomWay, which would add a fourth. With 30
    // even draws, missing one of the two ways has a chance of about two in a billion.
    EXPECT_EQ(cases.size(), 3u) << "both ways of a two-way node were drawn, and the one-way node";
}

TEST_F(CreateAITest, ANodeWithAVehicleOrAnEnemyNearIsNotFree) {
    manager->vehicleTemplates = Templates("Car", 3, &DistanceCleanup::vehicle);
    manager->dragons = Templates("Dragon", 1, &DistanceCleanup::dragon);
    roads::RoadNodePoint& road = RoadNode({0, 0, 60}, {1, 0, 0});
    eng::GameObject& dragonNode = eng::GameObject::Create("DragonNode");
    dragonNode.transform().SetPosition({0, 80, 60});
    auto& dn = dragonNode.AddComponent<DragonNode>();
    struct Case {
        const char* tag;
        eng::Vec3 at;
        bool carFree, dragonFree;
    };
    // The road node is at (0, 0, 60) and the dragon node 80 m above it, so each blocker is near
    // one of them at most. The vehicle at x 10 is 10 m from the road; the enemy at height 70 is 10
    // m under the dragon node; the target is about 14 m from it. The untagged box is only 5 m from
    // the road and blocks nothing, so it is the tag that counts.
    const Case cases[] = {
        {"Vehicle", {10, 1, 60}, false, true},
        {"Enemy", {0, 70, 60}, true, false},
        {"Target", {0, 90, 70}, true, false},
        {"Untagged", {5, 1, 60}, true, true},
        {"Vehicle", {30, 1, 60}, true, true},  // beyond offsetDistance (25)
    };
    for (const Case& c : cases) {
        eng::GameObject& blocker = eng::GameObject::Create("Blocker");
        blocker.tag = c.tag;
        blocker.transform().SetPosition(c.at);
        blocker.AddComponent<eng::BoxCollider>().SetSize({2, 2, 2});
        // Counts are compared with their values before the calls, so each row stands by itself.
        const int cars = manager->currentVehicles, dragons = manager->currentDragons;
        spawner->InstantiateVehicle(road);
        spawner->InstantiateDragon(dn);
        EXPECT_EQ(manager->currentVehicles - cars, c.carFree ? 1 : 0) << c.tag;
        EXPECT_EQ(manager->currentDragons - dragons, c.dragonFree ? 1 : 0) << c.tag;
        eng::DestroyImmediate(blocker);
        // The car and dragon just placed must go too, or they could occupy the nodes when the next
        // row is tried.
        for (DistanceCleanup* d : eng::FindObjectsOfType<DistanceCleanup>()) eng::DestroyImmediate(d->gameObject());
    }
}

TEST_F(CreateAITest, AHeliSpawnerStartsDragonsAtFiftyMetresAndStopsThemBelow) {
    spawner->isHeli = true;
    struct Step {
        float height;
        bool dragons;
    };
    // The limit is inclusive: 49.9 leaves dragons off and 50 turns them on. The last step comes
    // down to 30, which shows that the switch is set again from the height and does not stay on.
    for (const Step& s : {Step{0, false}, Step{49.9f, false}, Step{50, true}, Step{120, true}, Step{30, false}}) {
        player->transform().SetPosition({0, s.height, 0});
        Tick();
        EXPECT_EQ(spawner->createDragons, s.dragons) << "at " << s.height << " m";
    }
    // An ordinary spawner leaves the switch as the level set it.
    spawner->isHeli = false;
    // The player is put on the ground, where a heli spawner would turn the switch off, so a switch
    // still on shows that the height is ignored.
    spawner->createDragons = true;
    player->transform().SetPosition({0, 0, 0});
    Tick();
    EXPECT_TRUE(spawner->createDragons);
}

TEST_F(CreateAITest, DragonsComeAtDragonNodesOnlyWhileThePlayerIsUpHigh) {
    manager->dragons = Templates("Dragon", 2, &DistanceCleanup::dragon);
    spawner->isHeli = true;
    spawner->enemyInstantiateTime = 0.5f;
    // The nodes are 80 m apart, well beyond the 25 m offset, so a dragon at one does not block the
    // other.
    for (float x : {-40.0f, 40.0f}) {
        eng::GameObject& node = eng::GameObject::Create("DragonNode");
        // Here the spawner has to find the nodes by itself, so they have the layer and a trigger
        // collider, which a node handed straight to InstantiateDragon does without.
        node.layer = Layers::DragonNode;
        node.transform().SetPosition({x, 70, 0});
        node.AddComponent<eng::SphereCollider>().SetTrigger(true);
        node.AddComponent<DragonNode>();
    }
    // Six spawn intervals pass on the ground, so an empty sky is due to the height and not to a
    // lack of time.
    RunFor(3.0);
    EXPECT_EQ(manager->currentDragons, 0) << "on the ground: none";
    player->transform().SetPosition({0, 60, 0});
    // Two intervals of half a second, one for each node.
    RunFor(1.0);
    EXPECT_GE(manager->currentDragons, 2) << "up high: one at each free node";
    for (DistanceCleanup* d : eng::FindObjectsOfType<DistanceCleanup>()) EXPECT_NEAR(d->transform().position().y, 70.0f, 1e-3f);
}

TEST_F(CreateAITest, EachModeTakesItsPedestrianSetThreeSecondsAfterTheManagerWakes) {
    const auto scene = Templates("Scene", 3, &DistanceCleanup::human);
    struct Case {
        int mode;
        const char* first;
    };
    // Modes 0 to 2 take the dummies and 4 to 7 take the four Cat sets in order, while 3 and 8 keep
    // the set from the scene.
    const Case cases[] = {{0, "Dummy0"}, {1, "Dummy0"}, {2, "Dummy0"}, {3, "Scene0"}, {4, "CatA0"},
                          {5, "CatB0"},  {6, "CatC0"},  {7, "CatD0"},  {8, "Scene0"}};
    for (const Case& c : cases) {
        MainMenuManager::modeIndex = c.mode;
        // Each mode needs a new manager, because the three seconds run from its waking and the set
        // is swapped once they are over. The mode is chosen before the component is added.
        eng::GameObject& go = eng::GameObject::Create("Manager");
        auto& m = go.AddComponent<AIContoller>();
        m.humanTemplates = scene;
        m.dummyTemplates = Templates("Dummy", 3, &DistanceCleanup::human);
        m.Cat01Templates = Templates("CatA", 3, &DistanceCleanup::human);
        m.Cat02Templates = Templates("CatB", 3, &DistanceCleanup::human);
        m.Cat03Templates = Templates("CatC", 3, &DistanceCleanup::human);
        m.Cat04Templates = Templates("CatD", 3, &DistanceCleanup::human);
        // The two runs bracket the delay: at 2.9 s the scene's set is still in place, at 3.1 s the
        // mode's own set has replaced it.
        RunFor(2.9);
        EXPECT_EQ(m.humanTemplates.front().name, "Scene0") << "mode " << c.mode << " before 3 s";
        RunFor(0.2);
        EXPECT_EQ(m.humanTemplates.front().name, c.first) << "mode " << c.mode;
        eng::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace game::test
