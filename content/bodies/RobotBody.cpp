#include "content/bodies/RobotBody.h"

#include "content/bodies/RobotClips.h"
#include "content/bodies/RobotRig.h"
#include "content/city/Layers.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace content {
namespace {

void AddBody(eng::GameObject& root, float height, float radius, float mass) {
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetCenter({0, height * 0.5f, 0});
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(mass);
    body.SetConstraints(eng::kFreezeRotation);  // the controllers turn it, contacts never tip it over
}

/// The marker's colour: a bright mint no enemy wears (they are grey with red lights), unlit so
/// it reads the same in sun and shade.
constexpr eng::Color kMarkerColour{0.3f, 1.0f, 0.65f};

void DrawUnlit(eng::GameObject& go, eng::MeshPtr mesh) {
    static const eng::MaterialPtr glow = [] {
        auto m = eng::Material::Create(kMarkerColour, "PlayerMarker");
        m->shader = eng::ShaderKind::Unlit;
        m->castsShadows = false;
        return m;
    }();
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetMaterials({glow});
    r.castShadows = false;
    r.receiveShadows = false;
}

// A ring on the ground rather than a sign over the head: the follow camera frames the head
// just under the HUD's top row, where a sign would hide behind the health bars.
void AddPlayerMarker(eng::GameObject& root, float shoulders) {
    // A hand's breadth up, so floor marks and kerbs do not swallow it.
    eng::GameObject& marker = BodyKit::Point(kPlayerMarker, root.transform(), {0, 0.15f, 0});
    static const eng::MeshPtr ring = eng::MeshBuilder().Torus(1.0f, 0.08f, eng::Color::White(), eng::Mat4(1), 40, 6).Build("MarkerRing");
    DrawUnlit(marker, ring);
    marker.transform().SetLocalScale(eng::Vec3(1.5f * shoulders, 1, 1.5f * shoulders));
}

}  // namespace

eng::GameObject& MakeRobot(int character) {
    const CharacterSkin& skin = SkinOf(character);
    eng::GameObject& root = BodyKit::Root("Robot", "Player", Layers::Player);
    const float h = RobotRig::Build(root, skin, SkinMaterialsOf(character));
    AddBody(root, h, 0.9f * skin.shoulders, 400.0f);
    AddPlayerMarker(root, skin.shoulders);
    root.AddComponent<eng::Animator>().SetController(RobotClips::RobotController());
    return root;
}

eng::Prefab RobotPrefab(int character) {
    return {std::string("Robot") + SkinOf(character).name, [character]() -> eng::GameObject& { return MakeRobot(character); }};
}

eng::GameObject& MakeEnemyRobot() {
    // A stocky silhouette of its own in the neutral scheme, so enemies never look like a player.
    static constexpr CharacterSkin kEnemy{"Enemy", {}, {}, {}, {}, 1.1f, 1.1f, 0.95f, true, true};
    eng::GameObject& root = BodyKit::Root("EnemyRobot", "Enemy", Layers::Enemy);
    const float h = RobotRig::Build(root, kEnemy, NeutralMaterials());
    AddBody(root, h, 1.0f, 400.0f);
    BodyKit::Point("attackPos", root.transform(), {0, h * 0.5f, 2.0f});
    root.AddComponent<eng::Animator>().SetController(RobotClips::EnemyController());
    return root;
}

eng::GameObject& MakePedestrian(int look) {
    static constexpr CharacterSkin kPerson{"Person", {}, {}, {}, {}, 0.8f, 0.9f, 1.0f, false, false};
    eng::GameObject& root = BodyKit::Root("Pedestrian", "Target", Layers::Vehicle);
    const float h = RobotRig::Build(root, kPerson, SkinMaterialsOf(((look % kCharacterCount) + kCharacterCount) % kCharacterCount));
    root.transform().SetLocalScale(eng::Vec3(0.45f));  // the rig at person size
    AddBody(root, h, 0.8f, 70.0f);
    root.AddComponent<eng::Animator>().SetController(RobotClips::EnemyController());
    return root;
}

}  // namespace content
