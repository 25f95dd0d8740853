#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng::SceneManager {

void RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    Engine::Get().RegisterScene(std::move(name), buildIndex, std::move(builder));
}

bool HasScene(const std::string& name) { return Engine::Get().HasScene(name); }

void LoadScene(const std::string& name) { Engine::Get().RequestLoad(name, std::make_shared<AsyncOperation>(), false); }

void LoadScene(int buildIndex) {
    if (const std::string* name = Engine::Get().SceneNameAt(buildIndex)) LoadScene(*name);
    else Log::Error("LoadScene: no scene has build index {}", buildIndex);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    Engine::Get().RequestLoad(name, op, true);
    return op;
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
    if (const std::string* name = Engine::Get().SceneNameAt(buildIndex)) return LoadSceneAsync(*name);
    Log::Error("LoadSceneAsync: no scene has build index {}", buildIndex);
    return std::make_shared<AsyncOperation>();
}

Scene& GetActiveScene() { return Engine::Get().activeScene(); }

void SetBackgroundBudget(double seconds) { Engine::Get().SetBackgroundBudget(seconds); }

}  // namespace eng::SceneManager
