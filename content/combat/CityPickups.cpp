#include "content/combat/CityPickups.h"

#include "content/bodies/Pickups.h"
#include "content/city/Layers.h"
#include "content/combat/PowerEffects.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/combat/Effects.h"
#include "game/combat/HealthPortalScript.h"
#include "game/combat/ThrowImpact.h"
#include "game/combat/particleHandler.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/CutSceneEvents.h"
#include "content/bodies/Spin.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using eng::Vec2;
using eng::Vec3;

constexpr int kCoinRoads = 10;       // road stretches nearest the start that carry a coin row
constexpr int kCoinsPerRow = 6;
constexpr int kRoofDiamonds = 8;     // the lowest rooftops near the start
constexpr float kRoofReach = 12.0f;  // metres: rooftops up to this high are in reach
constexpr float kHealingSeconds = 3.0f;  // timeline length; it plays at half speed
constexpr float kMiniGunReturnSeconds = 45.0f;  // a taken mini-gun crate comes back after this

Vec3 At(const CityLayout& layout, Vec2 xz, float lift = 0.1f) { return {xz.x, layout.SurfaceHeight(xz) + lift, xz.y}; }

float FlatDistance(Vec2 a, const Vec3& b) { return glm::length(a - Vec2(b.x, b.z)); }

/// Plazas nearest first.
std::vector<Vec2> PlazasNear(const CityLayout& layout, const Vec3& start) {
    std::vector<Vec2> plazas;
    for (int i : layout.BlocksOf(BlockKind::Plaza)) plazas.push_back(layout.blocks[static_cast<size_t>(i)].inner.center());
    std::sort(plazas.begin(), plazas.end(), [&](Vec2 a, Vec2 b) { return FlatDistance(a, start) < FlatDistance(b, start); });
    return plazas;
}

/// Road stretches between two crossings, nearest the start first: each as its two ends.
std::vector<std::pair<Vec2, Vec2>> StretchesNear(const CityLayout& layout, const Vec3& start) {
    const CityTuning& t = layout.tuning;
    std::vector<std::pair<Vec2, Vec2>> stretches;
    for (int i = 0; i <= t.blocksPerSide; ++i)
        for (int j = 0; j < t.blocksPerSide; ++j) {
            stretches.push_back({{t.RoadLine(i), t.RoadLine(j)}, {t.RoadLine(i), t.RoadLine(j + 1)}});
            stretches.push_back({{t.RoadLine(j), t.RoadLine(i)}, {t.RoadLine(j + 1), t.RoadLine(i)}});
        }
    std::sort(stretches.begin(), stretches.end(), [&](const auto& a, const auto& b) {
        return FlatDistance((a.first + a.second) * 0.5f, start) < FlatDistance((b.first + b.second) * 0.5f, start);
    });
    return stretches;
}

/// The portal's healing cutscene: a camera circling the portal, the end handing the robot back.
void AddHealingCutscene(eng::GameObject& portal, game::HealthPortalScript& script) {
    eng::GameObject& pivot = eng::GameObject::Create("HealingCameraPivot", portal.transform());
    pivot.transform().SetLocalPosition({0, 3.4f, 0});
    auto& spin = pivot.AddComponent<Spin>();
    spin.axis = {0, 1, 0};
    spin.degreesPerSecond = 60.0f;
    eng::GameObject& cam = eng::GameObject::Create("HealingCamera", pivot.transform());
    cam.transform().SetLocalPosition({0, 3.0f, -12.0f});
    cam.transform().LookAt(pivot.transform().position());
    cam.AddComponent<eng::Camera>().depth = 6;
    eng::GameObject& glow = PowerEffects::Looping("Aura", pivot.transform(), {0, -1.5f, 0});
    portal.AddComponent<game::CutSceneEvents>();
    auto asset = std::make_shared<eng::TimelineAsset>();
    // The spans start just after 0 and end before the last frame: building the graph at the start
    // evaluates time 0, and the camera must stay off until the portal is used.
    asset->AddActivationTrack("Camera", pivot).Span(0.01f, kHealingSeconds - 0.05f).PostPlayback(eng::PostPlaybackState::Inactive);
    asset->AddActivationTrack("Glow", glow).Span(0.01f, kHealingSeconds - 0.05f).PostPlayback(eng::PostPlaybackState::Inactive);
    asset->AddSignalTrack("End", portal).Signal(kHealingSeconds, "HealthCutsceneEnd");
    auto& director = portal.AddComponent<eng::PlayableDirector>();
    director.playOnAwake = false;
    director.SetAsset(asset);
    pivot.SetActive(false);
    script.TimeLineCutScene = director;
}

eng::GameObject& Put(eng::GameObject& go, eng::Transform& parent, const Vec3& at, float yaw = 0) {
    go.transform().SetParent(&parent, false);
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles({0, yaw, 0});
    return go;
}

}  // namespace

