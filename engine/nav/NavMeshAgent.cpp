// Steering is Detour's crowd; this side adds what the game expects of an agent: arrival at a
// stopping distance with braking, cheap repeated destinations, stop/resume without losing the
// path, and the transform kept in step with the crowd in both directions.
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Rigidbody.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

constexpr float kArriveSlack = 0.1f;   // metres past stoppingDistance that still count as arrived
constexpr float kMoveNoticed = 1e-3f;  // metres: a transform moved by more was moved by someone else
// A driven body gains speed at most at the agent's acceleration plus kGrip: enough that ground
// friction never holds it back, little enough that whatever it meets feels only a walker's push.
constexpr float kGrip = 5.0f;           // m/s² on top of the agent's acceleration
constexpr float kCatchUp = 2.0f;        // m/s over its top speed to close a gap to its mesh point
constexpr float kAirborne = 0.8f;       // metres over the mesh: flying, the drive lets it fly
constexpr float kJolt = 8.0f;           // m/s² of pace changed by something else since the last frame
constexpr float kStepping = 0.3f;       // m/s upwards: climbing a step, not being shoved
constexpr float kGiveWay = 0.5f;        // seconds it leaves the body to the push

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

Vec3 ToVec(const float* p) { return {p[0], p[1], p[2]}; }

NavSystem* System() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<NavSystem>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// What the game calls

bool NavMeshAgent::SetDestination(const Vec3& target) {
    rt_.destination = target;
    if (rt_.hasDestination && (rt_.moving || rt_.arrived || rt_.requestDue)) {
        // A chased target moves a little every frame; plan again only when it has moved a
        // noticeable share of the way (5 %, 0.1 m to 2 m).
        const float tolerance = std::clamp(0.05f * Distance(rt_.lastWritten, rt_.requested), 0.1f, 2.0f);
        if (Distance(target, rt_.requested) <= tolerance) return true;
    }
    rt_.hasDestination = true;
    NavSystem* system = System();
    if (rt_.crowdIndex >= 0 && system && system->crowd()) return SendRequest(*system);
    rt_.requestDue = true;
    rt_.remaining = kInfinity;
    return false;
}

void NavMeshAgent::ResetPath() {
    rt_.hasDestination = rt_.moving = rt_.arrived = rt_.requestDue = false;
    rt_.remaining = 0.0f;
    NavSystem* system = System();
    if (rt_.crowdIndex >= 0 && system && system->crowd()) system->crowd()->resetMoveTarget(rt_.crowdIndex);
}

bool NavMeshAgent::Warp(const Vec3& position) {
    transform().SetPosition(position);
    NavSystem* system = System();
    rt_.lastWritten = MeshPosition();
    if (rt_.registryIndex < 0 || !system || !system->crowd()) return false;
    LeaveCrowd(*system);
    rt_.warnedOffMesh = false;
    return Place(*system);
}

