// Mission givers on real trigger volumes: what the offer shows and asks for, what closes it, and
// how the givers' minimap icons go with the mission.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levelflow/GetMissionScript.h"
#include "game/levelflow/HandleMapIcons.h"
#include "game/levelflow/LevelSceneFixture.h"
#include "game/levelflow/MissionAssign.h"

namespace game::test {
namespace {

// Offers are opened and closed by real trigger overlaps: the robot's body is moved into a giver's
// volume and physics reports the contact. A test calls Level first, then places a Giver, then uses
// WalkIn and WalkOut. Walking in fills the manager's wanted form, target score and statement and
// shows the panel; acceptMission or denyMission then acts on what was filled in.
class MissionsTest : public LevelSceneTest {
protected:
    /// The level with an offer panel and statement, and the robot as a body that feels volumes.
    MainManager& Level() {
        MainManager& mm = LoadLevel(0, 0);
        mm.missionAssignPanel = MakeObject("MissionAssignPanel", nullptr, false);
        mm.missionText = MakeObject("MissionText").AddComponent<eng::Text>();
        eng::GameObject& robot = *mm.Robot;
        robot.tag = "Player";
        // The robot waits 100 m off, far outside the volume at the origin, so no offer opens
        // before WalkIn.
        robot.transform().SetPosition({0, 0, -100});
        robot.AddComponent<eng::BoxCollider>().SetSize({1, 2, 1});
        // The body is moved by its transform, so it is kinematic; trigger contacts need a rigid
        // body on one side, and the giver has none.
        robot.AddComponent<eng::Rigidbody>().SetKinematic(true);
        robot.AddComponent<GetMissionScript>();
        return mm;
    }
    /// A giver volume at the origin.
    static eng::GameObject& Giver(bool robot, bool car, bool bus, bool withAssign = true) {
        eng::GameObject& go = MakeObject("Giver");
        go.tag = "Mission";
        auto& box = go.AddComponent<eng::BoxCollider>();
        // The volume reaches 3 m from the origin in x and z, so the robot is well inside at the
        // origin and well outside at -100.
        box.SetSize({6, 4, 6});
        box.SetTrigger(true);
        // Without the component the giver keeps its tag and volume, so the contact still happens
        // but there is no mission to offer.
        if (withAssign) {
            auto& m = go.AddComponent<MissionAssign>();
            m.isRobot = robot;
            m.isCar = car;
            m.isBus = bus;
            m.score = 2500;
            m.missionStatement = "Wreck the gang's cars";
        }
        return go;
    }
    void WalkIn(MainManager& mm) {
        mm.Robot->transform().SetPosition({0, 0, 0});
        // Moving the transform alone reports nothing; the contact arrives with the physics steps
        // run in these frames.
        Tick(3);
    }
    void WalkOut(MainManager& mm) {
        mm.Robot->transform().SetPosition({0, 0, -100});
        Tick(3);
    }
};

TEST_F(MissionsTest, TheFirstFlagSetRobotCarBusDecidesTheFormTheOfferAsksFor) {
    struct Case {
        bool robot, car, bus;
        playerstate wanted;
    };
    // The flags do not map to forms of the same name: car asks for bus, and bus asks for
    // spaceShip. With car and bus both set, car is looked at first and the result is bus; with all
    // three set, robot wins.
    const Case cases[] = {
        {true, false, false, playerstate::robot},      {false, true, false, playerstate::bus},
        {false, false, true, playerstate::spaceShip},  {false, true, true, playerstate::bus},
        {true, true, true, playerstate::robot},        {false, false, false, playerstate::heli},  // no flag: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.robot << c.car << c.bus);
        MainManager& mm = Level();
        // No flag leads to heli, so it shows whether the state was written: the last row must keep
        // it and the others must replace it.
        mm.state = playerstate::heli;
        Giver(c.robot, c.car, c.bus);
        WalkIn(mm);
        EXPECT_TRUE(Shown(mm.missionAssignPanel));
        EXPECT_EQ(mm.state, c.wanted);
        EXPECT_EQ(mm.pointsToScoreMissionMode, 2500);
        EXPECT_EQ(mm.missionText->text, "Wreck the gang's cars");
    }
}

TEST_F(MissionsTest, WalkingOutClosesAnUnansweredOfferAndDenyClosesItToo) {
    MainManager& mm = Level();
    Giver(true, false, false);
    WalkIn(mm);
    ASSERT_TRUE(Shown(mm.missionAssignPanel));
    WalkOut(mm);
    EXPECT_FALSE(Shown(mm.missionAssignPanel));
    // The offer opens again on a second visit, so leaving it unanswered does not use up the giver.
    WalkIn(mm);
    ASSERT_TRUE(Shown(mm.missionAssignPanel));
    // The robot is still standing in the volume here, so it is the refusal and not an exit that
    // closes the panel.
    mm.denyMission();
    EXPECT_FALSE(Shown(mm.missionAssignPanel));
    EXPECT_FALSE(mm.isMissionAssigned);
}

TEST_F(MissionsTest, AGiverWithoutItsMissionIsReportedAndOffersNothing) {
    MainManager& mm = Level();
    Giver(true, false, false, false);
    WalkIn(mm);
    EXPECT_FALSE(Shown(mm.missionAssignPanel));
    EXPECT_TRUE(HasErrorLog());
}

TEST_F(MissionsTest, ABusGiversMissionFliesTheSpaceshipAndHidesTheGiversAndTheirIcons) {
    MainManager& mm = Level();
    eng::GameObject& givers = MakeObject("Missions");
    auto& icons = givers.AddComponent<HandleMapIcons>();
    // The icons start switched off, so seeing them on proves that enabling their parent turned
    // them on.
    for (const char* n : {"IconA", "IconB"}) icons.icon.push_back(MakeObject(n, &givers.transform(), false));
    givers.SetActive(false);
    givers.SetActive(true);  // the givers come back: their icons show
    for (auto& i : icons.icon) EXPECT_TRUE(Shown(i));
    mm.missionsObj = givers;
    // The giver becomes a child of the missions object, so hiding that object takes the giver away
    // as well.
    Giver(false, false, true).transform().SetParent(&givers.transform(), true);
    WalkIn(mm);
    TransformHandler& th = *TransformHandler::instance;
    // The ship is assigned before the mission is accepted and starts hidden, so the later check
    // shows that the transformation revealed it.
    th.spaceShip = MakeObject("SpaceShip", nullptr, false);
    mm.acceptMission();
    EXPECT_EQ(th.currentState, playerstate::spaceShip) << "the bus giver's mission is flown";
    th.ShowSpaceShipFromRobot();  // the transformation effect's last event
    EXPECT_TRUE(Shown(th.spaceShip));
    EXPECT_FALSE(Shown(mm.missionAssignPanel));
    EXPECT_TRUE(mm.isMissionAssigned);
    // This reads each icon's own flag, so a hidden parent could not make it pass. The icons go off
    // within acceptMission, before the clock runs and the givers disappear.
    for (auto& i : icons.icon) EXPECT_FALSE(i->activeSelf());
    RunFor(0.4);
    EXPECT_FALSE(Shown(mm.missionsObj));
    // The next mission brings the givers back, and their icons with them.
    mm.NextMission();
    EXPECT_TRUE(Shown(mm.missionsObj));
    // The icons were switched off one by one, so showing their parent would not be enough; each
    // has to be turned on again.
    for (auto& i : icons.icon) EXPECT_TRUE(Shown(i));
}

}  // namespace
}  // namespace game::test
