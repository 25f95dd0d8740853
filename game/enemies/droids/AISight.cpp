/*
 * Keeps one target and answers the droid's questions about it. Start() and Update() choose a body,
 * or SetPlayer() is given one; both ways end in setPlayer(), which takes collider, rigid body and
 * health from that same body. The queries then measure from eye() to it, so a change to player
 * must be followed by setPlayer().
 */
#include "game/enemies/droids/AISight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/droids/PlayerBodies.h"
#include "game/enemies/droids/Sight.h"

namespace game {

void AISight::Awake() {
    if (!sight) sight = transform();
}

void AISight::Start() {
    ChooseTarget();
    eng::Log::Debug("Sight : {}", eye().gameObject().name);
    eng::Log::Debug("Sight Player : {}", player ? player->gameObject().name : std::string("none"));
}

void AISight::Update() {
    // After a form switch the old body is hidden: follow the one the player uses now.
    if (!player || !player->gameObject().activeInHierarchy()) ChooseTarget();
}

void AISight::ChooseTarget() {
    if (eng::GameObject* body = PlayerBodies::ForSight()) player = body->transform();
    setPlayer();
}

void AISight::SetPlayer(eng::Transform* target) {
    player = target;
    setPlayer();
}

void AISight::setPlayer() {
    eng::GameObject* go = player ? &player->gameObject() : nullptr;
    playerCollider = go ? go->GetComponent<eng::Collider>() : nullptr;
    playerRigidbody = go ? go->GetComponent<eng::Rigidbody>() : nullptr;
    IHealth* health = go ? go->GetComponent<IHealth>() : nullptr;
    // The reference holds a Component, not an IHealth, so the health is cast here and cast back in
    // playerHealth().
    health_ = dynamic_cast<eng::Component*>(health);
}

IHealth* AISight::playerHealth() const { return dynamic_cast<IHealth*>(health_.get()); }

eng::Transform& AISight::eye() const { return sight ? *sight : const_cast<AISight*>(this)->transform(); }

bool AISight::playerVisible() {
    // Cleared first, so an early return cannot leave the last call's hit behind.
    hit = {};
    if (!player || !playerCollider) return false;
    if (!Sight::IsVisible(playerCollider->bounds(), eye(), FOV, rangeMin, rangeMax)) return false;
    const eng::Vec3 from = eye().position();
    const eng::Vec3 to = player->position() - from;
    const float distance = glm::length(to);
    // Guards the division below when the eye sits on the target's pivot.
    if (distance < 1e-4f) return false;
    // Triggers are volumes, not walls: the droid's own spotting and wake-up spheres surround the eye.
    if (!eng::Physics::Raycast(from, to / distance, hit, distance, eng::Physics::DefaultRaycastLayers,
                               eng::QueryTriggerInteraction::Ignore))
        return false;
    return hit.transform == player.get();
}

bool AISight::CanHearPlayer() const {
    if (!player) return false;
    const eng::Vec3 d = player->position() - eye().position();
    // Squares are compared to save the root: at the default 30, a target 29 m away gives 841 < 900
    // and is heard, while one at exactly 30 m is not.
    return glm::dot(d, d) < hearingRange * hearingRange;
}

bool AISight::IsPlayerDead() const {
    const IHealth* health = playerHealth();
    return health && health->Dead();
}

eng::Vec3 AISight::playerCenter() const {
    if (playerCollider) return playerCollider->bounds().center;
    return player ? player->position() : eye().position();
}

eng::Vec3 AISight::playerDirection() const { return playerCenter() - eye().position(); }

eng::Vec3 AISight::playerDirectionHorizontal() const {
    eng::Vec3 d = playerDirection();
    d.y = 0.0f;
    return d;
}

eng::Vec3 AISight::playerVelocity() const { return playerRigidbody ? playerRigidbody->velocity() : eng::Vector3::zero; }

eng::Vec3 AISight::GetPlayerNearestDirection(float offsetFromTarget) const {
    // Only the horizontal part is shortened: a target 10 m ahead and 2 m below, with an offset of
    // 3, gives 7 ahead and still 2 down. Nearer than the offset, the result points back along the
    // ground.
    return playerDirection() - offsetFromTarget * eng::Normalized(playerDirectionHorizontal());
}

}  // namespace game
