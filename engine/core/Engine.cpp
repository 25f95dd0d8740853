// The frame loop and the object lifecycle. The order of a frame is written out in
// engine/core/README.md; this file is the one place that implements it.
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cassert>
#include <chrono>

namespace eng {

namespace {
enum ListIndex { kUpdate = 0, kFixed = 1, kLate = 2 };
constexpr uint8_t kListBits[3] = {kPhaseUpdate, kPhaseFixedUpdate, kPhaseLateUpdate};

/// The innermost routine a runner is in: the one whose wait counts.
Routine::promise_type& LeafOf(Routine& root) {
    Routine::promise_type* leaf = &root.handle().promise();
    while (leaf->child) leaf = leaf->child;
    return *leaf;
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    assert(!current_ && "Only one Engine may exist at a time: destroy the previous one first");
    current_ = this;
    Log::Init();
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
    scenes_.push_back(std::move(untitled));
    scenes_.push_back(std::move(persistent));
}

Engine::~Engine() {
    loading_.reset();
    for (auto& s : scenes_) {
        for (auto& sys : systems_) sys.second->OnSceneUnloading(*s);
        UnloadScene(*s);
    }
    // Whatever a system or teardown created on the way out.
    while (!objects_.empty()) DestroyNow(objects_.begin()->first->transform().root().gameObject());
    for (auto& bucket : waiting_) bucket.clear();
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->second.reset();
    systems_.clear();
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "No engine: create an eng::Engine before using scene objects");
    return *current_;
}

void Engine::AddSystemImpl(std::unique_ptr<EngineSystem> s, std::type_index type, int order) {
    systemsByType_[type] = s.get();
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
        heldRealSeconds_ += realSeconds;
        dt = 0.0f;
        Time::deltaTime = 0.0f;
        Time::time = timeBefore;
    }
    // 2. scene loads; new objects wake
    if (!held) ProcessLoad();
    // 3. Start
    RunStarts();
    // 4. fixed steps
    fixedAccumulator_ += dt;
    const double fixedDt = Time::fixedDeltaTime;
    while (!held && fixedDt > 0 && fixedAccumulator_ >= fixedDt - 1e-9) {
        fixedAccumulator_ -= fixedDt;
        Time::fixedTime += fixedDt;
        Time::inFixedTimeStep = true;
        Time::deltaTime = static_cast<float>(fixedDt);
        Dispatch(kFixed);
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(static_cast<float>(fixedDt)); });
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
    Compact();
}

// ---------------------------------------------------------------------------------------------
// App pause

void Engine::PauseApplication() {
    if (appPauseHolds_++ == 0) Log::Info("app: paused (covered)");
}

void Engine::ResumeApplication() {
    if (appPauseHolds_ <= 0) {
        Log::Warn("Engine::ResumeApplication without a matching PauseApplication; ignored");
        return;
    }
    if (--appPauseHolds_ == 0) Log::Info("app: resumed");
}

bool Engine::LatchApplicationPause(double realSeconds) {
    const bool wasHeld = frameHeld_;
    frameHeld_ = appPauseHolds_ > 0;
    if (frameHeld_) {
        heldRealSeconds_ += realSeconds;
    } else if (wasHeld) {
        // The held routines' real-time waits pick up where they stood: the paused seconds do not
        // count towards them.
        for (auto& bucket : waiting_)
            for (RoutineRunner& r : bucket) {
                WaitState& w = LeafOf(r.root).wait;
                if (w.kind == WaitKind::Realtime && !r.owner->keepsRunningWhileAppPaused) w.resumeAt += heldRealSeconds_;
            }
        heldRealSeconds_ = 0;
    }
    return frameHeld_;
}

