/*
 * Builds dragons and the ways they enter the level. MakeDragon assembles one, and DragonTemplate
 * wraps it for two users: the traffic manager's population and the patrol spawners made here.
 * DragonFlight flaps the wings and gives a dragon without a path a circle of its own. PlayerFlies
 * gates the flying spawner, through HeliSpawnerSwitch, and the patrols, through
 * DragonPatrolStarter.
 */
#include "content/traffic/Dragons.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/combat/PowerEffects.h"
#include "content/traffic/TrafficArt.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/CreateAI.h"
#include "game/transform/TransformHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/DragonNode.h"
#include "game/enemies/DragonSpawner.h"
#include "game/enemies/FlyingEnemy.h"
#include "packages/waypoints/SplineMover.h"
#include "packages/waypoints/WaypointPath.h"

#include <cmath>

namespace content {
namespace {

constexpr int kDragonHp = 300;

/// A loop of `points` waypoints round `centre`, rising and falling by `swell` metres.
std::vector<eng::Vec3> Loop(const eng::Vec3& centre, float radius, int points, float swell) {
    std::vector<eng::Vec3> out;
    for (int i = 0; i < points; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        // Height follows sin(2a), so a lap has two rises and two dips. Point 0 lies at centre +
        // (radius, 0, 0), which DragonFlight::Start relies on, and is not repeated at the end. The
        // points need not hit the full swell: with 10 points and 15 m the highest is about 14.3 m.
        out.push_back(centre + eng::Vec3(std::cos(a) * radius, std::sin(a * 2.0f) * swell, std::sin(a) * radius));
    }
    return out;
}

}  // namespace

// With `population` set the dragon also gets DistanceCleanup, pointed at the body's renderer;
// patrol dragons go without. The names WingR and WingL matter, as DragonFlight::Update finds the
// wings by them.
eng::GameObject& MakeDragon(bool population) {
    eng::GameObject& dragon = BodyKit::Root("Dragon", "Enemy", Layers::Enemy);
    eng::GameObject& body = BodyKit::Part("Body", dragon.transform(), TrafficArt::DragonBody(), {TrafficArt::VertexColoured()});
    for (float side : {1.0f, -1.0f}) {
        eng::GameObject& wing = BodyKit::Part(side > 0 ? "WingR" : "WingL", dragon.transform(), TrafficArt::DragonWing(),
                                              {TrafficArt::VertexColoured()}, {side * 0.8f, 0.6f, 0.5f});
        // The left wing is the same mesh turned half round about z; DragonFlight::Update keeps
        // this 180 in its angle.
        if (side < 0) wing.transform().SetLocalEulerAngles({0, 0, 180});
    }
    auto& box = dragon.AddComponent<eng::BoxCollider>();
    box.SetSize({3.0f, 3.0f, 12.0f});
    auto& rb = dragon.AddComponent<eng::Rigidbody>();
    // Kinematic, so the SplineMover steers the dragon and physics forces do not push it off its
    // path.
    rb.SetKinematic(true);
    rb.SetUseGravity(false);
    auto& mover = dragon.AddComponent<waypoints::SplineMover>();
    mover.speed = 16.0f;
    dragon.AddComponent<DragonFlight>();
    dragon.AddComponent<game::DeadDragon>();
    dragon.AddComponent<game::FlyingEnemy>();
    auto& receiver = dragon.AddComponent<game::DamageManager>();
    receiver.isEnemy = true;
    receiver.HP = kDragonHp;
    receiver.Effect = PowerEffects::SlamBurst();
    if (population) {
        auto& cleanup = dragon.AddComponent<game::DistanceCleanup>();
        cleanup.dragon = true;
        cleanup.myBody = body.GetComponent<eng::MeshRenderer>();
    }
    return dragon;
}

eng::Prefab DragonTemplate(bool population) {
    // The flag is captured by value because the prefab outlives this call.
    return {"Dragon", [population]() -> eng::GameObject& { return MakeDragon(population); }};
}

void DragonFlight::Start() {
    // A random phase keeps dragons from flapping in step.
    phase_ = eng::Random::Range(0.0f, 6.28f);
    auto* mover = GetComponent<waypoints::SplineMover>();
    if (!mover || mover->path()) return;
    // Circle through where it appeared: the loop's first point is the spawn point.
    auto& path = gameObject().AddComponent<waypoints::WaypointPath>();
    const eng::Vec3 at = transform().position();
    // Moving the centre back by the radius puts point 0 on the dragon: at x = 100 with a radius of
    // 30, the centre is x = 70 and the loop starts at x = 100.
    path.points = Loop(at - eng::Vec3(circleRadius, 0, 0), circleRadius, 8, 8.0f);
    mover->SetPath(&path);
}

void DragonFlight::Update() {
    phase_ += eng::Time::deltaTime * flapRate * 6.2831853f;
    const float beat = std::sin(phase_) * 25.0f;
    if (eng::Transform* r = transform().Find("WingR")) r->SetLocalEulerAngles({0, 0, beat});
    // Mirrors the right wing: a beat of 25 gives 25 and 155 degrees, so both wings rise together.
    if (eng::Transform* l = transform().Find("WingL")) l->SetLocalEulerAngles({0, 0, 180.0f - beat});
}

// Covers the square from -halfExtent to halfExtent on x and z. `spacing` must be positive, or the
// loops never end. With 800 and 120, x runs from -800 to 760, which makes 14 nodes a side and 196
// in all; i % 3 staggers them 0, 8 or 16 m above `height`.
void PlaceDragonNodes(eng::Transform& parent, float halfExtent, float spacing, float height) {
    int i = 0;
    for (float x = -halfExtent; x <= halfExtent; x += spacing)
        for (float z = -halfExtent; z <= halfExtent; z += spacing, ++i) {
            eng::GameObject& node = eng::GameObject::Create("DragonNode", parent);
            node.layer = Layers::DragonNode;
            node.transform().SetPosition({x, height + static_cast<float>(i % 3) * 8.0f, z});
            auto& sphere = node.AddComponent<eng::SphereCollider>();
            sphere.SetRadius(2.0f);
            sphere.SetTrigger(true);
            node.AddComponent<game::DragonNode>();
        }
}

// `centre` lies on the ground plane, so its y is the world z. No dragon flies yet:
// DragonPatrolStarter, on the same object, calls SpawnDragon later.
game::DragonSpawner& MakeDragonPatrol(eng::Transform& parent, const eng::Vec2& centre, float radius, float height) {
    eng::GameObject& go = eng::GameObject::Create("DragonSpawner", parent);
    go.transform().SetPosition({centre.x, height, centre.y});
    auto& path = go.AddComponent<waypoints::WaypointPath>();
    path.points = Loop({centre.x, height, centre.y}, radius, 10, 15.0f);
    auto& spawner = go.AddComponent<game::DragonSpawner>();
    spawner.dragonTemplate = DragonTemplate(false);
    spawner.waypointManager = path;
    go.AddComponent<DragonPatrolStarter>();
    return spawner;
}

// False while there is no TransformHandler, so dragons hold off until a player form is known.
bool PlayerFlies() {
    const game::TransformHandler* th = game::TransformHandler::instance;
    if (!th) return false;
    using game::playerstate;
    return th->currentState == playerstate::heli || th->currentState == playerstate::flyingcar ||
           th->currentState == playerstate::flyingBus;
}

void HeliSpawnerSwitch::Update() {
    if (auto* sky = GetComponent<game::CreateAI>()) sky->SetEnabled(PlayerFlies());
}

void DragonPatrolStarter::Update() {
    check_ -= eng::Time::deltaTime;
    if (check_ > 0.0f) return;
    // Reset before the tests, so a refused try waits another second.
    check_ = 1.0f;
    const game::AIContoller* m = game::AIContoller::manager;
    // While dragon_ is set the patrol gets no second dragon. The null tests must stay ahead of the
    // height test, which reads the player's position.
    if (dragon_ || !m || !m->player || !PlayerFlies() || m->player->position().y < height) return;
    if (auto* spawner = GetComponent<game::DragonSpawner>()) dragon_ = spawner->SpawnDragon();
}

}  // namespace content
