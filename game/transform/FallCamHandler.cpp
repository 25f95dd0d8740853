/*
 * Waits for a contact tagged Ground or Building while TransformHandler says the robot is in the
 * air, then puts the normal view, controls and gravity back. OnCollisionEnter only decides;
 * FallCompleted does the restoring and is also exposed by name through Ops. Clearing isInAir there
 * makes later contacts stop at the first check.
 */
#include "game/transform/FallCamHandler.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/behaviours/Show.h"
#include "game/transform/CameraLockHandler.h"
#include "game/transform/TransformHandler.h"

namespace game {

const eng::OpTable& FallCamHandler::Ops() const {
    static const eng::OpTable table{eng::Op("FallCompleted", &FallCamHandler::FallCompleted)};
    return table;
}

void FallCamHandler::OnCollisionEnter(const eng::Collision& collision) {
    TransformHandler* th = TransformHandler::instance;
    if (!th || !th->isInAir || !collision.gameObject) return;
    eng::Log::Debug("Collided with ground");
    const std::string& tag = collision.gameObject->tag;
    // The collider may sit on a different object from the one reported, so a tag on either counts;
    // without a collider both checks read the same tag.
    const std::string& colliderTag = collision.collider ? collision.collider->gameObject().tag : tag;
    for (const std::string* t : {&tag, &colliderTag})
        if (*t == "Ground" || *t == "Building") {
            FallCompleted();
            return;
        }
}

void FallCamHandler::FallCompleted() {
    CancelInvoke();  // a fall given a time limit by content ends once
    Show(spaceshipCanvas, false);
    Show(fallCam, false);
    TransformHandler* th = TransformHandler::instance;
    if (th) {
        th->isInAir = false;
        th->EnableCanvas(true, false, false, false, false);
    }
    // Gravity is set for the physics world, not for the robot alone.
    eng::Physics::SetGravity({0, -9.8f, 0});
    Show(windParticle, false);
    gameObject().SendMessage("ActivateParticleWave");
    if (lockHandler) lockHandler->SetEnabled(true);
    if (thirdPersonCam)
        for (auto* cam : thirdPersonCam->GetComponentsInChildren<eng::Camera>(true)) cam->cullingMask = mask;
}

}  // namespace game
