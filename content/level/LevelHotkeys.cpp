#include "content/level/LevelHotkeys.h"

#include "engine/ui/UiTesting.h"
#include "game/levelflow/MainManager.h"
#include "packages/vehicle/VehicleCamera.h"

#include <algorithm>
#include <string>

namespace content {

void LevelHotkeys::Bind(const char* path, const char* key, ButtonHotkey::Hint hint) {
    if (eng::GameObject* go = eng::ui::FindIncludingHidden(path)) bindings_.push_back(ButtonHotkey::Attach(*go, key, hint));
}

void LevelHotkeys::Bind(eng::GameObject& button, const std::string& key) {
    bindings_.push_back(ButtonHotkey::Attach(button, key));
}

void LevelHotkeys::Start() {
    Bind("RobotCanvas/Controls/ToCar", "c");
    Bind("RobotCanvas/Controls/ToBus", "b");
    Bind("CarCanvas/ToRobot", "r");
    Bind("RobotCanvas/Controls/ToHeli", "h");
    Bind("RobotCanvas/Controls/ToSpaceShip", "p");
    Bind("CarCanvas/ToFlyingCar", "f");
    Bind("CarCanvas/ToFlyingBus", "f");
    Bind("HeliCanvas/ToRobot", "r");
    Bind("SpaceShipCanvas/ToRobot", "r");
    Bind("SpaceShipCanvas/ToSpace", "g");
    Bind("FlyingCarCanvas/ToCar", "r");
    Bind("FlyingBusCanvas/ToBus", "r");
    Bind("RobotCanvas/Controls/GrabButton", "g");
    Bind("CarCanvas/FillNitroButton", "n");
    Bind("RobotCanvas/Controls/WeaponStrip/PrevWeapon", "q");
    Bind("RobotCanvas/Controls/WeaponStrip/NextWeapon", "e");
    Bind("HudCanvas/PauseButton", "escape", ButtonHotkey::Hint::Below);  // "II" leaves no room on the label
    Bind("PanelCanvas/pausePanel/Card/Resume", "escape");
    Bind("PanelCanvas/rateUsPanel/Card/Later", "escape");
    Bind("PanelCanvas/pausePanel/Card/Settings", "s");
    Bind("PanelCanvas/SettingPanel/Card/Close", "escape");
    Bind("PanelCanvas/SettingPanel/Card/Layout", "l");
    Bind("FlyingCarCanvas/Reset", "x");
    Bind("SpaceShipCanvas/Reset", "x");
    Bind("PanelCanvas/videoPanel/Watch", "v");
    Bind("PanelCanvas/objectivePanel/Card/StartButton", "return");
    Bind("PanelCanvas/CompletedPanel/Card/Next", "return");
    Bind("PanelCanvas/failedPanel/Card/Restart", "return");
    // The input system already maps these keys to the robot's fire and jump; the screen says so.
    if (eng::GameObject* fire = eng::ui::FindIncludingHidden("RobotCanvas/Controls/Fire1Button"))
        ButtonHotkey::CaptionBelow(*fire, "CTRL");
    if (eng::GameObject* laser = eng::ui::FindIncludingHidden("RobotCanvas/Controls/Fire2Button"))
        ButtonHotkey::CaptionBelow(*laser, "ALT");
    if (eng::GameObject* jump = eng::ui::FindIncludingHidden("RobotCanvas/Controls/JumpButton"))
        ButtonHotkey::CaptionBelow(*jump, "SPACE");
    game::MainManager* mm = game::MainManager::instance;
    if (!mm) return;
    // The level offers no view button, so the chase camera's view key would act unseen (and C
    // is the car's key one form earlier).
    if (mm->vehicleCam)
        for (auto* view : mm->vehicleCam->GetComponentsInChildren<vehicle::VehicleCamera>(true)) view->changeViewKey.clear();
    // Every character's group gets the same keys; only the played one shows.
    for (auto* group : {&mm->powerBtns_Player1, &mm->powerBtns_Player2, &mm->powerBtns_Player3, &mm->powerBtns_Player4,
                        &mm->powerBtns_Player5})
        for (size_t i = 0; i < group->size() && i < 9; ++i)
            if (eng::GameObject* button = (*group)[i].get()) Bind(*button, std::to_string(i + 1));
}

void LevelHotkeys::Update() {
    // Choose every press before making any: the pause that Esc makes shows the resume button
    // that Esc is also bound to, and this press must not reach it too.
    std::vector<eng::Ref<ButtonHotkey>> pressed;
    std::vector<std::string> keysUsed;
    for (const auto& hotkey : bindings_) {
        if (!hotkey || !hotkey->enabled() || !hotkey->PressedThisFrame()) continue;
        if (std::find(keysUsed.begin(), keysUsed.end(), hotkey->key) != keysUsed.end()) continue;
        if (!hotkey->Reachable()) continue;
        keysUsed.push_back(hotkey->key);
        pressed.push_back(hotkey);
    }
    for (auto& hotkey : pressed)
        if (hotkey) hotkey->Press();
}

}  // namespace content
