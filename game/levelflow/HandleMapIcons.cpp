/*
 * Switches the whole list of map markers on or off together, passing over empty entries; enabling
 * the behaviour brings them back.
 */
#include "game/levelflow/HandleMapIcons.h"

#include "engine/core/Log.h"

namespace game {

void HandleMapIcons::OnEnable() {
    for (auto& i : icon) {
        if (!i) continue;
        i->SetActive(true);
        eng::Log::Debug("onEnable Called");
    }
}

void HandleMapIcons::DisableIcons() {
    for (auto& i : icon) {
        if (!i) continue;
        i->SetActive(false);
        eng::Log::Debug("OnDisableCalled");
    }
}

}  // namespace game
