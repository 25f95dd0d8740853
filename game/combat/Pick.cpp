#include "game/combat/Pick.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/ThrowImpact.h"
#include "game/combat/Tornado.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/enemies/TranslateTowardsRobot.h"
#include "packages/character/AIShooter.h"

namespace game {

const eng::OpTable& Pick::Ops() const {
    static const eng::OpTable table{eng::Op("___Throw", &Pick::___Throw)};
    return table;
}

void Pick::Start() {
    if (pick) {
        pick->SetTrigger(true);
        pick->SetEnabled(false);
    }
    SetEnabled(false);
}

void Pick::OnEnable() {
    if (pick) pick->SetEnabled(true);
    Item = 0;
}

void Pick::OnDisable() { ___Throw(); }

bool Pick::Accepts(const eng::Collider& c) const {
    if (c.CompareTag("Vehicle")) return TargetItem == kVehicle;
    if (c.CompareTag("Enemy")) return TargetItem == kEnemy;
    return false;
}

void Pick::OnTriggerEnter(eng::Collider& entering) {
    // Trigger calls reach disabled behaviours too; a closed hand takes nothing.
    if (!enabled() || Item != 0 || !Accepts(entering)) return;
    eng::GameObject& root = BodyRoot(entering);
    if (root.transform().IsChildOf(transform().root())) return;  // never the robot's own parts
    Grab(entering);
}

void Pick::Grab(eng::Collider& entering) {
    Item = TargetItem;
    if (pick) pick->SetEnabled(false);
    entering.SetEnabled(false);
    eng::GameObject& root = BodyRoot(entering);
    // Frozen until thrown; the throw's kick reaches it through this receiver.
    // An enemy robot carries its kick receiver from the start; a second would double the throw.
    if (!root.GetComponent<TranslateTowardsRobot>()) root.AddComponent<TranslateTowardsRobot>();
    if (!root.GetComponent<ThrowImpact>()) root.AddComponent<ThrowImpact>();
    for (eng::Collider* c : root.GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
    if (pos) {
        root.transform().SetLocalPosition(pos->localPosition());
        root.transform().SetLocalRotation(pos->localRotation());
    }
    if (auto* agent = root.GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* shooter = root.GetComponent<character::AIShooter>()) shooter->SetEnabled(false);
    // The enemy brains would keep steering a carried robot.
    if (auto* brain = root.GetComponent<RobotEnemyAICustom>()) brain->SetEnabled(false);
    if (auto* brain = root.GetComponent<RobotEnemyAI>()) brain->SetEnabled(false);
    if (auto* body = root.GetComponent<eng::Rigidbody>()) {
        body->SetKinematic(true);
        body->SetConstraints(eng::kFreeAll);
    }
    root.transform().SetParent(&transform(), false);
}

eng::GameObject* Pick::held() const {
    if (transform().childCount() < 2) return nullptr;
    return &transform().GetChild(1)->gameObject();
}

void Pick::TakeWhatIsInside() {
    auto* box = dynamic_cast<eng::BoxCollider*>(pick.get());
    if (!box) return;
    const eng::Transform& t = box->transform();
    const eng::Vec3 half = box->size() * t.lossyScale() * 0.5f;
    for (eng::Collider* c : eng::Physics::OverlapBox(t.TransformPoint(box->center()), half, t.rotation(),
                                                     eng::Physics::AllLayers, eng::QueryTriggerInteraction::Ignore)) {
        if (Item != 0) return;
        if (c && c->enabled()) OnTriggerEnter(*c);
    }
}

void Pick::Update() {
    // A parked car asleep under the hand raises no trigger call: the open hand looks for itself.
    if (Item == 0 && pick && pick->enabled()) TakeWhatIsInside();
    if (eng::GameObject* go = held()) {
        go->transform().SetLocalPosition({0, 0, 0});
        go->transform().SetLocalRotation(eng::Quaternion::identity);
    }
}

void Pick::___Throw() {
    // Released as the robot itself goes (the level unloading): what it holds goes with it.
    if (eng::GameObject* go = held(); go && !go->isBeingDestroyed()) {
        go->transform().SetParent(nullptr, true);
        if (auto* impact = go->GetComponent<ThrowImpact>()) impact->Arm(transform().root().gameObject());
        go->SendMessage("ApplyKick", transform().root().forward() * kThrow);
        Item = 0;
    }
    if (pick) pick->SetEnabled(false);
    if (other) other->SetEnabled(false);
}

}  // namespace game
