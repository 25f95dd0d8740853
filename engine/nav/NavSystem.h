// Owns the active navigation mesh and the crowd that moves every enabled NavMeshAgent on it.
// Agents move in the Animate step (7) with scaled time: after Update has set destinations and
// before LateUpdate, so cameras and game code see this frame's positions; at time scale 0 they
// stand still. Installed on first use at order kOrder.
#pragma once

#include "engine/core/Engine.h"
#include "engine/nav/NavMeshData.h"

#include <memory>
#include <vector>

class dtCrowd;

namespace eng {

class NavMeshAgent;

class NavSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 300;  ///< hook order among engine systems
    /// The engine's nav system, installed at kOrder the first time it is asked for.
    static NavSystem& Get();

    NavSystem();
    ~NavSystem() override;

    /// Sets the mesh of `owner`; it becomes active now when `owner` is active (or persistent),
    /// else when `owner` is activated. nullptr clears. Use NavMesh::Publish rather than this.
    void Publish(std::shared_ptr<NavMeshData> mesh, Scene& owner);
    /// The active mesh, or nullptr.
    NavMeshData* mesh() const { return mesh_.get(); }
    /// Enabled agents, placed on the mesh or not.
    int agentCount() const { return static_cast<int>(agents_.size()); }
    /// Agents the crowd is moving now (enabled and on the mesh).
    int crowdAgentCount() const;
    /// The Detour crowd, or nullptr without a mesh (for tools and the benchmark).
    dtCrowd* crowd() const { return crowd_; }
    /// Moves every agent by `dt` seconds; Animate calls it with scaled time.
    void Step(float dt);

    void Animate(float dt, float unscaledDt) override;
    void OnSceneUnloading(Scene& scene) override;
    void OnSceneActivated(Scene& scene) override;

    // --- NavMeshAgent's side ---
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    /// Makes sure the crowd can hold an agent of this radius; rebuilds it when not.
    void EnsureRadius(float radius);

private:
    void Activate(std::shared_ptr<NavMeshData> mesh, Scene* owner);
    void RebuildCrowd();
    void ConfigureAvoidance();

    std::shared_ptr<NavMeshData> mesh_;
    Scene* meshScene_ = nullptr;
    std::shared_ptr<NavMeshData> pending_;
    Scene* pendingScene_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    int capacity_ = 128;     // grows by doubling when more agents are enabled
    float maxRadius_ = 2.0f; // grows to the largest agent radius seen
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace eng
