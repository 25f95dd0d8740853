// The player's hands on a character: reads the engine's named axes and buttons every frame and
// hands them to the ThirdPersonController (and the Inventory's weapon) on the same object.
// Disabling this component takes player control away: the character's input is cleared.
#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace character {

class ThirdPersonController;
class Inventory;

class CharacterInput : public eng::Cloneable<CharacterInput, eng::Behaviour> {
public:
    std::string horizontalAxis = "Horizontal";  ///< stick x; default "Horizontal"
    std::string verticalAxis = "Vertical";      ///< stick y; default "Vertical"
    std::string jumpButton = "Jump";            ///< default "Jump"
    std::string sprintButton = "Fire3";         ///< held to sprint; default "Fire3" (left shift)
    std::string walkButton;                     ///< held for the other gait; default none
    std::string fireButton = "Fire1";           ///< held to fire the equipped weapon; default "Fire1"
    std::string reloadButton;                   ///< reloads the equipped weapon; default none

    void Update() override;
    void OnDisable() override;

private:
    ThirdPersonController* controller() const;
};

}  // namespace character
