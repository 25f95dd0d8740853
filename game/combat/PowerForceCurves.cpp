/*
 * Applies a timed force field in physics steps. OnEnable starts the clock, FixedUpdate turns
 * elapsed time into a pass that ends or restarts, and Push samples the curves at that time and
 * acts on each collider in reach. Enabling the component again starts a fresh pass.
 */
#include "game/combat/PowerForceCurves.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/DamageManager.h"

namespace game {

void PowerForceCurves::Awake() { t = transform(); }

void PowerForceCurves::OnEnable() {
    startTime = static_cast<float>(eng::Time::time);
    canUpdate = true;
    forceAdditionalMultiplier = 1.0f;
}

void PowerForceCurves::FixedUpdate() {
    const float elapsed = static_cast<float>(eng::Time::time) - startTime;
    // Pushing comes before the end check, so the step that reaches the end of the pass still
    // applies its force.
    if (canUpdate) Push(elapsed);
    if (elapsed >= GraphTimeMultiplier) {
        // The new pass starts from the current time, so any overshoot of the old one is dropped.
        if (IsLoop) startTime = static_cast<float>(eng::Time::time);
        else canUpdate = false;
    }
}

void PowerForceCurves::Push(float elapsed) {
    if (!t) return;
    // GraphTimeMultiplier must not be 0. With a pass of 2 seconds, 0.5 seconds elapsed samples the
    // curve at 0.25.
    const float strength = ForceCurve.Evaluate(elapsed / GraphTimeMultiplier) * GraphIntensityMultiplier;
    const eng::Vec3 centre = t->position();
    for (eng::Collider* c : eng::Physics::OverlapSphere(centre, ForceRadius)) {
        eng::GameObject& go = c->gameObject();
        // The root's body is preferred, so touching a child part pushes the whole object; the
        // part's own body is the fallback. Tags below are read from that body, but the name filter
        // reads the touched object.
        eng::Rigidbody* body = go.transform().root().gameObject().GetComponent<eng::Rigidbody>();
        if (!body) body = go.GetComponent<eng::Rigidbody>();
        if (!body || body->CompareTag("Player")) continue;
        if (!AffectedName.empty() && go.name.find(AffectedName) == std::string::npos) continue;

        eng::Vec3 direction;
        float falloff;
        const eng::Vec3 offset = go.transform().position() - centre;
        if (UseUPVector) {
            direction = eng::Vector3::up;
            // An object 0.25 m above the centre and 5 m away, with radius 10, gets 0.75 × 0.5 =
            // 0.375. At 1 m or more above, the first factor is 0.
            falloff = (1.0f - eng::Mathf::Clamp01(go.transform().position().y - centre.y)) *
                      (1.0f - glm::length(offset) / ForceRadius);
        } else {
            direction = offset;
            falloff = 1.0f - glm::length(offset) / ForceRadius;
        }
        // The factor multiplies the current scale on every step, so it compounds: 0.9 twice leaves
        // 0.81.
        if (UseDistanceScale) go.transform().SetLocalScale(go.transform().localScale() * DistanceScaleCurve.Evaluate(falloff));
        // With the up vector the direction has length 1: every object is destroyed once the distance exceeds 1.
        if (DestoryDistance > 0.0f && glm::length(direction) < DestoryDistance) eng::Destroy(go);

        if (body->CompareTag("AIVehicle")) {
            if (auto* receiver = body->GetComponent<DamageManager>()) receiver->DestroyCarUsingSuperJump();
            eng::Log::Debug("Vehicle Hitted");
        }
        if (body->CompareTag("Enemy")) {
            if (auto* receiver = body->GetComponent<DamageManager>()) receiver->ApplyDamage(kEnemyDamage);
            eng::Destroy(gameObject());  // at the end of the frame: this pass still finishes
        }
        // Normalizing removes the distance from the direction, leaving falloff as the one term
        // that depends on it.
        body->AddForce(eng::Normalized(direction) * falloff * ForceMultiplier * strength * forceAdditionalMultiplier, ForceMode);
        if (DragGraphTimeMultiplier > 0.0f) {
            const float drag = DragCurve.Evaluate(elapsed / DragGraphTimeMultiplier) * DragGraphIntensityMultiplier;
            // These overwrite the body's own values; a drag of 5 sets an angular drag of 0.5.
            body->SetDrag(drag);
            body->SetAngularDrag(drag / 10.0f);
        }
    }
}

}  // namespace game
