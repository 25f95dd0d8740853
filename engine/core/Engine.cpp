// The frame loop and the object lifecycle. The order of a frame is written out in
// engine/core/README.md; this file is the one place that implements it.
#include "engine/core/Engine.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

namespace {
// These values index lists_, holes_, kListBits and each behaviour's slot_, so the order here and
// in kListBits must stay the same.
enum ListIndex { kUpdate = 0, kFixed = 1, kLate = 2 };
constexpr uint8_t kListBits[3] = {kPhaseUpdate, kPhaseFixedUpdate, kPhaseLateUpdate};
}  // namespace

// Counts a walk for as long as the scope lives, so nested walks add up and an early return still
// counts down. It serves both walks_, which DestroyImmediate checks, and teardowns_, which
// MayReparent checks.
class Engine::WalkScope {
public:
    explicit WalkScope(int& depth) : depth_(depth) { ++depth_; }
    ~WalkScope() { --depth_; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    int& depth_;
};

namespace detail {
EngineCore& Core() { return Engine::Get(); }
EngineCore* TryCore() { return Engine::TryGet(); }
}  // namespace detail

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    ENG_CHECK(!current_, "Only one Engine may exist at a time: destroy the previous one first");
    current_ = this;
    Log::Init();
    Log::ResetOnce();  // each engine hears its own warnings
    Time::Reset();
    Random::InitState(config_.seed);
    auto persistent = std::make_unique<Scene>();
    persistent->name_ = "DontDestroyOnLoad";
    persistent->loaded_ = true;
    persistentScene_ = persistent.get();
    auto untitled = std::make_unique<Scene>();
    untitled->name_ = "Untitled";
    untitled->loaded_ = true;
    activeScene_ = untitled.get();
    // An empty active scene exists from the start, so SceneForNewObjects has somewhere to put
    // objects before the first load.
    scenes_.push_back(std::move(untitled));
    scenes_.push_back(std::move(persistent));
}

Engine::~Engine() {
    // A half-built scene is not in scenes_ yet, so the loop below would miss it; its roots go
    // while the Scene they point to still exists.
    if (std::unique_ptr<Scene> partial = loader_.Abandon()) DestroyRoots(*partial);
    for (auto& s : scenes_) {
        for (auto& sys : systems_) sys.second->OnSceneUnloading(*s);
        UnloadScene(*s);
    }
    // Whatever a system or teardown created on the way out.
    while (!objects_.empty()) DestroyNow(objects_.begin()->first->transform().root().gameObject());
    routines_.Clear();
    // Systems go in reverse of their hook order, and current_ is cleared only afterwards, so a
    // system's destructor can still reach the engine.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->second.reset();
    systems_.clear();
    current_ = nullptr;
}

Engine& Engine::Get() {
    ENG_CHECK(current_, "No engine: create an eng::Engine before using scene objects");
    return *current_;
}

void Engine::AddSystemImpl(std::unique_ptr<EngineSystem> s, std::type_index type, int order) {
    systemsByType_[type] = s.get();
    // upper_bound puts a newcomer behind systems of equal order: with orders 100, 900, 950, a
    // second 900 lands between 900 and 950. Equal orders therefore run in the order they were
    // installed.
    auto at = std::upper_bound(systems_.begin(), systems_.end(), order,
                               [](int o, const auto& entry) { return o < entry.first; });
    systems_.insert(at, {order, std::move(s)});
    hookOrder_.clear();
    for (auto& entry : systems_) hookOrder_.push_back(entry.second.get());
}

