// Small pieces of the weapon controls: a relay from a held input button to press and release
// calls, a bar that drains while shown, and the label naming the weapon in hand.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/WeaponSelectorTPS.h"

#include <functional>
#include <string>
#include <vector>

namespace content {

/// Calls `onPress` when input button `button` goes down and `onRelease` when it comes up (or
/// when this object is hidden with the button still held).
class ButtonRelay : public eng::Behaviour {
public:
    std::string button;
    std::function<void()> onPress, onRelease;

    void Update() override {
        const bool down = eng::Input::GetButton(button);
        if (down == held_) return;
        held_ = down;
        if (down && onPress) onPress();
        if (!down && onRelease) onRelease();
    }
    void OnDisable() override {
        if (held_ && onRelease) onRelease();
        held_ = false;
    }

private:
    bool held_ = false;
};

/// A filled image that empties over `seconds` of game time each time it is shown.
class DrainingBar : public eng::Behaviour {
public:
    float seconds = 15.0f;

    void OnEnable() override { left_ = seconds; Apply(); }
    void Update() override {
        left_ = left_ > eng::Time::deltaTime ? left_ - eng::Time::deltaTime : 0.0f;
        Apply();
    }

private:
    void Apply() {
        if (auto* image = GetComponent<eng::Image>()) image->SetFillAmount(seconds > 0 ? left_ / seconds : 0.0f);
    }
    float left_ = 0;
};

/// Names the selector's weapon: "< RIFLE >".
class WeaponLabel : public eng::Behaviour {
public:
    eng::Ref<game::WeaponSelectorTPS> selector;
    std::vector<std::string> names;  ///< by index into the selector's weaponID

    void Update() override {
        auto* text = GetComponent<eng::Text>();
        if (!text || !selector) return;
        const int i = selector->currentWeapon;
        const std::string name = i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : "";
        if (text->text != name) text->text = name;
    }
};

}  // namespace content
