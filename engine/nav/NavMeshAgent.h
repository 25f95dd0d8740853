// A walker on the navigation mesh: give it a destination and it steers there around walls and
// other agents, stopping short by stoppingDistance. Without a dynamic rigid body it owns its
// object's position: every frame (Animate step) it writes the crowd's position to the transform,
// and any small push the transform gets in between is taken up as a nudge along the mesh.
// With an enabled, non-kinematic rigid body on the same object the body owns the position: the
// agent stands on the mesh where physics left the body and steers it by its level velocity
// (within its acceleration and a little grip), so the body climbs kerbs on its own shape, falls
// off ledges, and is shoved aside by heavier bodies; when something else changes its pace, the
// agent leaves the body to it for a moment rather than pressing back. A kinematic body is
// carried as without one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <limits>

namespace eng {

class NavSystem;
class Rigidbody;

class NavMeshAgent final : public Cloneable<NavMeshAgent, Behaviour> {
public:
    float speed = 3.5f;             ///< top speed, m/s
    float angularSpeed = 120.0f;    ///< turn rate towards the direction of motion, degrees/s
    float acceleration = 8.0f;      ///< m/s², for speeding up and for braking
    float stoppingDistance = 0.0f;  ///< stops this many metres short of the destination
    float radius = 0.5f;            ///< metres kept from other agents
    float height = 2.0f;            ///< metres, for finding the mesh under the agent
    float baseOffset = 0.0f;        ///< the transform sits this far above the mesh surface
    int avoidanceQuality = 3;       ///< 0 none (walks through others) .. 4 best; 3 by default
    bool isStopped = false;         ///< true brakes to a halt and keeps the path; false moves on
    bool updatePosition = true;     ///< write the position to the transform each frame
    bool updateRotation = true;     ///< turn the transform towards its motion

    /// Walks to the mesh point nearest `target`. Cheap to call every frame: it plans again only
    /// when the target has moved noticeably. False when there is no mesh point near `target` or
    /// the agent is not on a mesh yet (the destination is kept and tried once it is).
    bool SetDestination(const Vec3& target);
    /// The point last given to SetDestination.
    Vec3 destination() const { return rt_.destination; }
    /// Forgets the destination; the agent brakes and stands.
    void ResetPath();
    /// Moves the agent to the mesh point nearest `position` at once, keeping its destination.
    /// False (and the transform moved anyway) when no mesh is near.
    bool Warp(const Vec3& position);

    /// Metres along the path to the destination; 0 with no destination, infinity while unknown.
    float remainingDistance() const { return rt_.remaining; }
    /// A destination is held (walking to it or standing at it).
    bool hasPath() const { return rt_.moving || rt_.arrived; }
    /// The path is still being searched.
    bool pathPending() const;
    /// Current velocity, m/s (zero off the mesh).
    Vec3 velocity() const;
    /// The velocity it wants before avoidance and acceleration, m/s.
    Vec3 desiredVelocity() const;
    /// Placed on the active mesh.
    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent&) = default;

private:
    friend class NavSystem;
    /// Per-run state; a copy (Instantiate) starts from scratch.
    struct Runtime {
        int crowdIndex = -1;
        int registryIndex = -1;
        bool hasDestination = false;
        bool requestDue = false;   // destination not yet sent to the crowd
        bool moving = false;       // a move target is in the crowd
        bool arrived = false;      // stood within stoppingDistance and braked
        bool warnedOffMesh = false;
        bool placedOnce = false;   // the first placement puts the object on the mesh
        Vec3 driven{0, 0, 0};      // a driven body's level velocity as last set
        float givingWay = 0.0f;    // seconds left leaving a shoved body alone
        Vec3 destination{0, 0, 0};
        Vec3 requested{0, 0, 0};   // the destination last sent
        Vec3 target{0, 0, 0};      // its mesh point
        Vec3 lastWritten{0, 0, 0}; // mesh position last written to the transform
        Vec3 lastPlaceTry{std::numeric_limits<float>::infinity(), 0, 0};
        float remaining = 0.0f;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };

    // Called by NavSystem around each crowd update.
    void PreStep(NavSystem& system);
    void PostStep(NavSystem& system, float dt);
    /// Adds the agent to the crowd at its transform; false when no mesh is near.
    bool Place(NavSystem& system);
    void LeaveCrowd(NavSystem& system);
    bool SendRequest(NavSystem& system);
    Vec3 MeshPosition() const;
    float CornerDistance(NavSystem& system) const;
    /// A dynamic body on this object that the agent steers by its velocity, or nullptr.
    Rigidbody* DrivenBody() const;
    /// Moves `body` towards the agent's new mesh point `meshPos` by velocity.
    void Drive(Rigidbody& body, const Vec3& meshPos, float dt);

    Runtime rt_;
};

}  // namespace eng
