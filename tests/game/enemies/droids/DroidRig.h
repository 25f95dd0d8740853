// The smallest droid the tests need: a body with a box collider and rigid body, a two-state
// controller ("Inactive" ⇄ "Active" on the bool "active"), a brain with a sight and two
// behaviours, optional health; and a player-tagged target body.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/AIBehaviour.h"
#include "game/enemies/droids/AISight.h"
#include "support/GameFixture.h"

#include <memory>

namespace game::test {

/// A behaviour that only records that it ran.
class CountingBehaviour : public AIBehaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

inline std::shared_ptr<eng::AnimatorController> TwoStateController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddBool("active");
    c->AddTrigger("damage");
    c->AddTrigger("fire");
    c->AddFloat("damageDirX");
    c->AddFloat("damageDirY");
    c->AddFloat("horizontal");
    c->AddFloat("vertical");
    c->AddState("Inactive");
    c->AddState("Active");
    c->AddTransition("Inactive", "Active").If("active");
    c->AddTransition("Active", "Inactive").IfNot("active");
    return c;
}

struct Droid {
    eng::GameObject* root = nullptr;
    AI* ai = nullptr;
    AISight* sight = nullptr;
    eng::Rigidbody* body = nullptr;
};

/// A droid at `at` facing +Z, eye 1 m up at its front; `Attack` and `Home` are its behaviours.
template <class Attack = CountingBehaviour, class Home = CountingBehaviour>
Droid MakeDroid(const eng::Vec3& at, bool kinematic = true) {
    Droid d;
    eng::GameObject& root = eng::GameObject::Create("Droid");
    root.tag = "Enemy";
    root.transform().SetPosition(at);
    root.AddComponent<eng::BoxCollider>();
    d.body = &root.AddComponent<eng::Rigidbody>();
    d.body->SetKinematic(kinematic);
    root.AddComponent<eng::Animator>().SetController(TwoStateController());
    eng::GameObject& eye = eng::GameObject::Create("Eye", root.transform());
    eye.transform().SetLocalPosition({0, 0, 0.8f});
    eng::GameObject& brain = eng::GameObject::Create("AI", root.transform());
    d.sight = &brain.AddComponent<AISight>();
    d.sight->sight = eye.transform();
    d.ai = &brain.AddComponent<AI>();
    auto& attack = brain.AddComponent<Attack>();
    auto& home = brain.AddComponent<Home>();
    attack.SetEnabled(false);
    home.SetEnabled(false);
    d.ai->behaviourOnSpotted = attack;
    d.ai->behaviourOnLostTrack = home;
    d.root = &root;
    return d;
}

/// A player body: tagged "Player", a box collider on its own object, a dynamic body without gravity.
inline eng::GameObject& MakeTarget(const eng::Vec3& at, const eng::Vec3& size = {1, 2, 1}) {
    eng::GameObject& go = eng::GameObject::Create("PlayerBody");
    go.tag = "Player";
    go.transform().SetPosition(at);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
    auto& body = go.AddComponent<eng::Rigidbody>();
    body.SetUseGravity(false);
    return go;
}

class DroidTest : public eng::test::GameTest {
protected:
    /// Powers the droid up and runs until its controller stands in "Active".
    void PowerUp(Droid& d) {
        d.ai->Activate(true);
        for (int i = 0; i < 10 && !d.ai->IsReady(); ++i) Tick();
        ASSERT_TRUE(d.ai->IsReady());
    }
};

}  // namespace game::test