PickupPlan PlanCityPickups(const CityLayout& layout, const Vec3& start) {
    PickupPlan plan;
    const float lane = layout.tuning.laneWidth * 0.5f;  // the middle of the first lane
    // A first row straight ahead of the landing spot, so the first coins are seen at once.
    const auto stretches = StretchesNear(layout, start);
    for (size_t s = 0; s < stretches.size() && s < static_cast<size_t>(kCoinRoads); ++s) {
        const auto& [a, b] = stretches[s];
        const Vec2 along = glm::normalize(b - a);
        const Vec2 side{along.y, -along.x};
        for (int k = 1; k <= kCoinsPerRow; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(kCoinsPerRow + 1);
            plan.coins.push_back(At(layout, a + (b - a) * f + side * lane));
        }
    }
    const auto plazas = PlazasNear(layout, start);
    // Plaza pieces sit off the centre, where the robot lands, on a ring of 9 metres.
    auto ring = [&](size_t plaza, float degrees) {
        const float r = degrees * eng::Mathf::Deg2Rad;
        return At(layout, plazas[plaza] + Vec2{std::sin(r), std::cos(r)} * 9.0f);
    };
    // A row of coins out from the landing spot, so the first ones are in sight at once.
    if (!plazas.empty())
        for (int k = 0; k < 5; ++k) {
            const float r = 90.0f * eng::Mathf::Deg2Rad;
            plan.coins.push_back(At(layout, plazas[0] + Vec2{std::sin(r), std::cos(r)} * (6.0f + 2.5f * static_cast<float>(k))));
        }
    if (!plazas.empty()) plan.ramps.push_back(At(layout, plazas[0] + Vec2{-24.0f, 0.0f}, 0.0f));
    for (size_t p = 0; p < plazas.size() && p < 4; ++p) {
        plan.diamonds.push_back(ring(p, 30));
        plan.miniGuns.push_back(ring(p, 150));
        plan.portals.push_back(ring(p, 270));
    }
    // Low rooftops: the nearest buildings whose roofs are within reach.
    std::vector<const BuildingPlan*> low;
    for (const BuildingPlan& b : layout.buildings)
        if (b.size.y <= kRoofReach) low.push_back(&b);
    std::sort(low.begin(), low.end(), [&](const BuildingPlan* a, const BuildingPlan* b) {
        return FlatDistance(a->center, start) < FlatDistance(b->center, start);
    });
    for (size_t i = 0; i < low.size() && i < static_cast<size_t>(kRoofDiamonds); ++i)
        plan.diamonds.push_back(At(layout, low[i]->center, 0.0f) + Vec3{0, low[i]->size.y, 0});
    // Stations and props stand on the plazas, off the roads the traffic drives: a station in a
    // corner a car can drive into, parked cars and crates around the open middle.
    for (size_t p = 0; p < plazas.size() && p < 3; ++p) {
        const float r = 210.0f * eng::Mathf::Deg2Rad;
        plan.stations.push_back(At(layout, plazas[p] + Vec2{std::sin(r), std::cos(r)} * 28.0f));
        for (float degrees : {0.0f, 120.0f}) {
            const float a = degrees * eng::Mathf::Deg2Rad, c = (degrees + 60.0f) * eng::Mathf::Deg2Rad;
            plan.cars.push_back(At(layout, plazas[p] + Vec2{std::sin(a), std::cos(a)} * 20.0f, 0.05f));
            plan.crates.push_back(At(layout, plazas[p] + Vec2{std::sin(c), std::cos(c)} * 20.0f, 0.05f));
        }
    }
    return plan;
}

eng::GameObject& PlaceCityPickups(const PickupPlan& plan) {
    eng::GameObject& root = eng::GameObject::Create("Pickups");
    eng::Transform& t = root.transform();
    for (const Vec3& p : plan.coins) Put(MakeCoin(), t, p);
    for (const Vec3& p : plan.diamonds) Put(MakeDiamond(), t, p);
    // A crate taken is hidden; it is back on its spot a while later for the next fight.
    for (const Vec3& p : plan.miniGuns) Put(MakeMiniGunPickup(), t, p).AddComponent<game::particleHandler>().time = kMiniGunReturnSeconds;
    for (const Vec3& p : plan.portals) {
        eng::GameObject& portal = Put(MakeHealthPortal(), t, p);
        auto& script = portal.AddComponent<game::HealthPortalScript>();
        if (eng::Transform* ring = portal.transform().Find("Ring")) script.obj = ring->gameObject();
        AddHealingCutscene(portal, script);
    }
    for (const Vec3& p : plan.stations) Put(MakeNitroStation(), t, p);
    for (const Vec3& p : plan.ramps) Put(MakeStuntRamp(), t, p);
    int paint = 0;
    auto throwable = [](eng::GameObject& go, bool car) {
        // A thrown prop is a car kill when it dies, and sprays sparks where it lands.
        auto& receiver = go.AddComponent<game::DamageManager>();
        receiver.isTrafficCar = car;
        receiver.HP = car ? 300 : 100;
        receiver.Effect = PowerEffects::HammerImpact();
        auto& fx = go.AddComponent<game::Effects>();
        fx.Effect = PowerEffects::HitSpark();
        fx.col = go.GetComponent<eng::Collider>();
        fx.isHumanoid = true;  // its one collider holds it on the ground until it is grabbed
        go.AddComponent<game::ThrowImpact>();  // armed by the throw: it strikes what it flies into
    };
    for (const Vec3& p : plan.cars) throwable(Put(MakeParkedCar(paint++), t, p, 90.0f * static_cast<float>(paint)), true);
    for (const Vec3& p : plan.crates) throwable(Put(MakeCrate(), t, p), false);
    return root;
}

}  // namespace content
