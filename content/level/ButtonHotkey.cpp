/*
 * Ties a keyboard key to a UI button: attaching adds the component, stores the key and writes its
 * name into the label or a caption. The key test, the reachability test and the click are separate
 * calls, so a caller can judge several hotkeys before it clicks one.
 */
#include "content/level/ButtonHotkey.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cctype>

namespace content {

namespace {
/// A label shrinks at most to this share of its size to keep its key on the same line.
constexpr float kSmallestHintedLabel = 0.72f;
}  // namespace

std::string ButtonHotkey::ShownName(const std::string& key) {
    if (key == "escape") return "ESC";
    if (key == "return") return "ENTER";
    std::string shown = key;
    // The lambda takes unsigned char because std::toupper is undefined for negative char values.
    std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::toupper(c); });
    return shown;
}

ButtonHotkey& ButtonHotkey::Attach(eng::GameObject& button, const std::string& key, Hint hint) {
    ButtonHotkey& hotkey = button.AddComponent<ButtonHotkey>();
    hotkey.key = key;
    if (hint == Hint::Below) {
        CaptionBelow(button, ShownName(key));
        return hotkey;
    }
    if (eng::Transform* label = button.transform().Find("Text"))
        if (auto* text = label->gameObject().GetComponent<eng::Text>()) {
            text->text += "  [" + ShownName(key) + "]";
            // One line reads better than a word broken off: shrink the label a little to fit.
            const auto* rect = button.GetComponent<eng::RectTransform>();
            // Without a RectTransform, or with a width of 24 or less, room is not positive and the
            // font keeps its size.
            const float room = rect ? rect->sizeDelta.x - 24.0f : 0.0f;
            const float wide = text->PreferredWidth();
            // A button 200 wide has room 176: a label 220 wide is scaled by 0.8, while one 300
            // wide would need 0.59 and gets 0.72.
            if (room > 0 && wide > room) text->fontSize *= std::max(kSmallestHintedLabel, room / wide);
        }
    return hotkey;
}

void ButtonHotkey::CaptionBelow(eng::GameObject& control, const std::string& shown) {
    eng::Text& caption = eng::CreateText("KeyHint", control.transform(), shown, 24.0f, {1, 1, 1, 0.85f});
    caption.alignment = eng::TextAnchor::MiddleCenter;
    caption.outlineWidth = 2.0f;
    caption.raycastTarget = false;  // a caption, not a second button
    caption.GetComponent<eng::RectTransform>()->PinTo({0.5f, 0.0f}, {160, 30}, {0, -34});
}

bool ButtonHotkey::PressedThisFrame() const {
    if (key.empty()) return false;
    if (eng::Input::GetKeyDown(key)) return true;
    return key == "return" && eng::Input::GetKeyDown("keypad enter");
}

bool ButtonHotkey::Reachable() const {
    const auto* button = GetComponent<eng::Button>();
    const auto* rect = GetComponent<eng::RectTransform>();
    if (!button || !rect || !button->IsInteractable() || !gameObject().activeInHierarchy()) return false;
    const eng::ScreenRect r = rect->GetScreenRect();
    if (r.empty()) return false;
    const eng::GameObject* target = eng::UiSystem::Get().PressTargetAt(r.center());
    // The hit may be the button itself or a child such as its label; anything else would take the
    // tap instead.
    return target && (target == &gameObject() || target->transform().IsChildOf(transform()));
}

void ButtonHotkey::Press() {
    // Does not test Reachable itself; LevelHotkeys does that before it calls.
    if (auto* button = GetComponent<eng::Button>()) button->Click();
}

}  // namespace content
