/*
 * Matches a typed hint to the input device in use. Enabling picks the wording and hands it to the
 * PlayingText; Update compares devices each frame and, on a change, swaps the words and restarts
 * the typing.
 */
#include "game/levelflow/TutorialPrompt.h"

#include "engine/input/InputSystem.h"
#include "game/levelflow/PlayingText.h"

namespace game {

eng::InputDevice TutorialPrompt::PromptDevice() {
    const eng::InputDevice last = eng::Input::lastDevice();
    if (last != eng::InputDevice::None) return last;
    const eng::InputSystem* input = eng::InputSystem::TryGet();
    return input && input->gamepadCount() > 0 ? eng::InputDevice::Gamepad : eng::InputDevice::KeyboardMouse;
}

const TutorialPrompt::Wording& TutorialPrompt::WordingFor(eng::InputDevice device) const {
    switch (device) {
        case eng::InputDevice::Touch: return touch;
        case eng::InputDevice::Gamepad: return gamepad;
        default: return keysAndMouse;
    }
}

void TutorialPrompt::Word(eng::InputDevice device) {
    shown_ = device;
    if (typing) {
        typing->message = {WordingFor(device).text};
        // An empty Ref makes the typing reveal no button for wordings without a pointer.
        typing->okBtn = WordingFor(device).pointer ? pointer : eng::Ref<eng::GameObject>{};
    }
    if (pointer) pointer->SetActive(false);
}

void TutorialPrompt::OnEnable() { Word(PromptDevice()); }

void TutorialPrompt::Update() {
    const eng::InputDevice now = PromptDevice();
    if (now == shown_) return;
    Word(now);
    // Typed again from the start, in the new words.
    if (typing && typing->enabled()) {
        // TypeText copied the old message when it began, so the toggle reruns
        // PlayingText::OnEnable, which stops that routine and clears the text.
        typing->SetEnabled(false);
        typing->SetEnabled(true);
    }
}

}  // namespace game
