/*
 * Switches one list of objects off when enabled and another list on when disabled.
 */
#include "game/modes/SpaceFallManager.h"

#include "game/behaviours/Show.h"

namespace game {

void SpaceFallManager::OnEnable() {
    for (auto& go : objectsToDisable) Show(go, false);
}

void SpaceFallManager::OnDisable() {
    for (auto& go : objectsToEnable) Show(go, true);
}

}  // namespace game
