// A robot planted to attack gives way to a car or bus driven against it, and to nothing else.
#include "RobotEnemyAIFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace game::test {
namespace {

using RobotEnemyAIStanceTest = EnemyRobotTest;

// The first row meets all three conditions: close, heavy and tagged as the player's. Each later
// row breaks exactly one of them, so a failure points at the condition that was lost.
TEST_F(RobotEnemyAIStanceTest, APlantedRobotGivesWayOnlyToAHeavierPlayerBodyUpAgainstIt) {
    struct Case {
        const char* what;
        float gap;  // metres from the robot's capsule to the box
        float mass;
        const char* tag;
        bool givesWay;
    };
    for (const Case& c : {Case{"a bus against it", 0.3f, 4000, "Player", true},
                          Case{"a bus a car's length away", 4.0f, 4000, "Player", false},
                          Case{"a light body of the player's", 0.3f, 100, "Player", false},
                          Case{"a heavy crate", 0.3f, 4000, "Untagged", false}}) {
        SCOPED_TRACE(c.what);
        RobotEnemyAI& enemy = MakeEnemy<RobotEnemyAI>(mm->Robot->transform().position() + eng::Vec3{0, 0, 10});
        Tick(2);
        auto& body = *enemy.GetComponent<eng::Rigidbody>();
        ASSERT_TRUE(body.isKinematic()) << "in range it plants itself";
        const eng::Bounds robot = enemy.GetComponent<eng::Collider>()->bounds();
        eng::GameObject& box = eng::GameObject::Create("Box");
        box.tag = c.tag;
        // The box is 2 units wide, so adding its half width of 1 to the robot's half width makes
        // `gap` the distance between the two surfaces, not between centres.
        box.transform().SetPosition(robot.center + eng::Vec3{robot.extents.x + c.gap + 1.0f, 0, 0});
        box.AddComponent<eng::BoxCollider>().SetSize({2, 2, 2});
        auto& heavy = box.AddComponent<eng::Rigidbody>();
        heavy.SetMass(c.mass);
        // Without gravity the box stays level with the robot during the two ticks.
        heavy.SetUseGravity(false);
        Tick(2);
        EXPECT_EQ(!body.isKinematic(), c.givesWay);
        // Both go immediately, so no body of this row can press against the next robot.
        eng::DestroyImmediate(box);
        eng::DestroyImmediate(enemy.gameObject());
    }
}

}  // namespace
}  // namespace game::test
