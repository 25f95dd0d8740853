// A level scene with the player's bodies, and enemy robots built the way the game builds them:
// agent, animator with "run" and "shoot", rigid body, damage receiver and one of the two brains.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/LevelSceneFixture.h"

#include <memory>

namespace game::test {

inline std::shared_ptr<eng::AnimatorController> RunShootController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddBool("run");
    c->AddBool("shoot");
    c->AddState("Idle");
    return c;
}

class EnemyRobotTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        mm = &LoadLevel(0, 0);
        th = TransformHandler::instance;
        th->Robot = mm->Robot;
        th->Car = mm->CarTwo;
    }

    /// An enemy robot at `position` with brain T, not yet started.
    template <class T>
    T& MakeEnemy(const eng::Vec3& position) {
        eng::GameObject& go = eng::GameObject::Create("EnemyRobot");
        go.tag = "Enemy";
        go.transform().SetPosition(position);
        go.AddComponent<eng::CapsuleCollider>();
        go.AddComponent<eng::Rigidbody>().SetMass(500.0f);
        go.AddComponent<eng::NavMeshAgent>();
        go.AddComponent<eng::Animator>().SetController(RunShootController());
        go.AddComponent<DamageManager>().isEnemy = true;
        return go.AddComponent<T>();
    }
    static eng::Animator& Anim(const eng::Behaviour& b) { return *b.GetComponent<eng::Animator>(); }
    static bool Kinematic(const eng::Behaviour& b) { return b.GetComponent<eng::Rigidbody>()->isKinematic(); }

    MainManager* mm = nullptr;
    TransformHandler* th = nullptr;
};

}  // namespace game::test
