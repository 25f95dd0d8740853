// The engine: owns every scene object, runs the frame in the order of engine/core/README.md and
// hosts the modules (physics, animation, rendering ...) as EngineSystems hooked into that frame.
// Routines, delayed calls and scene loading are kept by their own classes; what the core's
// classes ask of the engine is the detail interface of EngineCore.h.
#pragma once

#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneCensus.h"
#include "engine/core/SceneLoader.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

/// A module's hooks into the frame. Systems are owned by the engine and outlive every object.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}                          ///< step 1: input and window events
    virtual void FixedStep(float dt) {}                   ///< step 4: after FixedUpdate, per fixed step
    virtual void AfterFixedStep() {}                      ///< step 4: after the step's contact calls
    virtual void Animate(float dt, float unscaledDt) {}   ///< step 7
    virtual void Render() {}                              ///< step 9
    virtual void OnSceneUnloading(Scene& scene) {}        ///< before a scene's objects go
    virtual void OnSceneActivated(Scene& scene) {}        ///< after a new scene's Awake/OnEnable
};

struct EngineConfig {
    bool headless = true;          ///< no window, no GL, silent audio
    uint32_t seed = 12345;         ///< random seed
    std::filesystem::path dataDir; ///< saved progress, analytics and log; empty: none
};

class Engine final : private detail::EngineCore {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Programmer error (a failed check) when there is none.
    static Engine& Get();
    static Engine* TryGet() { return current_; }

    /// One frame of `realSeconds`.
    void Tick(double realSeconds);
    bool headless() const { return config_.headless; }
    const EngineConfig& config() const { return config_; }

    /// Adds a system at `order` (lower runs first in every hook). Returns it.
    template <class S>
    S& AddSystem(std::unique_ptr<S> system, int order) {
        S& ref = *system;
        AddSystemImpl(std::move(system), typeid(S), order);
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        auto it = systemsByType_.find(typeid(S));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    /// Tells every behaviour the app went to the background (true) or came back (false).
    void NotifyApplicationPause(bool paused);
    /// Pauses the app the way a phone pauses an app that something covers (a full-screen ad):
    /// from the next frame (or from step 2 of this one, when input in step 1 took the hold),
    /// scaled time, physics, scene loads, Start, per-frame calls, routines,
    /// delayed calls and animation hold where they are; input, the systems' BeginFrame and
    /// rendering go on, and so do behaviours marked keepsRunningWhileAppPaused. Holds nest:
    /// the app resumes when the last is released. See engine/core/README.md, "App pause".
    void PauseApplication();
    /// Releases one PauseApplication; the scene goes on from where it stood at the next frame.
    void ResumeApplication();
    /// True while any pause hold is on.
    bool applicationPaused() const { return appPauseHolds_ > 0; }

    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    /// Objects alive now (all scenes).
    size_t objectCount() const { return objects_.size(); }
    /// Routines that have not ended (all behaviours).
    int routinesRunning() const { return routines_.running(); }
    /// The component classes each scene has held since this engine started (SceneCensus.h).
    SceneCensus& census() { return census_; }

private:
    friend detail::EngineCore& detail::Core();
    friend detail::EngineCore* detail::TryCore();

    struct PendingDestroy {
        Ref<Object> target;
        GameObject* object = nullptr;
        Component* component = nullptr;
        double due = 0;
    };
    /// Counts a walk over objects or behaviours while it runs (see MayReparent, DestroyImmediate).
    class WalkScope;

    // The detail interface (EngineCore.h).
    GameObject& CreateObject(std::string name, Transform* parent) override;
    void OnComponentAttached(GameObject& go, Component& c, Behaviour* b) override;
    void AttachClone(GameObject& go, std::unique_ptr<Component> c, const Behaviour* original) override;
    void RefreshActive(GameObject& go) override;
    void RefreshBehaviour(Behaviour& b) override;
    bool MayReparent(const GameObject& go, const Transform* newParent) const override;
    void QueueDestroy(GameObject& go, float delay) override;
    void QueueDestroy(Component& c, float delay) override;
    void DestroyImmediate(GameObject& go) override;
    void MoveToPersistent(GameObject& root) override;
    Coroutine StartRoutine(Behaviour& owner, Routine r) override { return routines_.Start(owner, std::move(r)); }
    void StopRoutine(Behaviour& owner, Coroutine c) override { routines_.Stop(owner, c); }
    void StopRoutines(Behaviour& owner) override { routines_.StopAll(owner); }
    void AddInvoke(Behaviour& b, std::string name, float delay, float every) override {
        invokes_.Add(b, std::move(name), delay, every);
    }
    void CancelInvokes(Behaviour& b, std::string_view name, bool all) override { invokes_.Cancel(b, name, all); }
    bool HasInvoke(const Behaviour& b, std::string_view name, bool any) const override {
        return invokes_.Has(b, name, any);
    }
    void BeginConstruction() override;
    void EndConstruction(GameObject* root) override;
    Scene& SceneForNewObjects() override;
    std::vector<GameObject*> LoadedRoots() const override;
    void RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op, bool background) override;
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder) override {
        loader_.Register(std::move(name), buildIndex, std::move(builder));
    }
    const std::string* SceneNameAt(int buildIndex) const override { return loader_.NameAt(buildIndex); }
    bool HasScene(const std::string& name) const override { return loader_.Has(name); }
    void SetBackgroundBudget(double seconds) override { loader_.SetBackgroundBudget(seconds); }

    // The frame's steps.
    void AddSystemImpl(std::unique_ptr<EngineSystem> s, std::type_index type, int order);
    template <class F>
    void ForEachSystem(F&& call);
    bool LatchApplicationPause(double realSeconds);
    bool RunsNow(const Behaviour& b) const { return !frameHeld_ || b.keepsRunningWhileAppPaused; }
    void ProcessLoad();
    void RunStarts();
    void Dispatch(int list);
    void ResumeRoutines(WaitKind phase);
    void RunInvokes();
    void ProcessDestroys();
    void Compact();

    // Objects and their lifecycle.
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void AwakenTree(GameObject& go);
    void ActivateLoaded(SceneLoader::Built built);
    void DestroyRoots(Scene& s);
    void UnloadScene(Scene& s);
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    std::vector<GameObject*> TeardownTree(GameObject& root);
    void DeleteTree(const std::vector<GameObject*>& order);
    void TeardownBehaviour(Behaviour& b);

    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // active scene and the persistent scene
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;

    std::vector<Behaviour*> lists_[3];  // update, fixed update, late update
    int holes_[3] = {0, 0, 0};
    std::vector<Behaviour*> pendingStart_;
    std::vector<PendingDestroy> destroys_;
    int constructionDepth_ = 0;
    std::vector<GameObject*> constructed_;
    int walks_ = 0;      // walks over objects or behaviours in progress: no DestroyImmediate
    int teardowns_ = 0;  // teardowns in progress: no object of a dying tree moves
    double fixedAccumulator_ = 0;
    int appPauseHolds_ = 0;
    bool frameHeld_ = false;      // this frame runs as a paused app's frame
    double heldRealSeconds_ = 0;  // real time spent paused, owed to held real-time waits

    RoutineScheduler routines_;
    DelayedCalls invokes_;
    SceneLoader loader_;
    SceneCensus census_;

    std::vector<std::pair<int, std::unique_ptr<EngineSystem>>> systems_;
    std::vector<EngineSystem*> hookOrder_;  // systems_ in hook order, copied for each walk
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
};

}  // namespace eng
