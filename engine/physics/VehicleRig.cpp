#include "engine/physics/VehicleRig.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <algorithm>

namespace eng {

namespace {

// Suspension rays: solid colliders of anything but the car itself, on layers the car meets.
struct WheelRaycaster final : btVehicleRaycaster {
    WheelRaycaster(PhysicsWorld& w, Rigidbody& b) : world(w), body(b) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Callback final : btCollisionWorld::ClosestRayResultCallback {
            Callback(const btVector3& a, const btVector3& b, PhysicsWorld& w, Rigidbody& self)
                : ClosestRayResultCallback(a, b), world(w), own(self) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                const ObjectKind k = KindOf(o);
                if (k == ObjectKind::None || IsSensor(k) || BodyOf(o) == &own) return false;
                return world.LayersCollide(own.gameObject().layer, world.LayerOf(o));
            }
            PhysicsWorld& world;
            Rigidbody& own;
        } cb(from, to, world, body);
        world.bullet().rayTest(from, to, cb);
        if (!cb.hasHit()) return nullptr;
        result.m_hitPointInWorld = cb.m_hitPointWorld;
        result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
        result.m_distFraction = cb.m_closestHitFraction;
        // The vehicle only needs "something was hit"; it rides on Bullet's fixed body either way.
        return const_cast<btCollisionObject*>(cb.m_collisionObject);
    }

    PhysicsWorld& world;
    Rigidbody& body;
};

}  // namespace

VehicleRig::VehicleRig(PhysicsWorld& world, Rigidbody& body)
    : world_(world), body_(body), raycaster_(std::make_unique<WheelRaycaster>(world, body)) {}

VehicleRig::~VehicleRig() = default;

void VehicleRig::Add(WheelCollider& w) {
    if (std::find(wheels_.begin(), wheels_.end(), &w) == wheels_.end()) wheels_.push_back(&w);
    dirty_ = true;
}

void VehicleRig::Remove(WheelCollider& w) {
    std::erase(wheels_, &w);
    dirty_ = true;
    if (wheels_.empty()) Rebuild();
}

void VehicleRig::Rebuild() {
    vehicle_.reset();
    btRigidBody* chassis = body_.body();
    if (!chassis || wheels_.empty()) return;
    dirty_ = false;
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis, raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    const Transform& car = body_.transform();
    const Quat toCar = glm::inverse(car.rotation());
    const float mass = body_.mass();
    for (WheelCollider* w : wheels_) {
        const Transform& t = w->transform();
        const Vec3 hub = toCar * (t.TransformPoint(w->center()) - car.position());
        const Vec3 down = toCar * (t.rotation() * Vector3::down);
        // This axle makes Bullet's forward the wheel's +Z and a positive steer a right turn.
        const Vec3 axle = toCar * (t.rotation() * Vector3::left);
        btWheelInfo& info = vehicle_->addWheel(ToBt(hub), ToBt(down), ToBt(axle), w->suspensionDistance(), w->radius(),
                                               tuning, false);
        // Bullet's suspension constants are per kilogram of chassis.
        const JointSpring s = w->suspensionSpring();
        info.m_suspensionStiffness = s.spring / mass;
        info.m_wheelsDampingCompression = s.damper / mass;
        info.m_wheelsDampingRelaxation = s.damper / mass;
        info.m_maxSuspensionTravelCm = std::max(1.0f, w->suspensionDistance() * 100.0f);
        info.m_maxSuspensionForce = std::max(1.0e6f, s.spring * w->suspensionDistance() * 10.0f);
        info.m_frictionSlip = 1.5f * w->friction;
        info.m_rollInfluence = 0.1f;
    }
    chassis->forceActivationState(DISABLE_DEACTIVATION);
}

void VehicleRig::PreStep(float dt) {
    if (dirty_) Rebuild();
    if (!vehicle_) return;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const WheelCollider& w = *wheels_[i];
        const int n = static_cast<int>(i);
        const float r = std::max(w.radius(), 0.01f);
        // Bullet's brake is the largest rolling-friction impulse per step and only acts on a wheel
        // with no engine force, so a braking wheel gets no drive.
        const bool braking = w.brakeTorque > 0.0f;
        vehicle_->applyEngineForce(braking ? 0.0f : w.motorTorque / r, n);
        vehicle_->setBrake(braking ? w.brakeTorque / r * dt : 0.0f, n);
        vehicle_->setSteeringValue(w.steerAngle * Mathf::Deg2Rad, n);
    }
    // Run before the step rather than as a Bullet action after it, so the suspension's push and
    // gravity meet in the same integration and a car at rest reads zero velocity. A kinematic
    // chassis has no mass to push.
    if (!body_.isKinematic()) vehicle_->updateVehicle(dt);
}

void VehicleRig::PostStep(float dt) {
    if (!vehicle_) return;
    for (size_t i = 0; i < wheels_.size(); ++i) {
        WheelCollider& w = *wheels_[i];
        const int n = static_cast<int>(i);
        btWheelInfo& info = vehicle_->getWheelInfo(n);
        // Read contact first: recomputing the wheel's pose clears Bullet's contact flag.
        w.grounded_ = info.m_raycastInfo.m_isInContact;
        w.rpm_ = dt > 0 ? info.m_deltaRotation / dt * 60.0f / (2.0f * Mathf::PI) : 0.0f;
        vehicle_->updateWheelTransform(n, false);
        const btTransform& tr = info.m_worldTransform;
        w.posePosition_ = ToVec(tr.getOrigin());
        w.poseRotation_ = ToQuat(tr.getRotation());
        w.hasPose_ = true;
        if (w.object_) {
            w.object_->setWorldTransform(btTransform(tr.getRotation(), tr.getOrigin()));
            world_.bullet().updateSingleAabb(w.object_.get());
        }
    }
}

}  // namespace eng
