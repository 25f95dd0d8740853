/*
 * Counts colliders crossing a trigger and repaints the body behind each one that enters; the paint
 * stays after it leaves.
 */
#include "content/physicsdemo/PaintZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void PaintZone::OnTriggerEnter(eng::Collider& other) {
    ++entered;
    ++inside;
    // A body's collider may sit on a child, so the rigidbody's object is painted.
    eng::GameObject& target = other.attachedRigidbody() ? other.attachedRigidbody()->gameObject() : other.gameObject();
    if (auto* r = target.GetComponent<eng::MeshRenderer>(); r && paint) r->SetSharedMaterial(paint);
}

void PaintZone::OnTriggerExit(eng::Collider&) { --inside; }

}  // namespace content
