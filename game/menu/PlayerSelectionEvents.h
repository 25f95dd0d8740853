// A relay on the showcase models: their animation events call UpdateUi, which reaches the
// selection screen's NextBtnsActive.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/menu/PlayerSelection.h"

namespace game {

class PlayerSelectionEvents final : public eng::Behaviour {
public:
    /// Shows (non-zero) or hides the screen's buy and continue buttons.
    void UpdateUi(int show) {
        if (PlayerSelection* s = PlayerSelection::instance) s->NextBtnsActive(show);
    }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op<int>("UpdateUi", &PlayerSelectionEvents::UpdateUi)};
        return table;
    }
};

}  // namespace game