template <class F>
void Engine::ForEachSystem(F&& call) {
    // A system may install another from inside a hook (lazily, on first use): walk a copy, so
    // the newcomer starts with the next hook and nobody is called twice or skipped.
    const std::vector<EngineSystem*> order = hookOrder_;
    for (EngineSystem* s : order) call(*s);
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::Tick(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    // Paused at the frame's start: the whole frame is a paused one (a cover closed by this
    // frame's input lets the next frame run).
    bool held = LatchApplicationPause(realSeconds);
    Time::unscaledDeltaTime = static_cast<float>(realSeconds);
    Time::unscaledTime += realSeconds;
    Time::realtimeSinceStartup = Time::unscaledTime;
    const double timeBefore = Time::time;
    // The cap applies before the scale: with a maximum of 0.1 and a time scale of 0.5, a 2 second
    // hitch advances the game by 0.05 seconds.
    float dt = held ? 0.0f : std::min(static_cast<float>(realSeconds), Time::maximumDeltaTime) * Time::timeScale;
    Time::deltaTime = dt;
    Time::time += dt;
    ++Time::frameCount;

    // 1. input and window events
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
    if (!held && appPauseHolds_ > 0) {
        // A cover opened by this frame's input (a tap on Restart that shows an ad) holds the
        // rest of the frame, so the scene load that tap asked for waits behind it too.
        held = frameHeld_ = true;
        // LatchApplicationPause ran before this hold existed and so did not count this frame; its
        // seconds are added here to be left out of the real-time waits later.
        heldRealSeconds_ += realSeconds;
        dt = 0.0f;
        Time::deltaTime = 0.0f;
        // Scaled time returns to its value before the frame, while unscaled time and the frame
        // count keep their advance.
        Time::time = timeBefore;
    }
    // 2. scene loads; new objects wake
    if (!held) ProcessLoad();
    // 3. Start
    RunStarts();
    // 4. fixed steps
    fixedAccumulator_ += dt;
    const double fixedDt = Time::fixedDeltaTime;
    // Runs as many whole steps as fit and carries the rest over: with a step of 0.02, a frame of
    // 0.05 runs two steps and leaves 0.01. The small tolerance keeps rounding from pushing a step
    // that is due into the next frame, and the test for a positive step prevents an endless loop.
    while (!held && fixedDt > 0 && fixedAccumulator_ >= fixedDt - 1e-9) {
        fixedAccumulator_ -= fixedDt;
        Time::fixedTime += fixedDt;
        Time::inFixedTimeStep = true;
        // Code called within a step reads the step's length from Time::deltaTime; the frame's own
        // value is put back after each step.
        Time::deltaTime = static_cast<float>(fixedDt);
        Dispatch(kFixed);
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(static_cast<float>(fixedDt)); });
        // A separate pass, so every system has finished its FixedStep before the first
        // AfterFixedStep runs.
        ForEachSystem([](EngineSystem& s) { s.AfterFixedStep(); });
        ResumeRoutines(WaitKind::FixedUpdate);
        Time::inFixedTimeStep = false;
        Time::deltaTime = dt;
    }
    // 5. Update
    Dispatch(kUpdate);
    // 6. routines and delayed calls
    ResumeRoutines(WaitKind::NextFrame);
    if (!held) RunInvokes();
    // 7. animation, timelines, tweens, particles
    if (!held) ForEachSystem([&](EngineSystem& s) { s.Animate(dt, Time::unscaledDeltaTime); });
    // 8. LateUpdate
    Dispatch(kLate);
    // 9. render, then end-of-frame routines
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    ResumeRoutines(WaitKind::EndOfFrame);
    // 10. destruction
    ProcessDestroys();
    // Safe to move list entries only here, when no Dispatch of this frame is still walking them by
    // index.
    Compact();
}

// ---------------------------------------------------------------------------------------------
// App pause

void Engine::PauseApplication() {
    // Holds nest: two covers need two resumes. Tick reads the count at the frame's start and after
    // input, so a hold taken in Update takes effect with the next frame.
    if (appPauseHolds_++ == 0) Log::Info("app: paused (covered)");
}

void Engine::ResumeApplication() {
    if (appPauseHolds_ <= 0) {
        Log::Warn("Engine::ResumeApplication without a matching PauseApplication; ignored");
        return;
    }
    if (--appPauseHolds_ == 0) Log::Info("app: resumed");
}

