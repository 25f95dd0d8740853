// The menu's 3D models are the game's own bodies, held still for display and dressed with the skin
// behaviours, so the yard wears the character that will be played and the showroom the one shown.
#pragma once

#include "content/bodies/BodyKit.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {
class CarStoreHandler;
class StoreBusHandler;
class StoreHeliHandler;
class StoreRobotHandler;
class StoreSkin;
class StoreSpaceShipHandler;
}  // namespace game

namespace content::MenuBodies {

/// Puts `body` (a fresh body prefab) under `parent` at `at`, turned by `euler` (degrees) and
/// scaled by `scale`, named `name`; its rigid bodies turn kinematic so it stays where it is put.
eng::GameObject& Place(eng::GameObject& body, eng::Transform& parent, const char* name, const eng::Vec3& at,
                       const eng::Vec3& euler, float scale = 1.0f);

/// One material per character (in character order) for one role of the colour scheme, shared.
const std::vector<eng::MaterialPtr>& PerCharacter(eng::MaterialPtr SkinMaterials::*role);

/// Adds a robot skin to every part of `robot` painted in a role of some character's scheme, each
/// with that role's materials; `isMainMenu` follows the character shown rather than the one played.
/// Returns the torso's skin (the one a store screen refers to), or nullptr when the rig has no torso.
game::StoreRobotHandler* SkinRobot(eng::GameObject& robot, bool isMainMenu);
/// The car's shell in the played character's primary paint (slots 0 and 1).
game::CarStoreHandler& SkinCar(eng::GameObject& car);
/// The bus's body (slot 0) in the primary paint; `isMainMenu` as for the robot.
game::StoreBusHandler& SkinBus(eng::GameObject& bus, bool isMainMenu);
/// The helicopter's hull (slot 0) in the played character's primary paint; skids and glass stay.
game::StoreHeliHandler& SkinHeli(eng::GameObject& heli);
/// The spaceship's hull and wings in the played character's primary paint.
game::StoreSpaceShipHandler& SkinSpaceShip(eng::GameObject& ship);

/// Every skin behaviour on `root` or below.
std::vector<game::StoreSkin*> SkinsIn(const eng::GameObject& root);

}  // namespace content::MenuBodies
