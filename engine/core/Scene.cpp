/*
 * Passes scene registration and load requests on to the engine core, and reads the active scene
 * from the Engine. A load by build index is first turned into a name, so both forms take the same
 * path from there.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng::SceneManager {

void RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    detail::Core().RegisterScene(std::move(name), buildIndex, std::move(builder));
}

bool HasScene(const std::string& name) { return detail::Core().HasScene(name); }

// The operation made here is not returned, so callers of this form cannot poll it for an error.
void LoadScene(const std::string& name) { detail::Core().RequestLoad(name, std::make_shared<AsyncOperation>(), false); }

void LoadScene(int buildIndex) {
    if (const std::string* name = detail::Core().SceneNameAt(buildIndex)) LoadScene(*name);
    else Log::Error("LoadScene: no scene has build index {}", buildIndex);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    detail::Core().RequestLoad(name, op, true);
    return op;
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
    if (const std::string* name = detail::Core().SceneNameAt(buildIndex)) return LoadSceneAsync(*name);
    Log::Error("LoadSceneAsync: no scene has build index {}", buildIndex);
    // An operation that is already done, with its error set, gives the caller something to poll on
    // this path too.
    auto failed = std::make_shared<AsyncOperation>();
    failed->error = "no scene has build index " + std::to_string(buildIndex);
    failed->isDone = true;
    return failed;
}

Scene& GetActiveScene() { return Engine::Get().activeScene(); }

void SetBackgroundBudget(double seconds) { detail::Core().SetBackgroundBudget(seconds); }

}  // namespace eng::SceneManager