// Fixes for the coming frame whether the app is held, and adds up the real seconds spent held. The
// first free frame shifts the waits by that sum, so three held frames of 0.5 seconds move them by
// 1.5, and then clears it.
bool Engine::LatchApplicationPause(double realSeconds) {
    const bool wasHeld = frameHeld_;
    frameHeld_ = appPauseHolds_ > 0;
    if (frameHeld_) {
        heldRealSeconds_ += realSeconds;
    } else if (wasHeld) {
        // The held routines' real-time waits pick up where they stood: the paused seconds do not
        // count towards them.
        routines_.ShiftHeldRealtimeWaits(heldRealSeconds_);
        heldRealSeconds_ = 0;
    }
    return frameHeld_;
}

void Engine::Dispatch(int list) {
    // Indexing (not iterators): behaviours enabled during the walk append to the list.
    const WalkScope counted(walks_);
    auto& v = lists_[list];
    // The count is taken before the walk, so behaviours appended during it wait for the next
    // dispatch. Those switched off meanwhile become null entries, which the loop skips.
    const size_t n = v.size();
    auto walk = [&](auto call) {
        for (size_t i = 0; i < n; ++i)
            if (Behaviour* b = v[i]; b && b->started_ && RunsNow(*b)) call(b);
    };
    switch (list) {
        case kUpdate: walk([](Behaviour* b) { b->Update(); }); break;
        case kFixed: walk([](Behaviour* b) { b->FixedUpdate(); }); break;
        default: walk([](Behaviour* b) { b->LateUpdate(); }); break;
    }
}

void Engine::RunStarts() {
    const WalkScope walk(walks_);
    std::vector<Behaviour*> pending;
    // The queue is swapped out first, because a Start call may enable behaviours that join
    // pendingStart_; those wait for the next frame's pass.
    pending.swap(pendingStart_);
    std::vector<Behaviour*> keep;
    for (Behaviour* b : pending) {
        if (!b) continue;
        b->startSlot_ = -1;
        if (b->started_) continue;
        if (b->enableApplied_ && RunsNow(*b)) {
            // Dispatch passes over behaviours without this flag, so none gets Update before Start.
            // One that is enabled during an Update starts in step 3 of the next frame.
            b->started_ = true;
            b->Start();
        } else {
            // Disabled or held for now: it goes back in the queue with a new slot number, so its
            // Start is postponed, not lost.
            keep.push_back(b);
        }
    }
    for (Behaviour* b : keep) {
        b->startSlot_ = static_cast<int>(pendingStart_.size());
        pendingStart_.push_back(b);
    }
}

// Closes the gaps Unregister left, keeping the order of calls. Each moved behaviour must learn its
// new index, as Unregister clears by it: [A, null, B] becomes [A, B] and B's slot goes from 2 to
// 1.
void Engine::Compact() {
    for (int l = 0; l < 3; ++l) {
        if (holes_[l] == 0) continue;
        auto& v = lists_[l];
        size_t w = 0;
        for (size_t r = 0; r < v.size(); ++r) {
            if (!v[r]) continue;
            v[w] = v[r];
            v[w]->slot_[l] = static_cast<int>(w);
            ++w;
        }
        v.resize(w);
        holes_[l] = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and behaviours

Scene& Engine::SceneForNewObjects() { return loader_.building() ? *loader_.building() : *activeScene_; }

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    // objects_ owns every object; scenes, parents and work lists hold plain pointers, which is why
    // later code looks a pointer up here before using it.
    objects_.emplace(&go, std::move(owned));
    Scene& scene = parent ? *parent->gameObject().scene() : SceneForNewObjects();
    // A deferred object gets no Awake or OnEnable yet. EndConstruction wakes those made during a
    // construction, ActivateLoaded those of a scene being built, and a child of a sleeping parent
    // wakes with that parent.
    go.deferred_ = constructionDepth_ > 0 || scene.building_ || (parent && parent->gameObject().deferred_);
    if (constructionDepth_ > 0) constructed_.push_back(&go);
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.push_back(go.transform_);
        go.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        go.scene_ = &scene;
        scene.roots_.push_back(&go);
    }
    return go;
}

