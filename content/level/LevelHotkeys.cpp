#include "content/level/LevelHotkeys.h"

#include "content/level/ButtonHotkey.h"
#include "engine/ui/UiTesting.h"
#include "game/levelflow/MainManager.h"

#include <string>

namespace content {

void LevelHotkeys::Start() {
    auto bind = [](const char* path, const char* key, bool hint = true) {
        if (eng::GameObject* go = eng::ui::FindIncludingHidden(path)) ButtonHotkey::Attach(*go, key, hint);
    };
    bind("RobotCanvas/Controls/ToCar", "c");
    bind("RobotCanvas/Controls/ToBus", "b");
    bind("CarCanvas/ToRobot", "r");
    bind("HudCanvas/PauseButton", "escape", false);  // too small for a hint; Esc pauses everywhere
    bind("PanelCanvas/pausePanel/Card/Resume", "escape");
    bind("PanelCanvas/objectivePanel/Card/StartButton", "return");
    bind("PanelCanvas/CompletedPanel/Card/Next", "return");
    bind("PanelCanvas/failedPanel/Card/Restart", "return");
    game::MainManager* mm = game::MainManager::instance;
    if (!mm) return;
    // Every character's group gets the same keys; only the played one shows.
    for (auto* group : {&mm->powerBtns_Player1, &mm->powerBtns_Player2, &mm->powerBtns_Player3, &mm->powerBtns_Player4,
                        &mm->powerBtns_Player5})
        for (size_t i = 0; i < group->size() && i < 9; ++i)
            if (eng::GameObject* button = (*group)[i].get()) ButtonHotkey::Attach(*button, std::to_string(i + 1));
}

}  // namespace content
