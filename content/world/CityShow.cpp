/*
 * Adds scenery above the streets: searchlights on tall roofs, a dance party on another roof, and a
 * slow rise and fall for the blimp. BuildCityShow places the lamps first and passes their roofs
 * on, so the party picks a different one. The blimp is set up separately through GiveBlimpItsLift.
 * At run time ShowNearPlayer switches the dancers by distance, and BlimpDrift feeds a wave into
 * the blimp's animator.
 */
#include "content/world/CityShow.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/RobotBody.h"
#include "content/bodies/RobotClips.h"
#include "content/city/CityLayout.h"
#include "content/city/Layers.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/combat/EnableDanceAnimation.h"
#include "game/combat/LookAtScript.h"
#include "game/combat/RootMotionScript.h"
#include "game/enemies/AIContoller.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr int kSearchlights = 4;
constexpr float kTallRoof = 18.0f;       // metres: only roofs this high carry a searchlight
constexpr float kBeamLength = 70.0f;
constexpr int kDancers = 6;
constexpr float kPartyRing = 3.2f;       // metres from the party's centre to each dancer
// The party dances on a roof near the landing, out of the streets' way: higher than the roofs
// that carry diamonds (they are for climbing to), and not one with a searchlight.
constexpr float kPartyRoofMin = 12.5f;

// Plan points are flat: their y is the world's z, so height plays no part in this distance.
float FlatDistance(Vec2 a, const Vec3& b) { return glm::length(a - Vec2(b.x, b.z)); }

// The glow scales the colour into the emission: 0 gives black, and the beam's 0.5 turns {1, 0.97,
// 0.8} into {0.5, 0.485, 0.4}. The base colour keeps its own alpha, which is how the beam gets its
// 0.1.
eng::MaterialPtr Lit(const Color& c, const char* name, float glow = 0.0f) {
    auto m = eng::Material::Create(c, name);
    m->emission = Color{c.r * glow, c.g * glow, c.b * glow, 1};
    return m;
}

/// A lamp on a roof at `roof`: a base, a head that turns to face the flying car, its beam.
void Searchlight(eng::Transform& parent, const Vec3& roof, game::TransformHandler& th) {
    static const eng::MeshPtr base = eng::MeshBuilder().Cylinder(0.8f, 1.2f, Color{0.25f, 0.26f, 0.3f}).Build("SearchlightBase");
    static const eng::MeshPtr lamp = [] {
        eng::MeshBuilder b;
        b.Cylinder(0.7f, 1.4f, Color{0.3f, 0.3f, 0.34f}, eng::Pose({0, 0, 0}, {90, 0, 0}), 14);
        // The glass is a second submesh so that it can have its own glowing material. The two
        // materials given to the "Lamp" part must stay in this order, housing first.
        b.NewSubMesh();
        b.Cylinder(0.62f, 0.05f, Color::White(), eng::Pose({0, 0, 0.72f}, {90, 0, 0}), 14);
        return b.Build("SearchlightLamp");
    }();
    // With its middle at 35.8 along z, the cone of 70 runs from 0.8 to 70.8, so it begins just in
    // front of the glass at 0.72.
    static const eng::MeshPtr beam =
        eng::MeshBuilder().Cone(2.2f, kBeamLength, Color::White(), eng::Pose({0, 0, kBeamLength * 0.5f + 0.8f}, {-90, 0, 0}), 16).Build("SearchlightBeam");
    eng::GameObject& root = eng::GameObject::Create("Searchlight", parent);
    root.transform().SetPosition(roof);
    BodyKit::Part("Base", root.transform(), base, {Lit({0.25f, 0.26f, 0.3f}, "SearchlightBase")});
    eng::GameObject& head = BodyKit::Point("Head", root.transform(), {0, 1.9f, 0});
    BodyKit::Part("Lamp", head.transform(), lamp, {Lit({0.3f, 0.3f, 0.34f}, "SearchlightLamp"), Lit({1, 1, 0.85f}, "SearchlightGlass", 1.0f)});
    eng::GameObject& ray = BodyKit::Part("Beam", head.transform(), beam, {Lit({1.0f, 0.97f, 0.8f, 0.1f}, "SearchlightBeam", 0.5f)});
    ray.layer = Layers::Effect;
    auto& look = head.AddComponent<game::LookAtScript>();
    // The target is read once, here, so th.flyingCar must be set before BuildCityShow is called;
    // otherwise the lamp is given no target.
    if (th.flyingCar) look.flyingCar = th.flyingCar->transform();
}

/// The tall roofs near the landing, one lamp each; returns them.
std::vector<const BuildingPlan*> PlaceSearchlights(eng::Transform& parent, const CityLayout& layout, const Vec3& spawn,
                                                   game::TransformHandler& th) {
    // Holds pointers into layout.buildings, so the layout must outlive the list and its buildings
    // must not be added to or moved meanwhile.
    std::vector<const BuildingPlan*> tall;
    for (const BuildingPlan& b : layout.buildings)
        if (b.size.y >= kTallRoof) tall.push_back(&b);
    std::sort(tall.begin(), tall.end(), [&](const BuildingPlan* a, const BuildingPlan* b) {
        return FlatDistance(a->center, spawn) < FlatDistance(b->center, spawn);
    });
    // Sorted nearest first, so the cut keeps the four closest to the landing. A city with fewer
    // tall roofs lights those it has.
    if (tall.size() > static_cast<size_t>(kSearchlights)) tall.resize(static_cast<size_t>(kSearchlights));
    // size.y is the building's own height, so the ground below is added: a building of 20 on
    // ground at 2 puts its lamp at 22.
    for (const BuildingPlan* b : tall) Searchlight(parent, {b->center.x, layout.SurfaceHeight(b->center) + b->size.y, b->center.y}, th);
    return tall;
}

