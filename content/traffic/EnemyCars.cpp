/*
 * Builds the laser-armed enemy cars, holds each at its post, and works out how many a level gets
 * and where. MakeEnemyCar assembles the body, beam, sparks, panels, brain and damage receiver, but
 * leaves the brain and the agent switched off. EnemyCarPost on the same object polls the player's
 * distance and switches both on once, then removes itself. EnemyCarCount and PlanEnemyCars are
 * plain calculations that touch no scene object.
 */
#include "content/traffic/EnemyCars.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/combat/SparkStreams.h"
#include "content/sounds/SoundBank.h"
#include "content/traffic/TrafficArt.h"
#include "content/traffic/Wreck.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Time.h"
#include "game/combat/particleCollisionScript.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyCar.h"

#include <algorithm>

namespace content {
namespace {

/// Panels bolted on that come loose when the car dies.
struct Panel {
    const char* name;
    eng::Vec3 size, at;
};
constexpr Panel kPanels[] = {{"PanelL", {0.1f, 0.6f, 3.0f}, {-1.2f, -0.1f, 0}},
                             {"PanelR", {0.1f, 0.6f, 3.0f}, {1.2f, -0.1f, 0}},
                             {"Hatch", {1.6f, 0.1f, 1.4f}, {0, 0.9f, -0.9f}}};

// Written to both the brain and the damage receiver, so the two start from the same health.
constexpr float kEnemyCarHp = 150.0f;

}  // namespace

eng::GameObject& MakeEnemyCar(const eng::Vec3& position) {
    eng::GameObject& car = BodyKit::Root("EnemyCar", "Enemy", Layers::Enemy);
    car.transform().SetPosition(position);
    BodyKit::Part("Body", car.transform(), TrafficArt::EnemyCarMesh(), {TrafficArt::VertexColoured()});
    auto& box = car.AddComponent<eng::BoxCollider>();
    box.SetSize({2.3f, 1.6f, 4.8f});
    box.SetCenter({0, 0.1f, 0});
    auto& rb = car.AddComponent<eng::Rigidbody>();
    rb.SetMass(2500.0f);
    // Kinematic, so the agent moves the car and physics forces don't push it off its path.
    rb.SetKinematic(true);
    auto& agent = car.AddComponent<eng::NavMeshAgent>();
    agent.speed = 9.0f;
    agent.acceleration = 8.0f;
    agent.angularSpeed = 140.0f;
    agent.radius = 1.6f;
    agent.height = 2.0f;
    // The mesh's wheels reach down to y = -1, so the pivot has to ride one metre up for them to
    // touch the road.
    agent.baseOffset = 1.0f;
    agent.stoppingDistance = 9.0f;

    // The beam leaves the car's nose at the height the car aims from (its pivot less half a metre).
    eng::GameObject& laser = BodyKit::Part("Laser", car.transform(), TrafficArt::BeamMesh(), {TrafficArt::BeamMaterial()},
                                           {0, -0.5f, 2.45f});
    // The beam mesh is 1 m long from its origin, so scaling z alone makes it 30 m long without
    // thickening it or moving its start.
    laser.transform().SetLocalScale({1, 1, 30.0f});
    laser.layer = Layers::Effect;
    laser.SetActive(false);
    // Sparks run down the beam while it burns; the player's bodies are what they are aimed at.
    eng::GameObject& nose = BodyKit::Point("BeamSparks", car.transform(), {0, -0.5f, 2.45f});
    // An inverted mask: sparks hit every layer except effects, enemies and ignore-raycast. The car
    // itself is on the enemy layer, so its own body doesn't stop them.
    constexpr uint32_t kSparksHit = ~(Layers::Mask(Layers::Effect) | Layers::Mask(Layers::Enemy) | Layers::Mask(Layers::IgnoreRaycast));
    SparkStream(nose.transform(), {1.0f, 0.3f, 0.2f, 1}, 40.0f, game::EnemyCar::kFireRange, kSparksHit, &laser)
        .AddComponent<game::particleCollisionScript>();

    for (const Panel& p : kPanels) {
        eng::GameObject& panel = BodyKit::Part(p.name, car.transform(), WreckPanelMesh(), {TrafficArt::VertexColoured()}, p.at);
        panel.transform().SetLocalScale(p.size);
        auto& shape = panel.AddComponent<eng::BoxCollider>();
        shape.SetEnabled(false);  // switched on as the panel falls off
        auto& body = panel.AddComponent<eng::Rigidbody>();
        body.SetMass(60.0f);
        // Kinematic while attached, so the panel follows its parent car and doesn't drop under
        // gravity.
        body.SetKinematic(true);
    }
    auto& audio = car.AddComponent<eng::AudioSource>();
    audio.playOnAwake = false;
    audio.clip = SoundBank::Get().Clip(SoundBank::kExplosion);

    auto& brain = car.AddComponent<game::EnemyCar>();
    brain.laser = laser;
    brain.currentHealth = kEnemyCarHp;
    // Brain and agent stay off until EnemyCarPost enables them together; enabling one alone would
    // leave the car half awake.
    brain.SetEnabled(false);
    agent.SetEnabled(false);
    car.AddComponent<EnemyCarPost>();
    auto& receiver = car.AddComponent<game::DamageManager>();
    receiver.isEnemy = true;
    receiver.HP = static_cast<int>(kEnemyCarHp);
    receiver.Effect = WreckBlast(TrafficArt::VertexColoured());
    return car;
}

void EnemyCarPost::Update() {
    // The timer starts at zero, so the first frame checks at once and later checks come every half
    // second.
    check_ -= eng::Time::deltaTime;
    if (check_ > 0.0f) return;
    check_ = 0.5f;
    const game::AIContoller* m = game::AIContoller::manager;
    // With no manager or no player yet, the car stays parked and the next check tries again.
    if (!m || !m->player || eng::Distance(m->player->position(), transform().position()) > wakeRadius) return;
    if (auto* agent = GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(true);
    if (auto* brain = GetComponent<game::EnemyCar>()) brain->SetEnabled(true);
    // Destroys this component, not the car, so the wake-up happens once.
    eng::Destroy(*this);
}

// Integer division gives the steps: levels 0 to 2 give 0, level 3 gives 1, level 5 gives 2, and
// level 9 onwards stays at 4.
int EnemyCarCount(int levelNum) { return std::clamp((levelNum - 1) / 2, 0, 4); }

// Greedy: takes posts in the order given and keeps the first that fit, so the same input gives the
// same spots. The result can hold fewer than `count` when too few posts qualify.
std::vector<eng::Vec3> PlanEnemyCars(const std::vector<eng::Vec3>& posts, const eng::Vec3& landing, int count) {
    std::vector<eng::Vec3> out;
    for (const eng::Vec3& p : posts) {
        if (static_cast<int>(out.size()) >= count) break;
        const float d = eng::Distance(p, landing);
        if (d < 300.0f || d > 600.0f) continue;
        // Keeps chosen cars at least 120 m apart; a duplicate post is 0 m from its twin and drops
        // out here too.
        if (std::any_of(out.begin(), out.end(), [&](const eng::Vec3& q) { return eng::Distance(p, q) < 120.0f; })) continue;
        out.push_back(p);
    }
    return out;
}

}  // namespace content
