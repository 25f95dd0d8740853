/*
 * Plans where the set pieces stand from the layout and the landing spot, then runs one builder
 * after another to put them there. The order matters in two places: the panels must exist before
 * their buttons can be bound to a key, and the map plan must be complete before the minimap is
 * built from it.
 */
#include "content/world/LevelSetPieces.h"

#include "content/desert/BuildDesert.h"
#include "content/world/CityShow.h"
#include "content/world/LevelMinimap.h"
#include "content/world/MissionGivers.h"
#include "content/world/MissionPanels.h"
#include "content/world/StuntSlopes.h"
#include "content/world/WorldSpots.h"
#include "engine/ui/Canvas.h"
#include "game/levelflow/GetMissionScript.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/TriggerHandler.h"

namespace content {

void BuildLevelSetPieces(const SetPieceParts& parts) {
    game::MainManager& mm = parts.mm;
    const WorldSpots spots = PlanWorldSpots(parts.layout, parts.spawn);
    // Under the result panels (20), over the HUD (10).
    eng::Canvas& canvas = eng::CreateCanvas("SetPieceCanvas", 15);
    eng::Transform& panels = canvas.transform();

    BuildMissionGivers(mm, spots.givers);
    BuildMissionPanels(mm, panels);
    BuildStuntSlopes(spots.slopes);
    BuildBoardRiding(mm, parts.character, spots.skateboard, spots.hoverboard, panels, parts.bindKey);
    // A local plan that starts as the city and grows: the caller's extra areas are appended and
    // BuildDesert receives it as well, all before BuildLevelMinimap reads it.
    minimap::MapPlan map = CityMapPlan(parts.layout);
    map.areas.insert(map.areas.end(), parts.extraMapAreas.begin(), parts.extraMapAreas.end());
    BuildDesert({mm, parts.traffic, spots.teleportDevice, panels, parts.bindKey}, map);
    BuildLevelMinimap(mm, parts.th, map, parts.showWith);
    BuildCityShow(parts.layout, parts.spawn, parts.th);
    if (parts.bindKey) {
        // These paths must match the names given in BuildMissionPanels; a button that is not found
        // is left without its key.
        if (eng::Transform* accept = mm.missionAssignPanel->transform().Find("Accept")) parts.bindKey(accept->gameObject(), "return");
        if (eng::Transform* next = mm.completePanelMissionMode->transform().Find("Card/NextMission"))
            parts.bindKey(next->gameObject(), "return");
    }

    // Every body of the player feels the world's volumes; the robot also meets the givers.
    std::vector<eng::GameObject*> bodies{mm.Robot.get(), mm.CarTwo.get()};
    for (auto& bus : mm.Bus) bodies.push_back(bus.get());
    // The robot, the second car or a bus may be unset, so null entries are skipped here.
    for (eng::GameObject* body : bodies)
        if (body) body->AddComponent<game::TriggerHandler>();
    if (mm.Robot) mm.Robot->AddComponent<game::GetMissionScript>();
}

}  // namespace content