void Engine::Dispatch(int list) {
    // Indexing (not iterators): behaviours enabled during the walk append to the list.
    auto& v = lists_[list];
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
    std::vector<Behaviour*> pending;
    pending.swap(pendingStart_);
    std::vector<Behaviour*> keep;
    for (Behaviour* b : pending) {
        if (!b) continue;
        b->startSlot_ = -1;
        if (b->started_) continue;
        if (b->enableApplied_ && RunsNow(*b)) {
            b->started_ = true;
            b->Start();
        } else {
            keep.push_back(b);
        }
    }
    for (Behaviour* b : keep) {
        b->startSlot_ = static_cast<int>(pendingStart_.size());
        pendingStart_.push_back(b);
    }
}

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

Scene& Engine::SceneForNewObjects() { return buildingScene_ ? *buildingScene_ : *activeScene_; }

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& go = *owned;
    objects_.emplace(&go, std::move(owned));
    Scene& scene = parent ? *parent->gameObject().scene() : SceneForNewObjects();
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

bool Engine::IsDeferred(const GameObject& go) const { return go.deferred_; }

void Engine::OnComponentAttached(GameObject& go, Behaviour* b) {
    if (b && !go.deferred_) RefreshBehaviour(*b);
}

void Engine::AttachClone(GameObject& go, std::unique_ptr<Component> c, const Behaviour* original) {
    go.Attach(std::move(c), original ? original->phases_ : 0);
}

