/*
 * Builds a car's loose parts as a hidden group of physics bodies, and a blast prefab that throws
 * such a group apart. WreckBlast nests a MakeWreck group under its root and adds WreckBurst, whose
 * Start finds the group by the name "Wreck", shows it and sets the parts' speeds. Renaming the
 * group in one place only would leave the parts hidden.
 */
#include "content/traffic/Wreck.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/combat/PowerEffects.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/CarDestructionScript.h"

namespace content {
namespace {

struct PartPlan {
    const char* name;
    eng::Vec3 size, at;
};
constexpr PartPlan kParts[] = {
    {"Hood", {1.8f, 0.15f, 1.4f}, {0, 0.8f, 1.5f}},     {"Roof", {1.5f, 0.15f, 1.8f}, {0, 1.4f, -0.2f}},
    {"DoorL", {0.12f, 0.7f, 1.3f}, {-0.95f, 0.6f, 0}},  {"DoorR", {0.12f, 0.7f, 1.3f}, {0.95f, 0.6f, 0}},
    {"Trunk", {1.8f, 0.5f, 0.9f}, {0, 0.7f, -1.8f}},    {"WheelPart", {0.3f, 0.7f, 0.7f}, {-0.9f, 0.35f, 1.4f}},
    {"WheelPart", {0.3f, 0.7f, 0.7f}, {0.9f, 0.35f, -1.4f}},
};

}  // namespace

eng::MeshPtr WreckPanelMesh() {
    static const eng::MeshPtr mesh = [] {
        eng::MeshBuilder b;
        b.Box({1, 1, 1});
        return b.Build("WreckPanel");
    }();
    return mesh;
}

eng::GameObject& MakeWreck(eng::Transform& car, const eng::MaterialPtr& paint) {
    eng::GameObject& wreck = eng::GameObject::Create("Wreck", car);
    // Hidden before the parts are added, so bodies and scripts join under an inactive parent.
    wreck.SetActive(false);
    wreck.layer = Layers::Effect;
    for (const PartPlan& p : kParts) {
        eng::GameObject& part = BodyKit::Part(p.name, wreck.transform(), WreckPanelMesh(), {paint}, p.at);
        // The mesh is a unit box, so the scale is the part's real size: the hood becomes 1.8 by
        // 0.15 by 1.4.
        part.transform().SetLocalScale(p.size);
        part.layer = Layers::Default;  // loose parts land on the road
        part.AddComponent<eng::BoxCollider>();
        part.AddComponent<eng::Rigidbody>().SetMass(40.0f);
        part.AddComponent<game::CarDestructionScript>();
    }
    return wreck;
}

eng::Prefab WreckBlast(const eng::MaterialPtr& paint) {
    return {"WreckBlast", [paint]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("WreckBlast");
                go.layer = Layers::Effect;
                eng::Instantiate(PowerEffects::HammerImpact(), go.transform().position(), eng::Quaternion::identity, &go.transform());
                MakeWreck(go.transform(), paint);
                go.AddComponent<WreckBurst>();
                return go;
            }};
}

void WreckBurst::Start() {
    eng::Transform* wreck = transform().Find("Wreck");
    if (!wreck) return;
    // Parts leave the car's centre outwards and a little up, each its own way.
    std::vector<eng::Transform*> parts(wreck->children().begin(), wreck->children().end());
    // Read here and not in the prefab's builder, where the root has not yet been moved to the
    // crash. The child list is copied first, so the loop does not depend on what showing the wreck
    // does to it.
    const eng::Vec3 centre = wreck->position();
    wreck->gameObject().SetActive(true);
    for (eng::Transform* part : parts) {
        auto* body = part->gameObject().GetComponent<eng::Rigidbody>();
        if (!body) continue;
        eng::Vec3 out = part->position() - centre;
        // Height is dropped so that a high part is not thrown faster upwards. The left door, 0.95
        // to the side, leaves mostly sideways, while the roof, only 0.2 off centre, goes largely
        // where the random push sends it.
        out.y = 0;
        out = eng::Normalized(out + eng::Random::insideUnitSphere() * 0.3f);
        // At the default speed of 6 this is 6 along the unit direction plus 4.8 straight up.
        body->SetVelocity(out * speed + eng::Vec3(0, speed * 0.8f, 0));
        body->SetAngularVelocity(eng::Random::insideUnitSphere() * 6.0f);
    }
}

}  // namespace content
