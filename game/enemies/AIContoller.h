// The traffic spawner's shared manager: the templates of the city's population, the limits and
// live counts, and the body it is placed around. Every form switch hands it the player's current
// body; DistanceCleanup lowers the counts as the population goes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <string>
#include <vector>

namespace game {

class AIContoller : public eng::Behaviour {
public:
    /// The live manager; null when the scene has none.
    static inline AIContoller* manager = nullptr;

    bool showStatus = true;                  ///< keeps the diagnostic status lines (and the R reload) live
    eng::Ref<eng::GameObject> playerCamera;  ///< the gameplay camera object; its transform is the first player
    eng::Ref<eng::Transform> player;         ///< the body the population is placed around
    int maxVehicles = 8, maxHumans = 8, maxDragons = 8;               ///< live-count limits; default 8 each
    int currentVehicles = 0, currentHumans = 0, currentDragons = 0;   ///< live counts

    std::vector<eng::Prefab> vehicleTemplates;  ///< traffic cars; entries 0 and 1 are police cars
    std::vector<eng::Prefab> humanTemplates;    ///< pedestrians; the last entry is the mummy
    std::vector<eng::Prefab> dummyTemplates, Cat01Templates, Cat02Templates, Cat03Templates, Cat04Templates;  ///< per-mode sets
    std::vector<eng::Prefab> dragons;           ///< dragon templates

    int frameCount = 0;       ///< frames since the last measurement
    float dt = 0.0f;          ///< seconds since the last measurement
    float fps = 0.0f;         ///< frames per second, measured updateRate times a second
    float updateRate = 10.0f; ///< measurements per second; default 10

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    const eng::OpTable& Ops() const override;

    /// Chooses the pedestrian set of the menu's mode (called by name 3 s after creation).
    void AssignHumans();
    /// The overlay's three lines: "Max Vehicles: 3/8", "Max Humans: 2/8", "FPS: 59.9".
    std::vector<std::string> StatusLines() const;
};

}  // namespace game