void Engine::RefreshActive(GameObject& go) {
    const Transform* p = go.transform_->parent_;
    const bool active = go.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (active == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = active;
    if (!go.deferred_) {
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
    if (go.deferred_ || go.pendingDestroy_ || b.pendingDestroy_) return;
    if (go.activeInHierarchy_ && !b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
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
    if (!go.activeInHierarchy_) StopRoutines(b);
}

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
        lists_[l][static_cast<size_t>(b.slot_[l])] = nullptr;
        b.slot_[l] = -1;
        ++holes_[l];
    }
}

void Engine::BeginConstruction() { ++constructionDepth_; }

void Engine::EndConstruction(GameObject* root) {
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> created;
    created.swap(constructed_);
    std::vector<GameObject*> tops;
    for (GameObject* go : created) {
        if (!objects_.count(go) || !go->deferred_) continue;
        const Transform* p = go->transform_->parent_;
        if (!p || !p->gameObject().deferred_) tops.push_back(go);
    }
    // Objects of a scene still being built stay asleep until that scene activates.
    for (GameObject* top : tops)
        if (!top->scene()->building_) AwakenTree(*top);
}

void Engine::AwakenTree(GameObject& root) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->deferred_ = false;
        order.push_back(go);
        const auto& ch = go->transform_->children_;
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (GameObject* go : order) {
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
    destroys_.swap(later);
    for (auto& d : due) {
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
    if (b.awoken_) {
        b.awoken_ = false;
        b.OnDestroy();
    }
    StopRoutines(b);
    if (b.hadRoutines_) purgePending_ = true;
    CancelInvokes(b, {}, true);
    if (b.startSlot_ >= 0 && static_cast<size_t>(b.startSlot_) < pendingStart_.size() &&
        pendingStart_[static_cast<size_t>(b.startSlot_)] == &b)
        pendingStart_[static_cast<size_t>(b.startSlot_)] = nullptr;
    b.startSlot_ = -1;
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.pendingDestroy_ || !c.IsAlive()) return;
    c.pendingDestroy_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) TeardownBehaviour(*b);
    PurgeRoutinesOfDestroyed();
    GameObject& go = c.gameObject();
    c.KillToken();
    std::erase_if(go.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

std::vector<GameObject*> Engine::TeardownTree(GameObject& root) {
    std::vector<GameObject*> order;
    if (!objects_.count(&root) || root.pendingDestroy_) return order;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        go->pendingDestroy_ = true;
        order.push_back(go);
        for (Transform* c : go->transform_->children_) stack.push_back(&c->gameObject());
    }
    for (GameObject* go : order) {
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
    if (Transform* p = root.transform_->parent_) std::erase(p->children_, root.transform_);
    else if (root.scene_) std::erase(root.scene_->roots_, &root);
    for (GameObject* go : order) {
        for (auto& c : go->components_) c->KillToken();
        go->KillToken();
    }
    for (GameObject* go : order) objects_.erase(go);
}

void Engine::PurgeRoutinesOfDestroyed() {
    if (!purgePending_) return;
    purgePending_ = false;
    assert(executingRunners_.empty() && "objects with routines cannot be removed while a routine runs");
    for (auto& bucket : waiting_)
        std::erase_if(bucket, [](const RoutineRunner& r) { return r.owner->pendingDestroy_; });
}

void Engine::DestroyNow(GameObject& root) {
    const std::vector<GameObject*> order = TeardownTree(root);
    PurgeRoutinesOfDestroyed();
    DeleteTree(order);
}

void Engine::MoveToPersistent(GameObject& root) {
    Scene* from = root.scene_;
    if (from == persistentScene_) return;
    if (from) std::erase(from->roots_, &root);
    root.scene_ = persistentScene_;
    persistentScene_->roots_.push_back(&root);
}

void Engine::SetRootScene(GameObject& go, Scene* scene) { go.scene_ = scene; }

std::vector<GameObject*> Engine::LoadedRoots() const {
    std::vector<GameObject*> out = activeScene_->roots_;
    out.insert(out.end(), persistentScene_->roots_.begin(), persistentScene_->roots_.end());
    return out;
}

void Engine::NotifyApplicationPause(bool paused) {
    std::vector<Ref<Behaviour>> all;
    for (GameObject* root : LoadedRoots())
        for (Behaviour* b : root->GetComponentsInChildren<Behaviour>(false)) all.emplace_back(b);
    for (const Ref<Behaviour>& r : all)
        if (Behaviour* b = r.get(); b && b->awoken_) b->OnApplicationPause(paused);
}

// ---------------------------------------------------------------------------------------------
// Routines

Coroutine Engine::StartRoutine(Behaviour& owner, Routine r) {
    if (!r.handle() || r.done()) return {};
    if (owner.pendingDestroy_ || !owner.gameObject().activeInHierarchy_) {
        Log::Warn("StartCoroutine on {} of \"{}\", which is inactive: the routine does not run", owner.className(),
                  owner.gameObject().name);
        return {};
    }
    RoutineRunner runner;
    runner.root = std::move(r);
    runner.owner = &owner;
    owner.hadRoutines_ = true;
    runner.epoch = owner.routineEpoch_;
    runner.id = nextRoutineId_++;
    const Coroutine handle{runner.id};
    ++owner.routineCount_;
    ++liveRoutines_;
    ResumeAndFile(std::move(runner));
    return handle;
}

void Engine::ResumeAndFile(RoutineRunner r) {
    Routine::promise_type& leaf = LeafOf(r.root);
    if (leaf.wait.kind == WaitKind::Until) leaf.wait.until = nullptr;
    leaf.wait.kind = WaitKind::None;
    ++r.executing;
    executingRunners_.push_back(&r);
    Routine::Handle::from_promise(leaf).resume();
    executingRunners_.pop_back();
    --r.executing;
    if (r.root.done() && Alive(r)) Kill(r);
    if (!Alive(r)) return;  // the frames go with the runner
    File(std::move(r));
}

void Engine::File(RoutineRunner&& r) {
    switch (LeafOf(r.root).wait.kind) {
        case WaitKind::FixedUpdate: waiting_[1].push_back(std::move(r)); break;
        case WaitKind::EndOfFrame: waiting_[2].push_back(std::move(r)); break;
        default: waiting_[0].push_back(std::move(r)); break;
    }
}

bool Engine::Alive(const RoutineRunner& r) {
    return !r.dead && r.epoch == r.owner->routineEpoch_;
}

void Engine::Kill(RoutineRunner& r) {
    if (!Alive(r)) return;
    r.dead = true;
    --r.owner->routineCount_;
    --liveRoutines_;
}

bool Engine::RoutineReady(const WaitState& w, WaitKind phase, uint64_t pass) const {
    switch (phase) {
        case WaitKind::FixedUpdate: return w.kind == WaitKind::FixedUpdate && w.pass < pass;
        case WaitKind::EndOfFrame: return w.kind == WaitKind::EndOfFrame && w.pass < pass;
        default: break;
    }
    if (w.frame >= Time::frameCount) return false;  // never in the frame it waited
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::time >= w.resumeAt;
        case WaitKind::Realtime: return Time::unscaledTime >= w.resumeAt;
        case WaitKind::Until: return !w.until || w.until();
        default: return false;
    }
}

void Engine::ResumeRoutines(WaitKind phase) {
    const uint64_t pass = ++detail::schedulerPass;
    const int index = phase == WaitKind::FixedUpdate ? 1 : phase == WaitKind::EndOfFrame ? 2 : 0;
    std::vector<RoutineRunner>& batch = scratch_[index];
    batch.clear();
    batch.swap(waiting_[index]);
    waiting_[index].reserve(batch.size());
    // Whatever is filed during the walk (new routines, resumed ones) lands in waiting_ again.
    for (RoutineRunner& r : batch) {
        if (!Alive(r)) continue;
        if (RunsNow(*r.owner) && RoutineReady(LeafOf(r.root).wait, phase, pass)) ResumeAndFile(std::move(r));
        else waiting_[index].push_back(std::move(r));
    }
    batch.clear();  // drops the runners that died while waiting
}

void Engine::StopRoutine(Behaviour& owner, Coroutine c) {
    if (!c.id || owner.routineCount_ <= 0) return;
    for (auto& bucket : waiting_)
        for (auto& r : bucket)
            if (r.id == c.id && r.owner == &owner) Kill(r);
    // A routine stopped while it runs is not filed; ResumeAndFile sees it dead when it yields.
    for (RoutineRunner* r : executingRunners_)
        if (r->id == c.id && r->owner == &owner) Kill(*r);
}

void Engine::StopRoutines(Behaviour& owner) {
    if (owner.routineCount_ <= 0) return;
    // O(1): every runner started under the old epoch is dead from now on.
    ++owner.routineEpoch_;
    liveRoutines_ -= owner.routineCount_;
    owner.routineCount_ = 0;
}

int Engine::routinesRunning() const { return liveRoutines_; }

// ---------------------------------------------------------------------------------------------
// Delayed calls

void Engine::AddInvoke(Behaviour& b, std::string name, float delay, float every) {
    if (!b.HasOp(name)) {
        Log::Error("Invoke(\"{}\"): {} has no operation by that name; list it in its Ops()", name, b.className());
        return;
    }
    invokes_.push_back({Ref<Behaviour>(&b), std::move(name), Time::time + std::max(0.0f, delay), every, false});
    ++b.invokeCount_;
}

void Engine::RunInvokes() {
    const size_t n = invokes_.size();
    bool anyDead = false;
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].dead) {
            anyDead = true;
            continue;
        }
        Behaviour* b = invokes_[i].target.get();
        if (!b) {
            invokes_[i].dead = anyDead = true;
            continue;
        }
        if (Time::time < invokes_[i].due) continue;
        const std::string name = invokes_[i].name;
        if (invokes_[i].every >= 0) {
            invokes_[i].due = std::max(invokes_[i].due + invokes_[i].every, invokes_[i].every > 0 ? 0.0 : Time::time);
        } else {
            invokes_[i].dead = anyDead = true;
            --b->invokeCount_;
        }
        b->CallOp(name);
    }
    if (anyDead) std::erase_if(invokes_, [](const PendingInvoke& p) { return p.dead; });
}

