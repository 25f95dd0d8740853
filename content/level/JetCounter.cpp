/*
 * Rewrites the HUD's jet count every frame from the destroyed tally and the playing level's list
 * of waves.
 */
#include "content/level/JetCounter.h"

#include "engine/ui/Text.h"
#include "game/levelflow/LevelController.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"

#include <string>

namespace content {

void JetCounter::Update() {
    game::MainManager* mm = game::MainManager::instance;
    if (!text || !mm) return;
    const int level = game::MainMenuManager::LevelNum;
    int total = 0;
    // An out-of-range level, an empty slot or a root without a LevelController leaves the total at
    // 0.
    if (level >= 0 && level < static_cast<int>(mm->airPlanes.size()) && mm->airPlanes[level])
        if (auto* jets = mm->airPlanes[level]->GetComponent<game::LevelController>())
            total = static_cast<int>(jets->enemyWaves.size());
    std::string shown = "JETS " + std::to_string(mm->jetsDestroyed) + " / " + std::to_string(total);
    if (text->text != shown) text->text = shown;
}

}  // namespace content
