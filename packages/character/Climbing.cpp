/*
 * Switches between two states in the physics step: off the wall it looks for something to grab
 * along the controller's move direction, and on it Climb sets the body's velocity directly. Enter
 * and ExitClimb are a pair: one takes external control and turns gravity off, the other undoes
 * both, so every way of letting go runs through ExitClimb. FindWall serves both states, and
 * normal_ carries the wall's direction from one step to the next.
 */
#include "packages/character/Climbing.h"

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "packages/character/CharacterQueries.h"
#include "packages/character/ThirdPersonController.h"

namespace character {

namespace {
// The wall and ledge rays skip layer 2, so a wall there is not found even if climbableLayers
// includes it.
constexpr uint32_t kAllLayers = eng::Physics::DefaultRaycastLayers;
}

float Climbing::Radius() const {
    auto* c = GetComponent<ThirdPersonController>();
    return c && c->capsule() ? c->capsule()->radius() * transform().lossyScale().x : 0.4f;
}

bool Climbing::IsClimbable(const eng::GameObject& go) const {
    if (!climbableTag.empty() && go.CompareTag(climbableTag)) return true;
    // Layer 5 tests bit 5, so a mask of 32 accepts it. The `& 31` keeps the shift within the
    // mask's width.
    return (climbableLayers >> (go.layer & 31)) & 1u;
}

bool Climbing::FindWall(const eng::Vec3& direction, eng::Vec3& point, eng::Vec3& normal) const {
    auto* c = GetComponent<ThirdPersonController>();
    if (!c) return false;
    const eng::Vec3 origin = c->feetPosition() + eng::Vector3::up * grabHeight;
    eng::RaycastHit hit;
    // The ray starts on the body's axis, so the radius is added to make reach count from the
    // capsule's surface.
    if (!RaycastIgnoringSelf(origin, direction, Radius() + reach, kAllLayers, BodyRoot(transform()), hit)) return false;
    if (!IsClimbable(hit.collider->gameObject())) return false;
    point = hit.point;
    // Only the horizontal part of the normal is kept, so the climber stays upright on a leaning
    // wall.
    normal = eng::Normalized(eng::Vec3(hit.normal.x, 0, hit.normal.z));
    return normal != eng::Vector3::zero;
}

void Climbing::Enter(const eng::Vec3& normal) {
    auto* c = GetComponent<ThirdPersonController>();
    climbing_ = true;
    normal_ = normal;
    c->SetExternalControl(true);
    if (eng::Rigidbody* body = c->rigidbody()) {
        body->SetUseGravity(false);
        body->SetVelocity(eng::Vector3::zero);
        body->MoveRotation(eng::LookRotation(-normal, eng::Vector3::up));
    }
    onEnterClimb.Invoke();
}

void Climbing::ExitClimb() {
    // OnDisable calls this whether or not a climb is on. Without the guard it would release
    // external control that another component holds and raise onExitClimb for no climb.
    if (!climbing_) return;
    climbing_ = false;
    lastExit_ = eng::Time::time;
    if (auto* c = GetComponent<ThirdPersonController>()) {
        c->SetExternalControl(false);
        if (eng::Rigidbody* body = c->rigidbody()) body->SetUseGravity(true);
    }
    onExitClimb.Invoke();
}

void Climbing::Awake() {
    ENG_CHECK(GetComponent<ThirdPersonController>(),
              "Climbing on '{}' needs a ThirdPersonController on the same object: add the controller first",
              gameObject().name);
}

void Climbing::OnDisable() { ExitClimb(); }

void Climbing::FixedUpdate() {
    auto* c = GetComponent<ThirdPersonController>();
    if (!c || !c->rigidbody() || c->rigidbody()->isKinematic()) return;
    const float dt = eng::Time::fixedDeltaTime;
    if (climbing_) {
        Climb(*c, dt);
        return;
    }
    // While not climbing, external control means that another component is moving the body, so no
    // grab is tried.
    if (c->isExternallyControlled() || eng::Time::time - lastExit_ < regrabDelay) return;
    const eng::Vec3 wish = c->moveDirection();
    // The threshold applies twice: here to the length of the wish, below to the cosine of its
    // angle to the wall. At 0.5 the second test allows up to 60 degrees off straight in.
    if (glm::length(wish) < minForwardInput) return;
    eng::Vec3 point, normal;
    if (!FindWall(eng::Normalized(wish), point, normal)) return;
    // Only a stick pointing into the wall grabs it, not one running along it.
    if (glm::dot(eng::Normalized(wish), -normal) < minForwardInput) return;
    Enter(normal);
}

void Climbing::Climb(ThirdPersonController& c, float dt) {
    eng::Rigidbody& body = *c.rigidbody();
    if (c.TakeJumpRequest()) {
        ExitClimb();
        // Set after ExitClimb, so a velocity written by an onExitClimb listener does not replace
        // the jump. A jumpOffSpeed of 4 gives 4 m/s outward and 2 m/s up.
        body.SetVelocity(normal_ * jumpOffSpeed + eng::Vector3::up * (jumpOffSpeed * 0.5f));
        return;
    }
    eng::Vec3 point, normal;
    if (!FindWall(-normal_, point, normal)) {
        // The hands are above the wall: the top, or its side edge.
        StepOntoTop(c);
        ExitClimb();
        return;
    }
    normal_ = normal;
    const eng::Vec2 input = c.moveInput();
    // The ground ends a climb only with the stick pulled down; otherwise a wall grabbed while
    // standing would be dropped on the next step.
    if (input.y < -0.1f && c.CheckGround()) {
        ExitClimb();
        return;
    }
    const eng::Vec3 up = eng::Vector3::up;
    const eng::Vec3 side = glm::cross(up, -normal_);  // the wall's right as the climber faces it
    // Hold the capsule at its radius from the wall so it neither sinks in nor drifts off.
    const eng::Vec3 here = c.feetPosition() + up * grabHeight;
    // Positive when too far from the wall, negative when too close. At 0.6 m with radius 0.4 the
    // gap is 0.2; with dt 0.02 the correction is 5 m/s inward, which closes 0.1 m, half the gap,
    // in one step.
    const float gap = glm::dot(here - point, normal_) - Radius();
    const eng::Vec3 stick = -normal_ * (gap / dt) * 0.5f;
    body.SetVelocity((up * input.y + side * input.x) * climbSpeed + stick);
    body.MoveRotation(eng::LookRotation(-normal_, up));
}

void Climbing::StepOntoTop(ThirdPersonController& c) {
    // Look for a floor just past the edge, from above; stand on it when there is one.
    const eng::Vec3 up = eng::Vector3::up;
    // With radius 0.4 and the defaults, the ray starts 2.2 m above the feet and 1.4 m in past the
    // edge. It runs 2.7 m down, ending 0.5 m below the feet.
    const eng::Vec3 over = c.feetPosition() + up * (grabHeight + 1.0f) - normal_ * (Radius() * 2.0f + reach);
    eng::RaycastHit hit;
    if (!RaycastIgnoringSelf(over, -up, grabHeight + 1.5f, kAllLayers, BodyRoot(transform()), hit)) return;
    // Refuses slopes steeper than about 45 degrees.
    if (hit.normal.y < 0.7f) return;
    eng::Rigidbody& body = *c.rigidbody();
    const eng::Vec3 feet = c.feetPosition();
    // The move is measured from the feet and applied to the pivot, so the pivot need not be at the
    // feet. The 2 cm keeps the capsule from starting in the floor.
    const eng::Vec3 delta = hit.point + up * 0.02f - feet;
    body.MovePosition(transform().position() + delta);
    body.SetVelocity(eng::Vector3::zero);
}

}  // namespace character
