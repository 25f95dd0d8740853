// A traffic spawner of the level: it keeps the city round the player populated with pedestrians
// on the navigation mesh, traffic cars on the road nodes and, while the player flies high,
// dragons at the dragon nodes, within the shared manager's limits. The level switches its flags
// as the player changes between ground and air forms, the tutorial and the desert; a desert
// spawner sets createMummies and draws the last entry of the pedestrian set (its mummy).
//
// Nothing is ever placed where the player can see it appear: nodes and points inside the view of
// the player's camera are passed over.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {
class Camera;
class Collider;
}  // namespace eng
namespace roads {
class RoadNodePoint;
}

namespace game {

class AIContoller;
class DragonNode;

class CreateAI : public eng::Behaviour {
public:
    uint32_t nodeMask = 0xFFFFFFFFu;    ///< layers searched for road nodes; default every layer
    float InstantiateTime = 2.0f;       ///< seconds between traffic-car spawns
    float enemyInstantiateTime = 2.0f;  ///< seconds between pedestrian and dragon spawns
    bool createVehicles = true;         ///< spawn traffic cars; default on
    bool createHumans = true;           ///< spawn pedestrians; default on
    bool createDragons = false;         ///< spawn dragons high above the city; default off
    bool createMummies = false;         ///< make every pedestrian a mummy; default off
    float offsetDistance = 25.0f;       ///< metres kept free round a node before a car or dragon goes there
    float vehicleTimer = 0.0f, humanTimer = 0.0f, dragonTimer = 0.0f;  ///< countdowns to the next spawn
    eng::Ref<AIContoller> AICScript;    ///< the shared manager, taken when created
    eng::Ref<eng::GameObject> AiVehicleCreated;  ///< the last car or dragon spawned
    eng::Prefab AIVehicle;              ///< the template chosen for the last car or dragon
    int randomWay = 0;                  ///< way drawn for the last car on a two-way node (1 or 2)
    std::vector<eng::Collider*> selectedCollider;  ///< the last node search (valid during the frame)
    eng::Ref<eng::GameObject> playerCamera;  ///< centre of the searches; unset or hidden: the manager's player
    eng::Ref<eng::Camera> pCamera;      ///< the camera spawns must stay out of; found at start
    bool isHeli = false;                ///< turns dragons on and off by the player's height
    uint32_t dragonLayer = 0;           ///< layer mask of the dragon nodes
    bool isPolice = false;              ///< police cars (templates 0 and 1) may be spawned

    /// Pedestrians and vehicles together, as the level switches them.
    void SetTraffic(bool on) {
        createHumans = on;
        createVehicles = on;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    const eng::OpTable& Ops() const override;

    /// Scene content: lets police cars join the traffic.
    void showPolice();
    /// A traffic car at a road node, when the node is free, out of view and under the limit.
    void InstantiateVehicle(roads::RoadNodePoint& node);
    /// A dragon at a dragon node, when the node is free and under the limit.
    void InstantiateDragon(DragonNode& node);
    /// A pedestrian of `human` on the navigation mesh near the player, under the limit.
    void CeateAIHumanNew(const eng::Prefab& human);

    /// Where the searches are centred: playerCamera while it is shown, else the manager's player.
    eng::Vec3 SearchCentre() const;
    /// Inside the view of pCamera (or the main camera): never a place to spawn.
    bool InView(const eng::Vec3& point) const;

private:
    void SpawnHumans();
    void SpawnVehicles();
    void SpawnDragons();
    /// Moves a countdown towards 0 by the frame time; true while it was still running.
    static bool Waiting(float& timer);
    /// Every node of type Node on `mask` within the search radius and at least `nearest` metres
    /// out, in the order found, while `templates` has any.
    template <class Node>
    void EachNodeAround(uint32_t mask, float nearest, const std::vector<eng::Prefab>& templates,
                        const std::function<void(Node&)>& spawn);
    eng::Camera* ViewCamera() const;
};

}  // namespace game
