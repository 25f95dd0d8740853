/*
 * Copies the saved coin count into the text every frame, showing 0 when none is saved.
 */
#include "game/menu/topBAr.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/levelflow/SaveKeys.h"

#include <string>

namespace game {

void topBAr::Update() {
    if (eng::Text* t = totalCash.get()) t->text = std::to_string(eng::PlayerPrefs::GetInt(SaveKeys::Cash, 0));
}

}  // namespace game
