/*
 * Prepares the game's bodies for the menu: Place parents a body and stops its physics, and the
 * Skin functions add handlers that are given one material per character. Those lists come from
 * PerCharacter, which builds a role's list once and shares it. A robot is dressed part by part,
 * according to the role each part's material plays, while a vehicle takes the primary paint on its
 * "Body" shell.
 */
#include "content/menu/MenuBodies.h"

#include "content/bodies/CharacterSkins.h"
#include "content/bodies/RobotBody.h"
#include "engine/core/Check.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/CarStoreHandler.h"
#include "game/menu/StoreBusHandler.h"
#include "game/menu/StoreHeliHandler.h"
#include "game/menu/StoreRobotHandler.h"
#include "game/menu/StoreSpaceShipHandler.h"

#include <array>
#include <utility>

namespace content::MenuBodies {
namespace {

using Role = eng::MaterialPtr SkinMaterials::*;
// The order counts: RoleOf gives a material shared by two roles to the earlier one, and
// PerCharacter keeps each list under the role's index here.
constexpr std::array<Role, 5> kRoles{&SkinMaterials::primary, &SkinMaterials::secondary, &SkinMaterials::accent,
                                     &SkinMaterials::glow, &SkinMaterials::dark};

/// The role `m` plays in some character's scheme, or nullptr when it is no scheme's material.
Role RoleOf(const eng::MaterialPtr& m) {
    // Compares pointers, not colours, so a part painted with a copy of a scheme's material finds
    // no role and SkinRobot passes it by.
    for (Role r : kRoles)
        for (int c = 0; c < kCharacterCount; ++c)
            if (SkinMaterialsOf(c).*r == m) return r;
    return nullptr;
}

/// The renderer of a vehicle's shell, which every vehicle prefab names "Body".
eng::MeshRenderer* Shell(eng::GameObject& vehicle) {
    eng::Transform* t = vehicle.transform().Find("Body");
    eng::MeshRenderer* r = t ? t->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
    ENG_CHECK(r, "a menu vehicle needs a \"Body\" child with a renderer; build it with the bodies' Make* functions");
    return r;
}

}  // namespace

eng::GameObject& Place(eng::GameObject& body, eng::Transform& parent, const char* name, const eng::Vec3& at,
                       const eng::Vec3& euler, float scale) {
    body.name = name;
    // Parenting comes first; the position, angles and scale set below are relative to `parent` and
    // replace what the prefab carried.
    body.transform().SetParent(&parent, false);
    body.transform().SetLocalPosition(at);
    body.transform().SetLocalEulerAngles(euler);
    body.transform().SetLocalScale(eng::Vec3(scale));
    for (eng::Rigidbody* rb : body.GetComponentsInChildren<eng::Rigidbody>(true)) rb->SetKinematic(true);
    // A model on show is nobody's robot in a fight: no player marker.
    if (eng::Transform* marker = body.transform().Find(kPlayerMarker)) marker->gameObject().SetActive(false);
    return body;
}

const std::vector<eng::MaterialPtr>& PerCharacter(Role role) {
    static std::array<std::vector<eng::MaterialPtr>, kRoles.size()> lists;
    for (size_t i = 0; i < kRoles.size(); ++i) {
        if (kRoles[i] != role) continue;
        // Filled on the first request for the role and kept for the run; entry c is character c's
        // material.
        if (lists[i].empty())
            for (int c = 0; c < kCharacterCount; ++c) lists[i].push_back(SkinMaterialsOf(c).*role);
        return lists[i];
    }
    ENG_CHECK(false, "PerCharacter: pass a colour role of SkinMaterials (primary, secondary, accent, glow or dark)");
    return lists[0];
}

game::StoreRobotHandler* SkinRobot(eng::GameObject& robot, bool isMainMenu) {
    game::StoreRobotHandler* torso = nullptr;
    for (eng::MeshRenderer* r : robot.GetComponentsInChildren<eng::MeshRenderer>(true)) {
        // The role comes from the material worn at this moment, so the part must still wear a
        // scheme's material. One in character 0's accent gets the accent list of all characters.
        const Role role = RoleOf(r->sharedMaterial());
        if (!role) continue;
        auto& skin = r->gameObject().AddComponent<game::StoreRobotHandler>();
        skin.body = r;
        skin.robotMaterials = PerCharacter(role);
        skin.isMainMenu = isMainMenu;
        // A torso whose material has no role was skipped above, so the result is nullptr then too;
        // with several, the last one found wins.
        if (r->gameObject().name == "Torso") torso = &skin;
    }
    return torso;
}

game::CarStoreHandler& SkinCar(eng::GameObject& car) {
    auto& skin = car.AddComponent<game::CarStoreHandler>();
    skin.body = Shell(car);
    skin.carMaterials = PerCharacter(&SkinMaterials::primary);
    return skin;
}

game::StoreBusHandler& SkinBus(eng::GameObject& bus, bool isMainMenu) {
    auto& skin = bus.AddComponent<game::StoreBusHandler>();
    skin.body = Shell(bus);
    skin.busMaterials = PerCharacter(&SkinMaterials::primary);
    skin.isMainMenu = isMainMenu;
    return skin;
}

game::StoreHeliHandler& SkinHeli(eng::GameObject& heli) {
    auto& skin = heli.AddComponent<game::StoreHeliHandler>();
    skin.body = Shell(heli);
    skin.heliMaterials = PerCharacter(&SkinMaterials::primary);
    // The hull alone takes the paint: the menu's two-slot rule would paint the skids instead.
    skin.isAniamtion = true;
    skin.isMainMenu = true;
    return skin;
}

game::StoreSpaceShipHandler& SkinSpaceShip(eng::GameObject& ship) {
    auto& skin = ship.AddComponent<game::StoreSpaceShipHandler>();
    skin.spaceShipParts = {Shell(ship)};
    skin.spaceShipMaterials = PerCharacter(&SkinMaterials::primary);
    skin.isMainMenu = true;
    return skin;
}

std::vector<game::StoreSkin*> SkinsIn(const eng::GameObject& root) {
    // The pointers are borrowed from the objects under `root` and must not outlive them.
    return root.GetComponentsInChildren<game::StoreSkin>(true);
}

}  // namespace content::MenuBodies
