// The engine: owns every scene object, runs the frame in the order of engine/core/README.md and
// hosts the modules (physics, animation, rendering ...) as EngineSystems hooked into that frame.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <filesystem>
#include <map>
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

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. Programmer error (assert) when there is none.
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
    int routinesRunning() const;

    // --- Used by the core's own classes; not for game code. ---
    GameObject& CreateObject(std::string name, Transform* parent);
    void OnComponentAttached(GameObject& go, Behaviour* b);
    void AttachClone(GameObject& go, std::unique_ptr<Component> c, const Behaviour* original);
    void RefreshActive(GameObject& go);
    void RefreshBehaviour(Behaviour& b);
    void QueueDestroy(GameObject& go, float delay);
    void QueueDestroy(Component& c, float delay);
    void DestroyNow(GameObject& go);
    void MoveToPersistent(GameObject& root);
    void SetRootScene(GameObject& go, Scene* scene);
    Coroutine StartRoutine(Behaviour& owner, Routine r);
    void StopRoutine(Behaviour& owner, Coroutine c);
    void StopRoutines(Behaviour& owner);
    void AddInvoke(Behaviour& b, std::string name, float delay, float every);
    void CancelInvokes(Behaviour& b, std::string_view name, bool all);
    bool HasInvoke(const Behaviour& b, std::string_view name, bool any) const;
    void BeginConstruction();
    void EndConstruction(GameObject* root);
    bool IsDeferred(const GameObject& go) const;
    Scene& SceneForNewObjects();
    std::vector<GameObject*> LoadedRoots() const;
    void RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op, bool background);
    void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
    const std::string* SceneNameAt(int buildIndex) const;
    bool HasScene(const std::string& name) const { return sceneDefs_.count(name) != 0; }
    void SetBackgroundBudget(double s) { backgroundBudget_ = s; }

private:
    struct RoutineRunner {
        Routine root;
        Behaviour* owner = nullptr;  // runners of a destroyed owner are purged before it goes
        uint32_t epoch = 0;  // the owner's routine epoch at start; StopAllCoroutines moves it on
        uint64_t id = 0;
        bool dead = false;
        int executing = 0;
    };
    struct PendingInvoke {
        Ref<Behaviour> target;
        std::string name;
        double due = 0;
        float every = -1.0f;
        bool dead = false;
    };
    struct PendingDestroy {
        Ref<Object> target;
        GameObject* object = nullptr;
        Component* component = nullptr;
        double due = 0;
    };
    struct SceneDef {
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

    void AddSystemImpl(std::unique_ptr<EngineSystem> s, std::type_index type, int order);
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void ResumeRoutines(WaitKind phaseKind);
    bool LatchApplicationPause(double realSeconds);
    bool RunsNow(const Behaviour& b) const { return !frameHeld_ || b.keepsRunningWhileAppPaused; }
    bool RoutineReady(const WaitState& w, WaitKind phaseKind, uint64_t pass) const;
    void ResumeAndFile(RoutineRunner r);
    void File(RoutineRunner&& r);
    void Kill(RoutineRunner& r);
    static bool Alive(const RoutineRunner& r);
    void RunInvokes();
    void RunStarts();
    void Dispatch(int list);
    void ProcessLoad();
    bool RunBuildSteps(Loading& l, bool all);
    void ActivateLoaded(Loading& l);
    void UnloadScene(Scene& s);
    void ProcessDestroys();
    void DestroyComponentNow(Component& c);
    std::vector<GameObject*> TeardownTree(GameObject& root);
    void DeleteTree(const std::vector<GameObject*>& order);
    void PurgeRoutinesOfDestroyed();
    void TeardownBehaviour(Behaviour& b);
    void Compact();
    void AwakenTree(GameObject& go);

    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // active scene and the persistent scene
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    Scene* buildingScene_ = nullptr;

    std::vector<Behaviour*> lists_[3];  // update, fixed update, late update
    int holes_[3] = {0, 0, 0};
    std::vector<Behaviour*> pendingStart_;
    // Routines filed by what they wait for, so a pass only touches those it may resume:
    // 0 frame/seconds/condition, 1 fixed update, 2 end of frame.
    // Held by value: one indirection less per routine per pass than owning pointers.
    std::vector<RoutineRunner> waiting_[3];
    std::vector<RoutineRunner> scratch_[3];  // reused between passes, never reallocated in steady state
    int liveRoutines_ = 0;
    bool purgePending_ = false;
    std::vector<RoutineRunner*> executingRunners_;  // a stack: routines may start routines
    uint64_t nextRoutineId_ = 1;
    std::vector<PendingInvoke> invokes_;
    std::vector<PendingDestroy> destroys_;
    int constructionDepth_ = 0;
    std::vector<GameObject*> constructed_;
    double fixedAccumulator_ = 0;
    int appPauseHolds_ = 0;
    bool frameHeld_ = false;         // this frame runs as a paused app's frame
    double heldRealSeconds_ = 0;     // real time spent paused, owed to held real-time waits

    std::map<std::string, SceneDef> sceneDefs_;
    std::unique_ptr<Loading> loading_;
    double backgroundBudget_ = 0.008;

    template <class F>
    void ForEachSystem(F&& call);
    std::vector<std::pair<int, std::unique_ptr<EngineSystem>>> systems_;
    std::vector<EngineSystem*> hookOrder_;  // systems_ in hook order, copied for each walk
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
};

}  // namespace eng
