/*
 * Turns the body kit's people into city walkers and groups them into spawn sets. Walking adds the
 * agent, the Pedestrian behaviour and the distance cleanup to a finished body, and both
 * pedestrians and the mummy pass through it. The sets hold prefabs whose factories build a new
 * person when called, so making the sets creates no one.
 */
#include "content/traffic/Pedestrians.h"

#include "content/bodies/RobotBody.h"
#include "content/traffic/Pedestrian.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/behaviours/DistanceCleanup.h"

#include <string>

namespace content {
namespace {

eng::GameObject& Walking(eng::GameObject& root, float walk) {
    // Carried by its agent until a car knocks it over: a kinematic body rests on no ground, so
    // a street of people costs no contacts every physics step.
    if (auto* body = root.GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
    auto& agent = root.AddComponent<eng::NavMeshAgent>();
    agent.speed = walk;
    agent.radius = 0.4f;
    agent.height = 1.9f;
    agent.acceleration = 6.0f;
    agent.angularSpeed = 360.0f;
    agent.avoidanceQuality = 1;
    // Must match the agent's speed: Pedestrian resets the agent to walkSpeed with each stroll
    // target, so a value set on the agent alone would be lost.
    root.AddComponent<Pedestrian>().walkSpeed = walk;
    auto& cleanup = root.AddComponent<game::DistanceCleanup>();
    cleanup.human = true;
    cleanup.myBody = root.GetComponentInChildren<eng::MeshRenderer>();
    return root;
}

eng::Prefab PedestrianPrefab(int look) {
    return {"Pedestrian" + std::to_string(look), [look]() -> eng::GameObject& { return MakeCityPedestrian(look); }};
}

}  // namespace

// Looks differ slightly in pace so a crowd doesn't march in step: look 3 walks at 1.5 m/s, while
// look 4 wraps back to 1.2.
eng::GameObject& MakeCityPedestrian(int look) { return Walking(MakePedestrian(look), 1.2f + 0.1f * static_cast<float>(look % 4)); }

eng::GameObject& MakeMummy() {
    eng::GameObject& mummy = Walking(MakePedestrian(0), 1.0f);
    mummy.name = "Mummy";
    return mummy;
}

PedestrianSets MakePedestrianSets() {
    const eng::Prefab mummy{"Mummy", []() -> eng::GameObject& { return MakeMummy(); }};
    auto set = [&](std::initializer_list<int> looks) {
        std::vector<eng::Prefab> s;
        for (int look : looks) s.push_back(PedestrianPrefab(look));
        // Appended after the looks, which keeps the mummy last whatever list is passed.
        s.push_back(mummy);
        return s;
    };
    PedestrianSets sets;
    sets.scene = set({0, 1, 2, 3, 4, 5});
    sets.dummy = set({0, 1, 2, 3, 4, 5});
    sets.cat01 = set({0, 2, 4});
    sets.cat02 = set({1, 3, 5});
    sets.cat03 = set({0, 1, 4});
    sets.cat04 = set({2, 3, 5});
    return sets;
}

}  // namespace content
