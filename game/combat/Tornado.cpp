/*
 * Catches bodies by their root object, carries them as children and throws them when the component
 * is disabled. OnTriggerEnter filters what enters and passes new roots to Catch, which stops their
 * own movement and records them in caught. OnDisable empties that list, detaches each body and
 * sends it an "ApplyForce" message, so whatever handles that message does the actual throwing.
 */
#include "game/combat/Tornado.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Effects.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "packages/character/AIShooter.h"

namespace game {

eng::GameObject& BodyRoot(eng::Collider& collider) {
    if (eng::Rigidbody* body = collider.attachedRigidbody()) return body->gameObject();
    return collider.transform().root().gameObject();
}

void SprayHitEffects(eng::GameObject& root, const eng::Vec3& point, int count) {
    auto* fx = root.GetComponentInChildren<Effects>(true);
    if (!fx || !fx->Effect) return;
    for (int i = 0; i < count; ++i)
        eng::Instantiate(fx->Effect, point + eng::Random::insideUnitSphere() * 0.5f, eng::Quaternion::identity, &root.transform());
}

void Tornado::OnEnable() {
    if (_collider) _collider->SetEnabled(true);
}

void Tornado::OnTriggerEnter(eng::Collider& other) {
    // Trigger calls reach disabled behaviours too; a released tornado catches nothing.
    if (!enabled()) return;
    if (!other.CompareTag("Enemy") && !other.CompareTag("Vehicle")) return;
    eng::GameObject& root = BodyRoot(other);
    // Keeps the tornado from catching the body that carries it.
    if (root.transform().IsChildOf(transform().root())) return;
    // Each collider of a body can enter separately; comparing roots makes sure the body is caught
    // once.
    for (auto& c : caught)
        if (c.get() == &root) return;
    Catch(other, root);
}

void Tornado::Catch(eng::Collider& other, eng::GameObject& root) {
    if (auto* fx = root.GetComponentInChildren<Effects>(true); fx && fx->Effect)
        eng::Instantiate(fx->Effect, root.transform().position(), eng::Quaternion::identity, &root.transform());
    SprayHitEffects(root, other.transform().position());
    caught.push_back(root);
    // Colliders, navigation and brains all go off before the body is attached, so that nothing but
    // the tornado moves it while it is carried.
    for (eng::Collider* c : root.GetComponentsInChildren<eng::Collider>(true)) c->SetEnabled(false);
    if (auto* agent = root.GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* shooter = root.GetComponent<character::AIShooter>()) shooter->SetEnabled(false);
    if (auto* brain = root.GetComponent<RobotEnemyAICustom>()) brain->SetEnabled(false);
    // The first brain would keep steering a carried robot; it is switched off the same way.
    if (auto* brain = root.GetComponent<RobotEnemyAI>()) brain->SetEnabled(false);
    if (other.CompareTag("Vehicle")) root.transform().SetPosition(root.transform().position() + eng::Vec3{0, kVehicleLift, 0});
    if (auto* body = root.GetComponent<eng::Rigidbody>()) {
        // A kinematic body follows its parent instead of being pulled away by gravity and
        // contacts.
        body->SetKinematic(true);
        body->SetConstraints(eng::kFreeAll);
        body->SetInterpolation(eng::RigidbodyInterpolation::None);
    }
    root.transform().SetParent(&transform(), true);
}

void Tornado::OnDisable() {
    if (_collider) _collider->SetEnabled(false);
    const eng::Vec3 forward = eng::Normalized(transform().root().forward());
    std::vector<eng::Ref<eng::GameObject>> released;
    // The swap leaves caught empty before any message is sent, so the loop runs over a list that
    // code reached through SendMessage cannot change.
    released.swap(caught);
    for (auto& ref : released) {
        eng::GameObject* root = ref.get();
        // Released as the tornado itself goes (the level unloading): what it carries goes with it.
        if (!root || root->isBeingDestroyed()) continue;
        root->transform().SetParent(nullptr, true);
        if (auto* body = root->GetComponent<eng::Rigidbody>()) body->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
        // Its colliders stay off: the receiver's impact-effect component switches its contact collider back on.
        root->SendMessage("ApplyForce", forward * (root->CompareTag("Enemy") ? kEnemyThrow : kOtherThrow));
    }
    // When only the component was switched off, its object is still active and is hidden here.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

}  // namespace game
