// A scene is built by steps so that a background load really spreads over frames; the progress
// reaches 0.9 when every step ran, and 1 only when the scene is active.
#include "engine/core/SceneLoader.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>

namespace eng {

void SceneLoader::Register(std::string name, int buildIndex, SceneBuilder builder) {
    // A repeated name overwrites the earlier definition. Entries are not erased, so defs_.at()
    // later finds any name that Request accepted.
    defs_[std::move(name)] = Def{buildIndex, std::move(builder)};
}

const std::string* SceneLoader::NameAt(int buildIndex) const {
    // The map is ordered by name, so if two scenes share a build index the name that sorts first
    // wins.
    for (const auto& [name, def] : defs_)
        if (def.buildIndex == buildIndex) return &name;
    return nullptr;
}

std::unique_ptr<Scene> SceneLoader::Request(const std::string& name, std::shared_ptr<AsyncOperation> op,
                                            bool background) {
    if (!defs_.count(name)) {
        op->error = "no scene named \"" + name + "\" is registered";
        op->isDone = true;  // a loading bar polling it moves on instead of waiting for ever
        Log::Error("LoadScene(\"{}\"): no scene of that name is registered", name);
        return nullptr;
    }
    if (loading_ && loading_->name == name && loading_->background && !background && !loading_->op->allowSceneActivation) {
        // The scene was built ahead and held back for this moment: the load finishes that build
        // now and activates it, keeping what it built, rather than building the scene again.
        loading_->background = false;
        loading_->op->allowSceneActivation = true;
        return nullptr;
    }
    std::unique_ptr<Scene> superseded = loading_ ? std::move(loading_->scene) : nullptr;
    loading_ = std::make_unique<Loading>();
    loading_->name = name;
    loading_->op = std::move(op);
    loading_->background = background;
    return superseded;
}

bool SceneLoader::RunBuildSteps(Loading& l, bool all) {
    building_ = l.scene.get();
    const auto start = std::chrono::steady_clock::now();
    // The builder runs once per load, and its time counts against the budget because the clock has
    // already started.
    if (!l.started) {
        l.started = true;
        defs_.at(l.name).builder(*l.build);
    }
    auto& steps = l.build->steps_;
    while (l.build->next_ < steps.size()) {
        steps[l.build->next_++]();
        if (all) continue;
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Tested after a step, so a slice makes progress even with a budget of 0. With 0.008 and
        // steps of 5 ms, two steps run: 0.005 goes on, 0.010 stops.
        if (spent >= backgroundBudget_) break;
    }
    building_ = nullptr;
    // At least 1, so a builder that adds no steps causes no division by zero. With 2 of 4 steps
    // done, progress is 0.9 * 2 / 4 = 0.45.
    const size_t total = std::max<size_t>(steps.size(), 1);
    l.op->progress = 0.9f * static_cast<float>(std::min(l.build->next_, total)) / static_cast<float>(total);
    return l.build->next_ >= steps.size();
}

std::unique_ptr<SceneLoader::Built> SceneLoader::Advance() {
    if (!loading_) return nullptr;
    Loading& l = *loading_;
    if (!l.scene) {
        l.scene = std::make_unique<Scene>();
        l.scene->name_ = l.name;
        l.scene->buildIndex_ = defs_.at(l.name).buildIndex;
        l.scene->building_ = true;
        l.build = std::make_unique<SceneBuild>(*l.scene);
        if (l.background) {
            RunBuildSteps(l, false);  // first slice this frame, the rest in later frames
            return nullptr;
        }
    }
    const bool built = RunBuildSteps(l, !l.background);
    // While activation is held back loading_ stays in place, so later calls find no steps left and
    // test the flag again.
    if (!built || !l.op->allowSceneActivation) return nullptr;
    auto out = std::make_unique<Built>();
    // The parts are moved out before the reset below, since l refers into loading_.
    out->scene = std::move(l.scene);
    out->op = std::move(l.op);
    out->build = std::move(l.build);
    loading_.reset();
    return out;
}

std::unique_ptr<Scene> SceneLoader::Abandon() {
    std::unique_ptr<Scene> scene = loading_ ? std::move(loading_->scene) : nullptr;
    loading_.reset();
    return scene;
}

}  // namespace eng