void Engine::CancelInvokes(Behaviour& b, std::string_view name, bool all) {
    if (b.invokeCount_ <= 0) return;
    for (auto& inv : invokes_) {
        if (inv.dead || inv.target.get() != &b) continue;
        if (!all && inv.name != name) continue;
        inv.dead = true;
        --b.invokeCount_;
    }
}

bool Engine::HasInvoke(const Behaviour& b, std::string_view name, bool any) const {
    if (b.invokeCount_ <= 0) return false;
    for (const auto& inv : invokes_)
        if (!inv.dead && inv.target.get() == &b && (any || inv.name == name)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
    sceneDefs_[std::move(name)] = SceneDef{buildIndex, std::move(builder)};
}

const std::string* Engine::SceneNameAt(int buildIndex) const {
    for (const auto& [name, def] : sceneDefs_)
        if (def.buildIndex == buildIndex) return &name;
    return nullptr;
}

void Engine::RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op, bool background) {
    if (!sceneDefs_.count(name)) {
        Log::Error("LoadScene(\"{}\"): no scene of that name is registered", name);
        return;
    }
    if (loading_ && loading_->scene) {
        // A newer request wins; what the older one built so far goes.
        auto roots = loading_->scene->roots_;
        for (GameObject* r : roots) DestroyNow(*r);
    }
    loading_ = std::make_unique<Loading>();
    loading_->name = name;
    loading_->op = std::move(op);
    loading_->background = background;
}

