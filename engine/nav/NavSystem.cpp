// The crowd's life: made when a mesh becomes active, rebuilt when it must hold more or larger
// agents, freed when the mesh's scene unloads. Agents stay registered across all of that and
// rejoin the new crowd where they stand.
#include "engine/nav/NavSystem.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cstring>

namespace eng {

NavSystem& NavSystem::Get() {
    Engine& engine = Engine::Get();
    if (NavSystem* s = engine.GetSystem<NavSystem>()) return *s;
    return engine.AddSystem(std::make_unique<NavSystem>(), kOrder);
}

NavSystem::NavSystem() = default;

// Agents can outlive the system. With both indices at -1, a later Unregister returns at its first
// test instead of touching a list that no longer holds them.
NavSystem::~NavSystem() {
    for (NavMeshAgent* a : agents_) {
        a->rt_.crowdIndex = -1;
        a->rt_.registryIndex = -1;
    }
    dtFreeCrowd(crowd_);
}

int NavSystem::crowdAgentCount() const {
    int n = 0;
    for (const NavMeshAgent* a : agents_) n += a->rt_.crowdIndex >= 0 ? 1 : 0;
    return n;
}

// There is one waiting slot, so a later Publish for an inactive scene replaces the mesh that
// waited before, and publishing for the active or persistent scene empties the slot.
void NavSystem::Publish(std::shared_ptr<NavMeshData> mesh, Scene& owner) {
    Engine& engine = Engine::Get();
    if (&owner == &engine.activeScene() || &owner == &engine.persistentScene()) {
        pending_.reset();
        pendingScene_ = nullptr;
        Activate(std::move(mesh), &owner);
    } else {
        pending_ = std::move(mesh);
        pendingScene_ = &owner;
    }
}

// The crowd keeps a raw pointer to the Detour mesh, so it is freed before the reference to the old
// mesh is let go. crowd_ is then nulled because RebuildCrowd frees whatever it finds there.
void NavSystem::Activate(std::shared_ptr<NavMeshData> mesh, Scene* owner) {
    for (NavMeshAgent* a : agents_) a->rt_.crowdIndex = -1;
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    mesh_ = std::move(mesh);
    meshScene_ = mesh_ ? owner : nullptr;
    if (mesh_) RebuildCrowd();
}

// Needs mesh_ to be set; callers check that or the crowd first. Agents leave while the old crowd
// still exists, and are placed again in the new one.
void NavSystem::RebuildCrowd() {
    for (NavMeshAgent* a : agents_) a->LeaveCrowd(*this);
    dtFreeCrowd(crowd_);
    crowd_ = dtAllocCrowd();
    if (!crowd_->init(capacity_, maxRadius_, mesh_->detourMesh())) {
        Log::Error("navigation: the crowd could not be made for {} agents; agents stand still", capacity_);
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    ConfigureAvoidance();
    for (NavMeshAgent* a : agents_) {
        // Infinity equals no finite position, so the spot tried last cannot match where the agent
        // stands now.
        a->rt_.lastPlaceTry.x = std::numeric_limits<float>::infinity();
        // A new crowd knows nothing of earlier move requests, so an agent that had a destination
        // must ask again.
        if (a->Place(*this) && a->rt_.hasDestination) a->rt_.requestDue = true;
    }
}

// Runs after every successful init, since a new crowd starts with Detour's defaults. Later passes
// copy slot 0 after it was changed, which does no harm because all four changed fields are written
// again.
void NavSystem::ConfigureAvoidance() {
    // Four sampling patterns, cheapest first; an agent's avoidanceQuality 1..4 picks one.
    static constexpr unsigned char kDivs[4] = {5, 5, 7, 7};
    static constexpr unsigned char kRings[4] = {2, 2, 2, 3};
    static constexpr unsigned char kDepth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams p;
        std::memcpy(&p, crowd_->getObstacleAvoidanceParams(0), sizeof(p));
        p.velBias = 0.5f;
        p.adaptiveDivs = kDivs[i];
        p.adaptiveRings = kRings[i];
        p.adaptiveDepth = kDepth[i];
        crowd_->setObstacleAvoidanceParams(i, &p);
    }
}

// The limit only grows: from 2.0, a radius of 3 rebuilds the crowd, and 2.5 afterwards returns at
// once. Without a crowd the value is kept for the next one.
void NavSystem::EnsureRadius(float radius) {
    if (radius <= maxRadius_) return;
    maxRadius_ = radius;
    if (crowd_) RebuildCrowd();
}

void NavSystem::Register(NavMeshAgent& agent) {
    if (agent.rt_.registryIndex >= 0) return;
    agent.rt_.registryIndex = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
    agent.rt_.lastPlaceTry.x = std::numeric_limits<float>::infinity();
    agent.rt_.warnedOffMesh = false;
    // The agent is already in agents_, so the rebuild places it along with the others and nothing
    // is left to do after it. The 129th agent raises a capacity of 128 to 256.
    if (static_cast<int>(agents_.size()) > capacity_ || agent.radius > maxRadius_) {
        // The crowd's size is fixed when it is made: make a bigger one with everybody in it.
        while (static_cast<int>(agents_.size()) > capacity_) capacity_ *= 2;
        maxRadius_ = std::max(maxRadius_, agent.radius);
        if (mesh_) RebuildCrowd();
        return;
    }
    if (crowd_ && agent.Place(*this) && agent.rt_.hasDestination) agent.rt_.requestDue = true;
}

void NavSystem::Unregister(NavMeshAgent& agent) {
    const int i = agent.rt_.registryIndex;
    if (i < 0) return;
    agent.LeaveCrowd(*this);
    // The last agent fills the gap, so removal does not shift the list but changes its order. The
    // leaving agent's index is cleared last, because when it is itself the last entry the line
    // below writes i back into it.
    agents_[i] = agents_.back();
    agents_[i]->rt_.registryIndex = i;
    agents_.pop_back();
    agent.rt_.registryIndex = -1;
}

void NavSystem::Animate(float dt, float) { Step(dt); }

void NavSystem::Step(float dt) {
    if (!crowd_ || dt <= 0.0f) return;
    // All agents finish PreStep before the one crowd update, and PostStep runs only after it.
    for (NavMeshAgent* a : agents_) a->PreStep(*this);
    crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) a->PostStep(*this, dt);
}

void NavSystem::OnSceneUnloading(Scene& scene) {
    if (pendingScene_ == &scene) {
        pending_.reset();
        pendingScene_ = nullptr;
    }
    // Agents stay registered without a crowd and join again when the next mesh is activated.
    if (meshScene_ == &scene) Activate(nullptr, nullptr);
}

void NavSystem::OnSceneActivated(Scene& scene) {
    if (pendingScene_ != &scene) return;
    auto mesh = std::move(pending_);
    pendingScene_ = nullptr;
    Activate(std::move(mesh), &scene);
}

}  // namespace eng