bool NavMeshAgent::pathPending() const {
    if (rt_.requestDue) return true;
    NavSystem* system = System();
    if (!rt_.moving || rt_.crowdIndex < 0 || !system || !system->crowd()) return false;
    const unsigned char s = system->crowd()->getAgent(rt_.crowdIndex)->targetState;
    return s == DT_CROWDAGENT_TARGET_REQUESTING || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vec3 NavMeshAgent::velocity() const {
    NavSystem* system = System();
    if (rt_.crowdIndex < 0 || !system || !system->crowd()) return Vector3::zero;
    return ToVec(system->crowd()->getAgent(rt_.crowdIndex)->vel);
}

Vec3 NavMeshAgent::desiredVelocity() const {
    NavSystem* system = System();
    if (rt_.crowdIndex < 0 || !system || !system->crowd()) return Vector3::zero;
    return ToVec(system->crowd()->getAgent(rt_.crowdIndex)->dvel);
}

bool NavMeshAgent::isOnNavMesh() const {
    NavSystem* system = System();
    if (rt_.crowdIndex < 0 || !system || !system->crowd()) return false;
    return system->crowd()->getAgent(rt_.crowdIndex)->state == DT_CROWDAGENT_STATE_WALKING;
}

void NavMeshAgent::OnEnable() { NavSystem::Get().Register(*this); }

void NavMeshAgent::OnDisable() {
    if (NavSystem* system = System()) system->Unregister(*this);
}

// ---------------------------------------------------------------------------------------------
// The crowd's side

Vec3 NavMeshAgent::MeshPosition() const { return transform().position() - Vec3(0, baseOffset, 0); }

Rigidbody* NavMeshAgent::DrivenBody() const {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    return body && body->isActiveAndEnabled() && !body->isKinematic() && body->body() ? body : nullptr;
}

bool NavMeshAgent::Place(NavSystem& system) {
    dtCrowd* crowd = system.crowd();
    const NavMeshData* mesh = system.mesh();
    if (!crowd || !mesh) return false;
    const Vec3 at = MeshPosition();
    rt_.lastPlaceTry = at;
    const float reach = std::max(radius * 2.0f, 1.0f);
    const float ext[3] = {reach, std::max(height, 2.0f), reach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(mesh->detourQuery()->findNearestPoly(&at.x, ext, &mesh->filter(), &ref, nearest)) || !ref) {
        if (!rt_.warnedOffMesh)
            Log::Warn("NavMeshAgent on {}: no navigation mesh within {:.1f} m of ({:.1f}, {:.1f}, {:.1f}); it stands "
                      "until it is moved or warped onto the mesh", gameObject().path(), reach, at.x, at.y, at.z);
        rt_.warnedOffMesh = true;
        return false;
    }
    dtCrowdAgentParams params;
    std::memset(&params, 0, sizeof(params));
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.maxSpeed = speed;
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.userData = this;
    const int index = crowd->addAgent(nearest, &params);
    if (index < 0) {
        Log::Error("NavMeshAgent on {}: the crowd is full; the agent stands", gameObject().path());
        return false;
    }
    rt_.crowdIndex = index;
    rt_.lastWritten = ToVec(nearest);
    // A body knocked off the mesh lands where it lands; the agent picks it up from there.
    if (updatePosition && !(rt_.placedOnce && DrivenBody())) transform().SetPosition(rt_.lastWritten + Vec3(0, baseOffset, 0));
    rt_.placedOnce = true;
    if (rt_.hasDestination) rt_.requestDue = true;
    return true;
}

void NavMeshAgent::LeaveCrowd(NavSystem& system) {
    if (rt_.crowdIndex >= 0 && system.crowd()) system.crowd()->removeAgent(rt_.crowdIndex);
    rt_.crowdIndex = -1;
    rt_.moving = rt_.arrived = false;
    rt_.requestDue = rt_.hasDestination;
}

bool NavMeshAgent::SendRequest(NavSystem& system) {
    rt_.requestDue = false;
    rt_.requested = rt_.destination;
    const NavMeshData* mesh = system.mesh();
    // Targets are often a body's pivot a little above the ground: search generously upwards.
    const float reach = std::max(radius * 2.0f, 2.0f);
    const float ext[3] = {reach, std::max(height * 2.0f, 4.0f), reach};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(mesh->detourQuery()->findNearestPoly(&rt_.destination.x, ext, &mesh->filter(), &ref, nearest)) ||
        !ref) {
        rt_.moving = rt_.arrived = false;
        rt_.remaining = kInfinity;
        system.crowd()->resetMoveTarget(rt_.crowdIndex);
        return false;
    }
    system.crowd()->requestMoveTarget(rt_.crowdIndex, ref, nearest);
    rt_.target = ToVec(nearest);
    rt_.moving = true;
    rt_.arrived = false;
    rt_.remaining = Distance(rt_.lastWritten, rt_.target);
    return true;
}

float NavMeshAgent::CornerDistance(NavSystem& system) const {
    const dtCrowdAgent* ag = system.crowd()->getAgent(rt_.crowdIndex);
    float d = 0.0f;
    Vec3 prev = ToVec(ag->npos);
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 c = ToVec(&ag->cornerVerts[i * 3]);
        d += Distance(prev, c);
        prev = c;
    }
    // Only the next few corners are known; past them, count the straight line to the end.
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        d += Distance(prev, ToVec(ag->corridor.getTarget()));
    return d;
}

void NavMeshAgent::PreStep(NavSystem& system) {
    dtCrowd* crowd = system.crowd();
    if (rt_.crowdIndex < 0) {
        if (Distance(MeshPosition(), rt_.lastPlaceTry) < 0.01f || !Place(system)) return;
    }
    Rigidbody* body = updatePosition ? DrivenBody() : nullptr;
    if (body) {
        // The body owns the position: the agent stands where physics left it, on the mesh under it.
        const Vec3 now = MeshPosition();
        const float moved = Flat(now, rt_.lastWritten);
        if (moved >= std::max(radius, 1.0f)) {
            LeaveCrowd(system);
            if (!Place(system)) return;
        } else if (moved > kMoveNoticed) {
            dtCrowdAgent* ag = crowd->getEditableAgent(rt_.crowdIndex);
            ag->corridor.movePosition(&now.x, system.mesh()->detourQuery(), crowd->getFilter(ag->params.queryFilterType));
            std::memcpy(ag->npos, ag->corridor.getPos(), sizeof(ag->npos));
            rt_.lastWritten = ToVec(ag->npos);
        }
    } else if (updatePosition) {
        const Vec3 now = MeshPosition();
        const float moved = Distance(now, rt_.lastWritten);
        if (moved > kMoveNoticed) {
            if (moved < std::max(radius, 1.0f)) {
                // A push (a collision, the game nudging it): slide the agent along the mesh.
                dtCrowdAgent* ag = crowd->getEditableAgent(rt_.crowdIndex);
                ag->corridor.movePosition(&now.x, system.mesh()->detourQuery(), crowd->getFilter(ag->params.queryFilterType));
                std::memcpy(ag->npos, ag->corridor.getPos(), sizeof(ag->npos));
                rt_.lastWritten = ToVec(ag->npos);
            } else if (!Warp(now + Vec3(0, baseOffset, 0))) {
                return;
            }
        }
    }
    if (rt_.requestDue) SendRequest(system);

    dtCrowdAgentParams params = crowd->getAgent(rt_.crowdIndex)->params;
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    float top = isStopped ? 0.0f : std::max(speed, 0.0f);
    if (rt_.moving && stoppingDistance > 0.0f) {
        // Brake so that the agent comes to rest at stoppingDistance rather than rolling past it.
        const float room = std::max(rt_.remaining - stoppingDistance, 0.0f);
        top = std::min(top, std::sqrt(2.0f * std::max(acceleration, 0.0f) * room));
    }
    params.maxSpeed = top;
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoidanceQuality > 0) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(avoidanceQuality - 1, 0, 3));
    crowd->updateAgentParameters(rt_.crowdIndex, &params);
}

