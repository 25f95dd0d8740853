// The scene registry and the load in progress: which builder makes which scene, and how far the
// requested one is built. Step 2 of the frame (engine/core/README.md) advances it; the Engine
// swaps the built scene in, since that touches every object and system. Owned by the Engine.
#pragma once

#include "engine/core/Scene.h"

#include <map>
#include <memory>
#include <string>

namespace eng {

class SceneLoader {
public:
    /// A scene built and allowed to activate, with the operation to finish once it is active.
    struct Built {
        std::unique_ptr<Scene> scene;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<SceneBuild> build;  // its steps (and what they hold) live until activation ends
    };

    void Register(std::string name, int buildIndex, SceneBuilder builder);
    bool Has(const std::string& name) const { return defs_.count(name) != 0; }
    const std::string* NameAt(int buildIndex) const;
    /// Asks for `name` (`background`: a time-slice of steps per frame). An unknown name finishes
    /// `op` at once with its error set. Returns what an older request had built so far, which the
    /// engine removes (a newer request wins), or null.
    std::unique_ptr<Scene> Request(const std::string& name, std::shared_ptr<AsyncOperation> op, bool background);
    /// Builds what this frame allows; returns the scene once it is built and may activate.
    std::unique_ptr<Built> Advance();
    /// The scene whose build steps are running now: new objects go into it.
    Scene* building() const { return building_; }
    /// Real seconds of building per frame during a background load (0: one step a frame).
    void SetBackgroundBudget(double seconds) { backgroundBudget_ = seconds; }
    /// Drops the load in progress, built part and all (the engine's last act).
    std::unique_ptr<Scene> Abandon();

private:
    struct Def {
        int buildIndex;
        SceneBuilder builder;
    };
    struct Loading {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        bool background = false;
        std::unique_ptr<Scene> scene;
        std::unique_ptr<SceneBuild> build;
        bool started = false;
    };
    bool RunBuildSteps(Loading& l, bool all);

    std::map<std::string, Def> defs_;
    std::unique_ptr<Loading> loading_;
    Scene* building_ = nullptr;
    double backgroundBudget_ = 0.008;
};

}  // namespace eng
