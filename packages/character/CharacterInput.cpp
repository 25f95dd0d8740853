/*
 * Polls input once per frame and passes it on, keeping no state of its own. Movement, sprint and
 * walk are rewritten every frame, so values set elsewhere last only until the next Update. A
 * missing controller or inventory just skips its part, and an empty button name turns that action
 * off.
 */
#include "packages/character/CharacterInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "packages/character/IShooterWeapon.h"
#include "packages/character/Inventory.h"
#include "packages/character/ThirdPersonController.h"

namespace character {

ThirdPersonController* CharacterInput::controller() const { return GetComponent<ThirdPersonController>(); }

void CharacterInput::Update() {
    if (ThirdPersonController* c = controller()) {
        c->SetMoveInput({eng::Input::GetAxis(horizontalAxis), eng::Input::GetAxis(verticalAxis)});
        c->SetSprint(!sprintButton.empty() && eng::Input::GetButton(sprintButton));
        c->SetWalk(!walkButton.empty() && eng::Input::GetButton(walkButton));
        if (!jumpButton.empty() && eng::Input::GetButtonDown(jumpButton)) c->Jump();
    }
    if (Inventory* inventory = GetComponent<Inventory>()) {
        // Held, not pressed: FireEquipped is called every frame while the button is down.
        if (!fireButton.empty() && eng::Input::GetButton(fireButton)) inventory->FireEquipped();
        if (!reloadButton.empty() && eng::Input::GetButtonDown(reloadButton))
            if (IShooterWeapon* w = inventory->equippedWeapon()) w->Reload();
    }
}

void CharacterInput::OnDisable() {
    if (ThirdPersonController* c = controller()) c->ClearInput();
}

}  // namespace character
