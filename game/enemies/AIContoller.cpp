/*
 * Publishes itself as the shared manager, picks the pedestrian set for the menu's mode and
 * measures the frame rate. Awake schedules AssignHumans by name, which is why Ops lists it. Update
 * refreshes fps, which StatusLines formats together with the live counts.
 */
#include "game/enemies/AIContoller.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/menu/MenuSelection.h"

#include <fmt/format.h>

namespace game {

const eng::OpTable& AIContoller::Ops() const {
    static const eng::OpTable table{eng::Op("AssignHumans", &AIContoller::AssignHumans)};
    return table;
}

void AIContoller::Awake() {
    manager = this;
    if (playerCamera && !player) player = &playerCamera->transform();
    Invoke("AssignHumans", 3.0f);
}

void AIContoller::OnDestroy() {
    // Cleared only if it still points here, so a newer manager that has taken over is kept.
    if (manager == this) manager = nullptr;
}

void AIContoller::AssignHumans() {
    switch (MainMenuManager::modeIndex) {
        case 0:
        case 1:
        case 2: humanTemplates = dummyTemplates; break;
        case 4: humanTemplates = Cat01Templates; break;
        case 5: humanTemplates = Cat02Templates; break;
        case 6: humanTemplates = Cat03Templates; break;
        case 7: humanTemplates = Cat04Templates; break;
        default: break;  // mode 3 and beyond keep the scene's own set
    }
}

void AIContoller::Update() {
    ++frameCount;
    dt += eng::Time::deltaTime;
    // The first test also prevents a division by zero. At a rate of 10 and frames of 0.016 s, the
    // seventh frame brings dt to 0.112, above 0.1: fps becomes 7 / 0.112 = 62.5 and 0.012 s
    // carries over.
    if (updateRate > 0.0f && dt > 1.0f / updateRate) {
        fps = static_cast<float>(frameCount) / dt;
        dt -= 1.0f / updateRate;
        frameCount = 0;
    }
    // A developer's reload while the status lines are on; in a shipped scene (status off) a
    // stray R never throws the level away.
    if (showStatus && eng::Input::GetKeyDown("r")) eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex());
}

std::vector<std::string> AIContoller::StatusLines() const {
    return {fmt::format("Max Vehicles: {}/{}", currentVehicles, maxVehicles),
            fmt::format("Max Humans: {}/{}", currentHumans, maxHumans), fmt::format("FPS: {:.1f}", fps)};
}

}  // namespace game
