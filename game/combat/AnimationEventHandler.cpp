/*
 * Turns a named animation event into a named message to another scene object, so this code depends
 * on no manager's type.
 */
#include "game/combat/AnimationEventHandler.h"

#include "engine/core/Log.h"

namespace game {

const eng::OpTable& AnimationEventHandler::Ops() const {
    // Built on the first call and shared by every instance, since the entries are member pointers;
    // a new event method needs its own entry here to be reachable by name.
    static const eng::OpTable table{
        eng::Op("OnActivateNextCutSceneEvent", &AnimationEventHandler::OnActivateNextCutSceneEvent),
        eng::Op("OnActivateGameEvent", &AnimationEventHandler::OnActivateGameEvent),
        eng::Op("OnPerformExplosionEvent", &AnimationEventHandler::OnPerformExplosionEvent),
        eng::Op("OnTeleportToDesertCompleteEvent", &AnimationEventHandler::OnTeleportToDesertCompleteEvent),
        eng::Op("OnDesertIntroCompleteEvent", &AnimationEventHandler::OnDesertIntroCompleteEvent),
        eng::Op("OnTeleportToCityCompleteEvent", &AnimationEventHandler::OnTeleportToCityCompleteEvent),
    };
    return table;
}

void AnimationEventHandler::Relay(const eng::Ref<eng::GameObject>& to, const char* op) {
    // An unassigned target drops the event after logging it, because the send below dereferences
    // the reference.
    if (!to) {
        eng::Log::Error("AnimationEventHandler on {}: nothing set to take {}; assign the manager object",
                        gameObject().path(), op);
        return;
    }
    if (!to->SendMessage(op)) eng::Log::Warn("AnimationEventHandler: {} has no {}", to->path(), op);
}

}  // namespace game
