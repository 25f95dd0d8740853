#include "content/level/ButtonHotkey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace content {

ButtonHotkey& ButtonHotkey::Attach(eng::GameObject& button, const std::string& key, bool showHint) {
    ButtonHotkey& hotkey = button.AddComponent<ButtonHotkey>();
    hotkey.key = key;
    if (!showHint) return hotkey;
    if (eng::Transform* label = button.transform().Find("Text"))
        if (auto* text = label->gameObject().GetComponent<eng::Text>()) {
            std::string shown = key == "escape" ? "ESC" : key;
            std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) { return std::toupper(c); });
            text->text += "  [" + shown + "]";
        }
    return hotkey;
}

void ButtonHotkey::Update() {
    if (key.empty() || !eng::Input::GetKeyDown(key) || lastClickFrame_ == eng::Time::frameCount) return;
    auto* button = GetComponent<eng::Button>();
    if (!button || !button->interactable || !gameObject().activeInHierarchy()) return;
    lastClickFrame_ = eng::Time::frameCount;
    button->Click();
}

}  // namespace content