bool Engine::RunBuildSteps(Loading& l, bool all) {
    buildingScene_ = l.scene.get();
    const auto start = std::chrono::steady_clock::now();
    if (!l.started) {
        l.started = true;
        sceneDefs_.at(l.name).builder(*l.build);
    }
    auto& steps = l.build->steps_;
    while (l.build->next_ < steps.size()) {
        steps[l.build->next_++]();
        if (all) continue;
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (spent >= backgroundBudget_) break;
    }
    buildingScene_ = nullptr;
    const size_t total = std::max<size_t>(steps.size(), 1);
    l.op->progress = 0.9f * static_cast<float>(std::min(l.build->next_, total)) / static_cast<float>(total);
    return l.build->next_ >= steps.size();
}

void Engine::ProcessLoad() {
    if (!loading_) return;
    Loading& l = *loading_;
    if (!l.scene) {
        l.scene = std::make_unique<Scene>();
        l.scene->name_ = l.name;
        l.scene->buildIndex_ = sceneDefs_.at(l.name).buildIndex;
        l.scene->building_ = true;
        l.build = std::make_unique<SceneBuild>(*l.scene);
        if (l.background) {
            RunBuildSteps(l, false);  // first slice this frame, the rest in later frames
            return;
        }
    }
    const bool built = RunBuildSteps(l, !l.background);
    if (!built || !l.op->allowSceneActivation) return;
    ActivateLoaded(l);
}

void Engine::UnloadScene(Scene& s) {
    std::vector<GameObject*> roots;
    roots.swap(s.roots_);  // the whole list goes at once, not root by root
    std::vector<std::vector<GameObject*>> trees;
    for (GameObject* r : roots) trees.push_back(TeardownTree(*r));
    PurgeRoutinesOfDestroyed();
    for (const auto& t : trees) DeleteTree(t);
    s.loaded_ = false;
}

void Engine::ActivateLoaded(Loading& l) {
    std::unique_ptr<Loading> keep = std::move(loading_);
    Scene* old = activeScene_;
    ForEachSystem([&](EngineSystem& s) { s.OnSceneUnloading(*old); });
    UnloadScene(*old);
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == old; });
    Scene* fresh = l.scene.get();
    scenes_.insert(scenes_.begin(), std::move(l.scene));
    activeScene_ = fresh;
    fresh->building_ = false;
    fresh->loaded_ = true;
    const auto roots = fresh->roots_;
    for (GameObject* r : roots)
        if (objects_.count(r)) AwakenTree(*r);
    ForEachSystem([&](EngineSystem& s) { s.OnSceneActivated(*fresh); });
    keep->op->progress = 1.0f;
    keep->op->isDone = true;
    Log::Info("scene \"{}\" loaded ({} objects)", fresh->name_, objects_.size());
}

}  // namespace eng
