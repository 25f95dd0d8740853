// The character that cannot be bought has no price and no buy button; in their place a note
// says how it is earned. Shown while that character is on the stage and not yet owned.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/PlayerSelection.h"

namespace content {

class EarnedCharacterNote final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> note;                          ///< the note to show
    int character = game::PlayerSelection::kEarnedCharacter;  ///< whose note it is

    void Update() override {
        if (!note) return;
        const bool shown = game::PlayerSelection::playerIndex == character &&
                           eng::PlayerPrefs::GetInt(game::SaveKeys::UnlockPlayer(character), 0) != 1;
        if (note->activeSelf() != shown) note->SetActive(shown);
    }
    void OnDisable() override {
        if (note) note->SetActive(false);
    }
};

}  // namespace content