/// An animator that only carries the float the blimp's motion reads.
std::shared_ptr<eng::AnimatorController> DriftController() {
    static const auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        c->name = "BlimpDrift";
        // The name has to match the one BlimpDrift::Update writes to.
        c->AddFloat("speed");
        c->AddState("Drift");
        return c;
    }();
    return controller;
}


/// Dance states only: whichever the dancer draws plays on a loop.
std::shared_ptr<eng::AnimatorController> DanceController() {
    static const auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        c->name = "StreetDance";
        for (const char* dance : RobotClips::kDances) c->AddState(dance, RobotClips::Clip(dance));
        return c;
    }();
    return controller;
}

// Picks the nearest roof that is high enough, wide enough and not in taken, or null if none fits.
// Tall roofs left over after the searchlights still qualify.
const BuildingPlan* PartyRoof(const CityLayout& layout, const Vec3& spawn, const std::vector<const BuildingPlan*>& taken) {
    const BuildingPlan* best = nullptr;
    for (const BuildingPlan& b : layout.buildings) {
        // The shorter side must be at least 2 * 3.2 + 1.5 = 7.9, which leaves 0.75 between the
        // ring of dancers and the edge.
        if (b.size.y < kPartyRoofMin || std::min(b.size.x, b.size.z) < 2.0f * kPartyRing + 1.5f) continue;
        // Compares addresses, not contents, so taken must point into this same layout.
        if (std::find(taken.begin(), taken.end(), &b) != taken.end()) continue;
        if (!best || FlatDistance(b.center, spawn) < FlatDistance(best->center, spawn)) best = &b;
    }
    return best;
}

void PlaceStreetParty(eng::Transform& parent, const Vec3& centre) {
    eng::GameObject& party = eng::GameObject::Create("StreetParty", parent);
    party.transform().SetPosition(centre);
    party.AddComponent<ShowNearPlayer>();
    for (int i = 0; i < kDancers; ++i) {
        eng::GameObject& dancer = MakePedestrian(i);
        dancer.name = "Dancer";
        dancer.tag = "Untagged";  // not one of the city's walkers: the spawner's counts and checks leave it alone
        dancer.transform().SetParent(&party.transform(), false);
        // Six dancers stand 60 degrees apart, which also puts neighbours 3.2 from each other.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kDancers);
        dancer.transform().SetLocalPosition({std::cos(a) * kPartyRing, 0, std::sin(a) * kPartyRing});
        // Dancer 0 stands at x = 3.2 with a yaw of 270, looking towards -x; dancer 3 stands
        // opposite with a yaw of 90. This is a world angle, which works because the party itself
        // is not turned.
        dancer.transform().SetEulerAngles({0, 270.0f - a * eng::Mathf::Rad2Deg, 0});  // facing the middle
        // Dancers stay where they dance: a walker or a car bumps off them.
        if (auto* body = dancer.GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
        if (auto* anim = dancer.GetComponent<eng::Animator>()) anim->SetController(DanceController());
        dancer.AddComponent<game::EnableDanceAnimation>();
    }
}

}  // namespace

void ShowNearPlayer::Update() {
    const game::AIContoller* m = game::AIContoller::manager;
    // With no manager or player yet, the children stay as they are. The dancers are built active,
    // so they show until the first check that finds a player too far off.
    if (!m || !m->player) return;
    const float d = eng::Distance(transform().position(), m->player->position());
    // The first child speaks for the whole group, so the children must be switched together and
    // not one by one.
    const bool shown = transform().childCount() > 0 && transform().GetChild(0)->gameObject().activeSelf();
    // The limit for hiding lies further out than the one for showing, so a player at the edge
    // causes no flicker. With a radius of 50 and a margin of 10, dancers appear at 50 and go
    // beyond 60; at 55 they stay as they were.
    const bool want = shown ? d <= radius + kHideMargin : d <= radius;
    if (want == shown) return;
    // Only the children are switched. Turning off this object would stop its own Update, and the
    // party could not come back.
    for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(want);
}

void BlimpDrift::Update() {
    // One full wave takes period seconds, so period must not be 0. With a period of 12, the value
    // peaks at amplitude after 3 seconds and is back at zero after 6.
    phase_ += eng::Time::deltaTime * 6.2831853f / period;
    if (auto* anim = GetComponent<eng::Animator>()) anim->SetFloat("speed", amplitude * std::sin(phase_));
}

eng::GameObject& BuildCityShow(const CityLayout& layout, const Vec3& spawn, game::TransformHandler& th) {
    eng::GameObject& show = eng::GameObject::Create("CityShow");
    const auto lit = PlaceSearchlights(show.transform(), layout, spawn, th);
    // If no roof fits, the city simply has no party. The extra 0.05 sets the dancers just above
    // the roof's surface.
    if (const BuildingPlan* roof = PartyRoof(layout, spawn, lit))
        PlaceStreetParty(show.transform(), {roof->center.x, layout.SurfaceHeight(roof->center) + roof->size.y + 0.05f, roof->center.y});
    return show;
}

// Call once per blimp, as each call adds the components again. They belong on one object:
// BlimpDrift looks for the animator beside itself.
void GiveBlimpItsLift(eng::GameObject& blimp) {
    blimp.AddComponent<eng::Animator>().SetController(DriftController());
    blimp.AddComponent<BlimpDrift>();
    blimp.AddComponent<game::RootMotionScript>();
}

}  // namespace content
