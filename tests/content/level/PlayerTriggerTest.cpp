// The set pieces' volumes: only a player body sets one off, once, and not while the objective
// window holds play (a robot that lands in one during the opening sets it off after START).
#include "content/level/PlayerTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levelflow/MainManager.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace content {
namespace {

class PlayerTriggerTest : public eng::test::GameTest {
protected:
    PlayerTrigger& Volume(int& calls) {
        eng::GameObject& go = eng::GameObject::Create("Volume");
        auto& box = go.AddComponent<eng::BoxCollider>();
        box.SetSize({10, 4, 10});
        box.SetTrigger(true);
        go.AddComponent<eng::Rigidbody>().SetKinematic(true);
        auto& trigger = go.AddComponent<PlayerTrigger>();
        trigger.onEnter = [&calls] { ++calls; };
        return trigger;
    }
    /// A body with a ball collider, tagged on its root, at `at`.
    static eng::GameObject& Body(const char* tag, const eng::Vec3& at) {
        eng::GameObject& root = eng::GameObject::Create("Body");
        root.tag = tag;
        root.transform().SetPosition(at);
        eng::GameObject& part = eng::GameObject::Create("Foot", root.transform());
        part.AddComponent<eng::SphereCollider>().SetRadius(0.5f);
        root.AddComponent<eng::Rigidbody>().SetKinematic(true);
        return root;
    }
};

TEST_F(PlayerTriggerTest, OnlyAPlayerBodySetsItOffAndOnlyOnce) {
    int calls = 0;
    Volume(calls);
    eng::GameObject& enemy = Body("Enemy", {30, 0, 0});
    eng::GameObject& player = Body("Player", {-30, 0, 0});
    Tick(3);
    enemy.transform().SetPosition({0, 0, 0});
    Tick(5);
    EXPECT_EQ(calls, 0) << "an enemy walked in";
    player.transform().SetPosition({1, 0, 0});
    Tick(5);
    EXPECT_EQ(calls, 1) << "the player's foot walked in";
    player.transform().SetPosition({-30, 0, 0});
    Tick(5);
    player.transform().SetPosition({0, 0, 1});
    Tick(5);
    EXPECT_EQ(calls, 1) << "it has done its one thing";
}

TEST_F(PlayerTriggerTest, ABodyInItWhileTheObjectiveWindowHoldsPlaySetsItOffOnceStartIsPressed) {
    eng::GameObject& level = eng::GameObject::Create("Level");
    auto& mm = level.AddComponent<game::MainManager>();
    mm.pointsToScore = {1000};  // as every level scene has; the HUD reads it whatever mode the last test left
    Tick();  // the manager has started: the window is up as after a landing
    eng::GameObject& window = eng::GameObject::Create("ObjectiveWindow");
    mm.objectivePanel = window;
    int calls = 0;
    Volume(calls);
    eng::GameObject& robot = Body("Player", {0, 30, 0});
    Tick(2);
    robot.transform().SetPosition({0, 0, 2});  // lands in it
    Tick(10);
    EXPECT_EQ(calls, 0) << "set off behind the objective window";
    window.SetActive(false);  // START
    Tick(2);
    EXPECT_EQ(calls, 1) << "time scale " << eng::Time::timeScale;
}

}  // namespace
}  // namespace content