void NavMeshAgent::PostStep(NavSystem& system, float dt) {
    if (rt_.crowdIndex < 0) return;
    dtCrowd* crowd = system.crowd();
    const dtCrowdAgent* ag = crowd->getAgent(rt_.crowdIndex);
    const Vec3 pos = ToVec(ag->npos);
    if (rt_.moving) {
        switch (ag->targetState) {
            case DT_CROWDAGENT_TARGET_VALID:
                rt_.remaining = CornerDistance(system);
                if (rt_.remaining <= stoppingDistance + kArriveSlack) {
                    crowd->resetMoveTarget(rt_.crowdIndex);
                    rt_.moving = false;
                    rt_.arrived = true;
                    rt_.target = ToVec(ag->corridor.getTarget());
                }
                break;
            case DT_CROWDAGENT_TARGET_FAILED:
            case DT_CROWDAGENT_TARGET_NONE:
                rt_.moving = false;
                rt_.remaining = kInfinity;
                break;
            default:  // still searching: the straight line is the best guess
                rt_.remaining = std::max(rt_.remaining, Distance(pos, rt_.target));
                break;
        }
    } else if (rt_.arrived) {
        rt_.remaining = Distance(pos, rt_.target);
        // Pushed well away from where it stood: walk back.
        if (rt_.remaining > stoppingDistance + std::max(radius, 0.5f)) rt_.requestDue = true;
    }
    rt_.lastWritten = pos;
    if (Rigidbody* body = updatePosition ? DrivenBody() : nullptr) {
        Drive(*body, pos, dt);
    } else {
        rt_.driven = Vec3(0.0f);  // a body freed later starts at rest
        if (updatePosition) transform().SetPosition(pos + Vec3(0, baseOffset, 0));
    }
    if (updateRotation) {
        const Vec3 flat(ag->vel[0], 0.0f, ag->vel[2]);
        if (glm::length(flat) > 0.1f) {
            const Quat want = LookRotation(glm::normalize(flat), Vector3::up);
            transform().SetRotation(RotateTowards(transform().rotation(), want, angularSpeed * dt));
        }
    }
}

void NavMeshAgent::Drive(Rigidbody& body, const Vec3& meshPos, float dt) {
    const Vec3 foot = MeshPosition();
    const Vec3 v = body.velocity();
    const Vec3 flat(v.x, 0.0f, v.z);
    // Something other than the ground changed its pace since the last frame: a car or a bus
    // shoving it, or a body it walked into. It gives way for a moment instead of pressing back,
    // so it neither stops a vehicle dead nor shoves a parked one along. A kerb it climbs lifts it,
    // which tells the two apart.
    if (dt > 0.0f && Distance(flat, rt_.driven) > kJolt * dt && v.y < kStepping) rt_.givingWay = kGiveWay;
    rt_.driven = Vec3(0.0f);
    if (rt_.givingWay > 0.0f) {
        rt_.givingWay -= dt;
        return;
    }
    if (foot.y - meshPos.y > kAirborne || dt <= 0.0f) return;
    // Towards where the crowd has just put the agent: its own step, and back onto the mesh when
    // a push left the body beside it.
    Vec3 want((meshPos.x - foot.x) / dt, 0.0f, (meshPos.z - foot.z) / dt);
    const float top = std::max(speed, 0.0f) + kCatchUp;
    if (glm::length(want) > top) want = glm::normalize(want) * top;
    Vec3 change = want - flat;
    const float most = (std::max(acceleration, 0.0f) + kGrip) * dt;
    if (glm::length(change) > most) change = glm::normalize(change) * most;
    body.SetVelocity(v + change);
    rt_.driven = flat + change;
}

}  // namespace eng
