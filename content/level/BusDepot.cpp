// The bus depot on the landing plaza: a shelter with an empty bay. The first time a player body
// walks into the bay, the character's bus unfolds there out of a spark-showered car outline, and
// the unfolding's last animation event swaps the effect for the parked bus, which stays.
#include "content/bodies/BodyKit.h"
#include "content/bodies/GroundVehicles.h"
#include "content/bodies/TransformEffects.h"
#include "content/level/PlayerTrigger.h"
#include "content/level/SceneBehaviours.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/transform/EnablePlayerBus.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec3;

// The delivery plays the transformation effect's unfolding; its last event shows the bus.
constexpr TransformEffectDef kDelivery{"BusDelivery", "EnableObj", FormShape::Car, FormShape::Bus};
constexpr Vec3 kBay{0, 0.05f, 6.0f};  // in the depot's frame: in front of the shelter

eng::GameObject& Shelter(eng::Transform& root) {
    static const eng::MeshPtr mesh = [] {
        eng::MeshBuilder b;
        const Color steel{0.35f, 0.38f, 0.42f}, glass{0.55f, 0.75f, 0.85f}, sign{0.95f, 0.75f, 0.1f};
        for (float x : {-4.5f, 4.5f}) b.Box({0.25f, 3.2f, 0.25f}, steel, eng::Pose({x, 1.6f, 0}));
        b.Box({10.0f, 0.25f, 2.6f}, steel, eng::Pose({0, 3.3f, 0.6f}));    // the roof
        b.Box({9.0f, 2.2f, 0.08f}, glass, eng::Pose({0, 1.5f, -0.5f}));    // the back pane
        b.Box({6.0f, 0.3f, 0.6f}, steel, eng::Pose({0, 0.55f, -0.1f}));    // the bench
        b.Box({0.2f, 4.6f, 0.2f}, steel, eng::Pose({5.6f, 2.3f, 1.2f}));   // the sign post
        b.Box({1.6f, 1.6f, 0.15f}, sign, eng::Pose({5.6f, 4.4f, 1.2f}));   // and its plate
        b.Plane({11.0f, 13.0f}, {0.9f, 0.9f, 0.85f}, eng::Pose({0, 0.03f, kBay.z}));  // the bay's markings
        b.Plane({10.4f, 12.4f}, {0.3f, 0.3f, 0.32f}, eng::Pose({0, 0.04f, kBay.z}));
        return b.Build("BusShelter");
    }();
    eng::GameObject& shelter = BodyKit::Part("Shelter", root, mesh, {eng::Material::Create(Color::White(), "BusShelter")});
    shelter.layer = game::Layers::Building;
    auto& solid = shelter.AddComponent<eng::BoxCollider>();
    solid.SetSize({10.0f, 3.4f, 1.2f});
    solid.SetCenter({0, 1.7f, -0.3f});
    return shelter;
}

}  // namespace

void BuildBusDepot(const Vec3& at, float yaw, int character) {
    eng::GameObject& root = eng::GameObject::Create("BusDepot");
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    Shelter(root.transform());

    // The parked bus: the character's bus for show only, without physics or the player's tag.
    eng::GameObject& parked = BodyKit::Puppet(MakeBus(character), root.transform());
    parked.name = "ParkedBus";
    parked.layer = game::Layers::Building;
    parked.transform().SetLocalPosition(kBay);
    parked.transform().SetLocalEulerAngles({0, 90, 0});
    parked.SetActive(false);

    eng::GameObject& delivery = MakeTransformEffect(kDelivery, character);
    delivery.transform().SetParent(&root.transform(), false);
    delivery.transform().SetLocalPosition(kBay);
    delivery.transform().SetLocalEulerAngles({0, 90, 0});
    delivery.AddComponent<game::EnablePlayerBus>().obj = parked;
    delivery.SetActive(false);

    eng::GameObject& bay = eng::GameObject::Create("BayTrigger", root.transform());
    bay.layer = game::Layers::Pickup;
    bay.transform().SetLocalPosition(kBay + Vec3{0, 2.0f, 0});
    auto& box = bay.AddComponent<eng::BoxCollider>();
    box.SetSize({10.0f, 4.0f, 12.0f});
    box.SetTrigger(true);
    bay.AddComponent<eng::Rigidbody>().SetKinematic(true);
    eng::Ref<eng::GameObject> effect = delivery;
    bay.AddComponent<PlayerTrigger>().onEnter = [effect] {
        if (effect) effect->SetActive(true);
    };
}

}  // namespace content
