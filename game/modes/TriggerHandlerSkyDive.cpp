/*
 * Routes trigger entries to the scene's SkyDiveManager by the tag of whatever entered, testing
 * "Airplane" first and "Player" only when that fails.
 */
#include "game/modes/TriggerHandlerSkyDive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/SkyDiveManager.h"

namespace game {
namespace {

/// The tag of the collider's object, or of its body's object (the plane's parts lead to it).
bool Tagged(eng::Collider& c, const char* tag) {
    if (c.CompareTag(tag)) return true;
    eng::Rigidbody* body = c.attachedRigidbody();
    return body && body->CompareTag(tag);
}

}  // namespace

void TriggerHandlerSkyDive::OnTriggerEnter(eng::Collider& other) {
    SkyDiveManager* sky = SkyDiveManager::instance;
    // Without a manager the volume stays active, so a later entry tries again and warns again.
    if (!sky) {
        eng::Log::Warn("TriggerHandlerSkyDive \"{}\": no SkyDiveManager in the scene", gameObject().name);
        return;
    }
    if (Tagged(other, "Airplane")) {
        if (autoJumpFromPlane) {
            sky->PerformPlaneJump();
            gameObject().SetActive(false);
        }
        // Still runs after the branch above has deactivated this object, so with both flags set
        // one pass gives the jump and the button.
        if (enableJumpButton) sky->EnableDiveBtn();
    } else if (Tagged(other, "Player") && openHover) {
        sky->OpenHoverBoard();
        gameObject().SetActive(false);
    }
}

}  // namespace game
