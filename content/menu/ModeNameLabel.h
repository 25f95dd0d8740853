// Shows the name of the selected mode on a label, kept current while its screen is open (the
// level grid serves every mode, so its heading alone cannot say which one the player is in).
#pragma once

#include "content/menu/MenuTuning.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/menu/MainMenuManager.h"

namespace content {

class ModeNameLabel final : public eng::Behaviour {
public:
    eng::Ref<eng::Text> label;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh() {
        if (!label) return;
        const int mode = game::MainMenuManager::modeIndex;
        const char* name = mode >= 0 && mode < static_cast<int>(MenuTuning::ModeNames.size())
                               ? MenuTuning::ModeNames[static_cast<size_t>(mode)]
                               : "";
        if (label->text != name) label->text = name;
    }
};

}  // namespace content
