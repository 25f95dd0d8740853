// The physics world: one Bullet dynamics world per engine, installed on first use. It keeps the
// components and Bullet in step: before each fixed step it pushes moved transforms (kinematic
// bodies, teleported bodies, moved scenery), steps once by Time::fixedDeltaTime, writes dynamic
// bodies back to their transforms, then walks contacts and trigger overlaps and (in
// AfterFixedStep) calls OnCollision* / OnTrigger* on the behaviours of both sides.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/ContactTracker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;
struct btOverlapFilterCallback;

namespace eng {

class Collider;
class Rigidbody;
class VehicleRig;
class WheelCollider;

class PhysicsWorld final : public EngineSystem {
public:
    /// Order among the engine's systems (physics steps before animation and rendering).
    static constexpr int kSystemOrder = 100;

    /// The running engine's world, created on first use.
    static PhysicsWorld& Get();
    /// The world if one exists (nullptr without an engine or before first use).
    static PhysicsWorld* TryGet();

    PhysicsWorld();
    ~PhysicsWorld() override;

    Vec3 gravity() const { return gravity_; }  ///< m/s²; default (0, -9.81, 0)
    /// Takes effect at the next step for every dynamic body, sleeping ones included.
    void SetGravity(const Vec3& g);
    /// Stops (or restores) contacts, triggers and wheel sensing between two layers (0..31).
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    bool LayersCollide(int a, int b) const { return (collideMask_[a & 31] >> (b & 31)) & 1u; }
    bool queriesHitTriggers = true;  ///< what QueryTriggerInteraction::UseGlobal means; default true

    /// Pushes every moved transform to Bullet now (queries call it; so does each step). Costs what
    /// moved since the last call, not what the world holds: transforms announce their changes.
    void SyncTransforms();
    /// Transforms waiting for the next sync (for benchmarks and tests of the sync's cost).
    size_t pendingSyncCount() const { return moved_.size(); }
    /// Physics steps taken so far.
    uint64_t stepCount() const { return stepCount_; }
    /// Touching pairs kept for contact calls (pairs nobody can hear are not kept).
    size_t contactPairCount() const { return tracker_.pairCount(); }

    void FixedStep(float dt) override;
    void AfterFixedStep() override;
    void Animate(float dt, float unscaledDt) override;
    void OnSceneUnloading(Scene& scene) override;
    void OnSceneActivated(Scene& scene) override;

    // --- For the components and queries of engine/physics. ---
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    /// The collider's settings changed: rebuild its shape where it stands.
    void RebuildCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    /// Kinematic or mass switched: rebuild the body's shape and mass and re-enter the world.
    void RefreshBody(Rigidbody& b);
    /// A MovePosition / MoveRotation is pending: sync the body at the next sync.
    void BodyMoved(Rigidbody& b);
    /// Whether two collision objects may touch (layers, same body).
    bool ObjectsCollide(const btCollisionObject* a, const btCollisionObject* b) const;
    /// Layer of a collision object's component.
    int LayerOf(const btCollisionObject* o) const;

private:
    /// The colliders and bodies on one transform, and whether it moved since the last sync.
    struct Watch final : TransformWatcher {
        PhysicsWorld* world = nullptr;
        Transform* transform = nullptr;  // nullptr once retired
        std::vector<Collider*> colliders;
        std::vector<Rigidbody*> bodies;
        bool queued = false;
        bool reparented = false;
        void TransformChanged(Transform& t, TransformChange change) override;
        void TransformGone(Transform& t) override;
        void Queue();
    };
    Watch& WatchOf(Transform& t);
    Watch* FindWatch(const Transform& t) const;
    void Retire(Watch& w);
    void ForEachWatchBelow(Transform& top, const std::function<void(Watch&)>& f);
    void SyncWatch(Watch& w);
    void SyncChild(Collider& c);

    void Place(Collider& c, bool rebuildBody);
    void Unplace(Collider& c);
    Rigidbody* FindOwner(const Collider& c) const;
    void RebuildCompound(Rigidbody& b);
    void AddToWorld(Rigidbody& b);
    void PlaceObject(Collider& c, bool trigger);
    void SyncBodyPose(Rigidbody& b);
    void SyncObject(Collider& c);
    void WriteBack();
    void RigFor(WheelCollider& w, Rigidbody* owner);
    void DropFromRig(WheelCollider& w);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    uint32_t collideMask_[32];
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::unordered_map<Rigidbody*, std::unique_ptr<VehicleRig>> rigs_;
    std::vector<Ref<Collider>> homeless_;  // colliders whose body left; placed again at the next sync
    std::unordered_map<const Transform*, std::unique_ptr<Watch>> watches_;
    std::vector<Watch*> moved_;                  // watches announced since the last sync, once each
    std::vector<std::unique_ptr<Watch>> retired_;// emptied while queued; freed when the queue drains
    std::vector<Rigidbody*> rebuild_;            // bodies whose compound a rescale invalidated
    ContactTracker tracker_;
    uint64_t stepCount_ = 0;
    const Scene* unloading_ = nullptr;

    friend class ContactTracker;
};

}  // namespace eng
