#include "content/splash/MenuPreload.h"

#include "engine/core/Scene.h"
#include "game/GameScenes.h"

#include <algorithm>

namespace content {

namespace {
// A held background load stops here until it is activated (the engine's loader).
constexpr float kBuiltShare = 0.9f;
constexpr float kRounding = 1e-4f;
}  // namespace

void MenuPreload::Start() {
    load_ = eng::SceneManager::LoadSceneAsync(game::GameScenes::Menu);
    // The splash's own load of the menu, when its bar is full, activates this build.
    load_->allowSceneActivation = false;
}

float MenuPreload::progress() const {
    if (!load_ || load_->isDone || !load_->error.empty()) return 1.0f;
    // The loader's share is a float ratio of steps: a whole build can read a hair under its share.
    const float built = load_->progress / kBuiltShare;
    return built >= 1.0f - kRounding ? 1.0f : std::max(built, 0.0f);
}

}  // namespace content