void Engine::OnComponentAttached(GameObject& go, Component& c, Behaviour* b) {
    if (const Scene* s = go.scene()) census_.Record(*s, typeid(c));
    // On an object already awake, Awake and OnEnable run right here, inside the attaching call; on
    // a deferred one they wait for AwakenTree.
    if (b && !go.deferred_) RefreshBehaviour(*b);
}

// PhasesOf needs the concrete class at compile time, but a clone arrives as a plain Component, so
// the phase bits are taken from the original. Without them the copy would join no per-frame list.
void Engine::AttachClone(GameObject& go, std::unique_ptr<Component> c, const Behaviour* original) {
    go.Attach(std::move(c), original ? original->phases_ : 0);
}

void Engine::RefreshActive(GameObject& go) {
    const Transform* p = go.transform_->parent_;
    const bool active = go.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // An unchanged state ends the descent, since nothing below can change either: switching on a
    // child of an inactive parent calls nothing.
    if (active == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = active;
    if (!go.deferred_) {
        // Collected first because OnEnable and OnDisable may add or remove components during the
        // loop; a behaviour that is gone by its turn reads as null.
        std::vector<Ref<Behaviour>> behaviours;
        for (const auto& c : go.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& r : behaviours)
            if (Behaviour* b = r.get()) RefreshBehaviour(*b);
    }
    const auto children = go.transform_->children_;
    for (Transform* c : children) RefreshActive(c->gameObject());
}

void Engine::RefreshBehaviour(Behaviour& b) {
    GameObject& go = b.gameObject();
    // Sleeping objects are left to AwakenTree, and anything marked for destruction can no longer
    // be woken or enabled by a callback.
    if (go.deferred_ || go.pendingDestroy_ || b.pendingDestroy_) return;
    if (go.activeInHierarchy_ && !b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
    // Read after Awake, which may itself have switched the object or the behaviour off.
    // enableApplied_ is set before each callback, so a nested call sees the new state and OnEnable
    // and OnDisable keep alternating.
    const bool live = go.activeInHierarchy_;
    const bool want = live && b.enabled_;
    if (want && !b.enableApplied_) {
        b.enableApplied_ = true;
        Register(b);
        b.OnEnable();
    } else if (!want && b.enableApplied_) {
        b.enableApplied_ = false;
        Unregister(b);
        b.OnDisable();
    }
    // Routines end when the object goes inactive, but merely disabling the behaviour on an active
    // object leaves them in place.
    if (!go.activeInHierarchy_) StopRoutines(b);
}

// Joins the lists its phase bits name: bits 5 (Update 1 plus LateUpdate 4) give lists 0 and 2. A
// slot already held is not taken twice, and a behaviour that has started is not queued for Start
// again.
void Engine::Register(Behaviour& b) {
    for (int l = 0; l < 3; ++l) {
        if (!(b.phases_ & kListBits[l]) || b.slot_[l] >= 0) continue;
        b.slot_[l] = static_cast<int>(lists_[l].size());
        lists_[l].push_back(&b);
    }
    if (!b.started_ && b.startSlot_ < 0) {
        b.startSlot_ = static_cast<int>(pendingStart_.size());
        pendingStart_.push_back(&b);
    }
}

void Engine::Unregister(Behaviour& b) {
    for (int l = 0; l < 3; ++l) {
        if (b.slot_[l] < 0) continue;
        // The entry is emptied, not erased, so a walk in progress and the other behaviours' slot
        // numbers stay valid until Compact.
        lists_[l][static_cast<size_t>(b.slot_[l])] = nullptr;
        b.slot_[l] = -1;
        ++holes_[l];
    }
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction(GameObject* root) {
    // Only the outermost end wakes anything, so a nested construction leaves its objects asleep
    // until the whole is built.
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> created;
    created.swap(constructed_);
    std::vector<GameObject*> tops;
    for (GameObject* go : created) {
        if (!objects_.count(go) || !go->deferred_) continue;
        const Transform* p = go->transform_->parent_;
        // Only the top of each new tree is collected, as AwakenTree covers what hangs below. If A
        // was built with child B, only A qualifies; an object built under a parent already awake
        // is a top itself.
        if (!p || !p->gameObject().deferred_) tops.push_back(go);
    }
    // Objects of a scene still being built stay asleep until that scene activates.
    for (GameObject* top : tops)
        if (!top->scene()->building_) AwakenTree(*top);
}

// Wakes parents before children and siblings in order. Children go on the stack in reverse to
// achieve this: R with children A and B, A having child A1, gives R, A, A1, B.
void Engine::AwakenTree(GameObject& root) {
    const WalkScope walk(walks_);
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // The whole tree is released before the first Awake, so an Awake that activates another
        // object of the tree finds it ready to respond.
        go->deferred_ = false;
        order.push_back(go);
        const auto& ch = go->transform_->children_;
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (GameObject* go : order) {
        // Callbacks of earlier objects ran in between, so the pointer is looked up before it is
        // used.
        if (!objects_.count(go)) continue;
        const Transform* p = go->transform_->parent_;
        go->activeInHierarchy_ = go->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
        if (!go->activeInHierarchy_) continue;
        std::vector<Ref<Behaviour>> behaviours;
        for (const auto& c : go->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
        for (const Ref<Behaviour>& r : behaviours)
            if (Behaviour* b = r.get()) RefreshBehaviour(*b);
    }
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Engine::QueueDestroy(GameObject& go, float delay) {
    if (go.pendingDestroy_) return;
    // Due times are in scaled time, so held frames do not count towards the delay. Negative delays
    // count as 0, and even those wait for ProcessDestroys.
    destroys_.push_back({Ref<Object>(&go), &go, nullptr, Time::time + std::max(0.0f, delay)});
}

void Engine::QueueDestroy(Component& c, float delay) {
    if (c.pendingDestroy_) return;
    destroys_.push_back({Ref<Object>(&c), nullptr, &c, Time::time + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys() {
    if (destroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) {
        if (!d.target) continue;
        (Time::time >= d.due ? due : later).push_back(d);
    }
    // Swapped before anything is destroyed: OnDisable or OnDestroy may queue more, which then join
    // the new list and wait for the next pass.
    destroys_.swap(later);
    for (auto& d : due) {
        // Checked a second time because an earlier entry of this pass may have taken this one with
        // it, as a parent does its child. The plain pointers are used only after that check.
        if (!d.target) continue;
        if (d.object) DestroyNow(*d.object);
        else DestroyComponentNow(*d.component);
    }
}

void Engine::TeardownBehaviour(Behaviour& b) {
    if (b.enableApplied_) {
        b.enableApplied_ = false;
        Unregister(b);
        b.OnDisable();
    }
    // OnDestroy pairs with Awake: a behaviour whose object was never active gets neither.
    if (b.awoken_) {
        b.awoken_ = false;
        b.OnDestroy();
    }
    StopRoutines(b);
    if (b.hadRoutines_) routines_.MarkPurge();
    CancelInvokes(b, {}, true);
    // RunStarts swaps the queue out, so the slot number may be stale; the entry is cleared only
    // when it still points to this behaviour.
    if (b.startSlot_ >= 0 && static_cast<size_t>(b.startSlot_) < pendingStart_.size() &&
        pendingStart_[static_cast<size_t>(b.startSlot_)] == &b)
        pendingStart_[static_cast<size_t>(b.startSlot_)] = nullptr;
    b.startSlot_ = -1;
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.pendingDestroy_ || !c.IsAlive()) return;
    c.pendingDestroy_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        const WalkScope walk(walks_);
        TeardownBehaviour(*b);
    }
    // Comes after the callbacks and before the component is freed, the same order DestroyNow and
    // UnloadScene keep.
    routines_.PurgeDestroyed();
    GameObject& go = c.gameObject();
    c.KillToken();
    std::erase_if(go.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

std::vector<GameObject*> Engine::TeardownTree(GameObject& root) {
    std::vector<GameObject*> order;
    // An object already gone or already being destroyed yields an empty list, which DeleteTree
    // takes as nothing to do.
    if (!objects_.count(&root) || root.pendingDestroy_) return order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->pendingDestroy_ = true;
        order.push_back(go);
        for (Transform* c : go->transform_->children_) stack.push_back(&c->gameObject());
    }
    // OnDisable and OnDestroy run on a tree already marked and listed: nothing of it may move or
    // go at once until it is deleted.
    const WalkScope walk(walks_);
    const WalkScope teardown(teardowns_);
    for (GameObject* go : order) {
        // By index with the size read anew each time, since a callback may attach components to
        // this object.
        for (size_t i = 0; i < go->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(go->components_[i].get())) {
                b->pendingDestroy_ = true;
                TeardownBehaviour(*b);
            }
    }
    return order;
}

void Engine::DeleteTree(const std::vector<GameObject*>& order) {
    if (order.empty()) return;
    GameObject& root = *order.front();
    // Only the top, which must come first in the list, is unlinked from its parent or scene; links
    // inside the tree vanish with it.
    if (Transform* p = root.transform_->parent_) std::erase(p->children_, root.transform_);
    else if (root.scene_) std::erase(root.scene_->roots_, &root);
    for (GameObject* go : order) {
        // The whole tree stops counting as alive before its first object is freed.
        for (auto& c : go->components_) c->KillToken();
        go->KillToken();
    }
    for (GameObject* go : order) objects_.erase(go);
}

void Engine::DestroyNow(GameObject& root) {
    const std::vector<GameObject*> order = TeardownTree(root);
    routines_.PurgeDestroyed();
    DeleteTree(order);
}

void Engine::DestroyImmediate(GameObject& go) {
    ENG_CHECK(walks_ == 0,
              "DestroyImmediate(\"{}\") while the engine walks objects (a per-frame call, Start, a routine, "
              "OnDisable or OnDestroy): use Destroy(), which takes effect at the end of the frame",
              go.name);
    // In release the failed check only logs, so the object is queued instead: deleting it now
    // would leave the running walk with pointers to freed memory.
    if (walks_ > 0) QueueDestroy(go, 0.0f);
    else DestroyNow(go);
}

bool Engine::MayReparent(const GameObject& go, const Transform* newParent) const {
    if (teardowns_ == 0) return true;
    // DeleteTree works from a list made before the callbacks. An object moved out of the tree
    // would still be deleted, and one moved in would be missed and left with a deleted parent.
    const bool dying = go.pendingDestroy_ || (newParent && newParent->gameObject().pendingDestroy_);
    ENG_CHECK_OR_RETURN_V(!dying, false,
                          "SetParent on \"{}\" from OnDisable or OnDestroy while its tree (or the new parent's) "
                          "is being destroyed: move it before calling Destroy, or from a routine or Invoke later",
                          go.name);
    return true;
}

void Engine::MoveToPersistent(GameObject& root) {
    Scene* from = root.scene_;
    if (from == persistentScene_) return;
    if (from) std::erase(from->roots_, &root);
    // Only roots carry a scene pointer and a place in roots_, so the children follow without being
    // touched. ActivateLoaded unloads just the active scene, so the tree outlives scene changes.
    root.scene_ = persistentScene_;
    persistentScene_->roots_.push_back(&root);
    census_.RecordTree(*persistentScene_, root);
}

std::vector<GameObject*> Engine::LoadedRoots() const {
    std::vector<GameObject*> out = activeScene_->roots_;
    out.insert(out.end(), persistentScene_->roots_.begin(), persistentScene_->roots_.end());
    return out;
}

void Engine::NotifyApplicationPause(bool paused) {
    const WalkScope walk(walks_);
    // Gathered from both scenes before the first call, as a callback may change the very trees
    // being listed; behaviours that never woke are passed over.
    std::vector<Ref<Behaviour>> all;
    for (GameObject* root : LoadedRoots())
        for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false)) all.emplace_back(b);
    for (const Ref<Behaviour>& r : all)
        if (Behaviour* b = r.get(); b && b->awoken_) b->OnApplicationPause(paused);
}

// ---------------------------------------------------------------------------------------------
// Routines and delayed calls (kept by RoutineScheduler and DelayedCalls)

void Engine::ResumeRoutines(WaitKind phase) {
    // Routines and delayed calls count as walks too, so a DestroyImmediate from inside one does
    // not delete at once.
    const WalkScope walk(walks_);
    routines_.Resume(phase, frameHeld_);
}

void Engine::RunInvokes() {
    const WalkScope walk(walks_);
    invokes_.RunDue();
}

// ---------------------------------------------------------------------------------------------
// Scenes (the registry and the build in progress are SceneLoader's)

void Engine::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op, bool background) {
    // A newer request wins; what the older one built so far goes.
    if (std::unique_ptr<Scene> superseded = loader_.Request(name, std::move(op), background)) DestroyRoots(*superseded);
}

void Engine::ProcessLoad() {
    if (std::unique_ptr<SceneLoader::Built> built = loader_.Advance()) ActivateLoaded(std::move(*built));
}

void Engine::DestroyRoots(Scene& s) {
    // A copy, because DestroyNow removes each root from s.roots_ on the way.
    const auto roots = s.roots_;
    for (GameObject* r : roots) DestroyNow(*r);
}

void Engine::UnloadScene(Scene& s) {
    std::vector<GameObject*> roots;
    roots.swap(s.roots_);  // the whole list goes at once, not root by root
    // Every tree is torn down before any is deleted, so an OnDestroy can still reach objects in
    // the scene's other trees.
    std::vector<std::vector<GameObject*>> trees;
    for (GameObject* r : roots) trees.push_back(TeardownTree(*r));
    routines_.PurgeDestroyed();
    for (const auto& t : trees) DeleteTree(t);
    s.loaded_ = false;
}

void Engine::ActivateLoaded(SceneLoader::Built built) {
    Scene* old = activeScene_;
    ForEachSystem([&](EngineSystem& s) { s.OnSceneUnloading(*old); });
    UnloadScene(*old);
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == old; });
    Scene* fresh = built.scene.get();
    // Placed at the front so the persistent scene stays last, which also makes the destructor
    // unload it last.
    scenes_.insert(scenes_.begin(), std::move(built.scene));
    activeScene_ = fresh;
    // Must precede the waking below: objects that an Awake creates in a scene still marked as
    // building would be deferred, and nothing would wake them afterwards.
    fresh->building_ = false;
    fresh->loaded_ = true;
    // A copy, since Awake may add or remove roots; those it creates wake on their own and need no
    // visit here.
    const auto roots = fresh->roots_;
    for (GameObject* r : roots)
        if (objects_.count(r)) AwakenTree(*r);
    ForEachSystem([&](EngineSystem& s) { s.OnSceneActivated(*fresh); });
    built.op->progress = 1.0f;
    // Set last, so whoever waits on the operation finds the new scene awake and the systems
    // already told.
    built.op->isDone = true;
    Log::Info("scene \"{}\" loaded ({} objects)", fresh->name_, objects_.size());
}

}  // namespace eng
