/*
 * Creates the dragon first and then links it to this spawner and its path; both links are
 * optional, depending on the components the template carries.
 */
#include "game/enemies/DragonSpawner.h"

#include "engine/core/NamedOps.h"
#include "packages/waypoints/SplineMover.h"
#include "packages/waypoints/WaypointPath.h"

namespace game {

const eng::OpTable& DragonSpawner::Ops() const {
    static const eng::OpTable table{eng::Op("SpawnDragon", &DragonSpawner::SpawnDragonEvent)};
    return table;
}

void DragonSpawner::Start() { waypointManager = GetComponent<waypoints::WaypointPath>(); }

eng::GameObject* DragonSpawner::SpawnDragon() {
    if (!dragonTemplate) return nullptr;
    // The call may come before Start has run, so the path is looked up here while it is unset.
    // With none on the object, the spawner's own position is used.
    if (!waypointManager) waypointManager = GetComponent<waypoints::WaypointPath>();
    const eng::Vec3 at = waypointManager ? waypointManager->FirstPoint() : transform().position();
    eng::GameObject& dragon = eng::Instantiate(dragonTemplate, at, eng::Quaternion::identity);
    if (auto* dead = dragon.GetComponent<DeadDragon>()) dead->dragonSpawner = this;
    if (auto* mover = dragon.GetComponent<waypoints::SplineMover>()) mover->SetPath(waypointManager.get());
    return &dragon;
}

}  // namespace game
