// The deep water of the level: a pond in each park's far quarter and the river round the city
// beyond its outer road. Dark water with a stone edge a body steps over without noticing, and
// under the surface the lethal volume that ends the level for any player body that goes in,
// robot or vehicle.
#include "content/bodies/BodyKit.h"
#include "content/level/SceneBehaviours.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/levelflow/gameOverScript.h"

namespace content {
namespace {

constexpr float kEdge = 0.6f;       // metres of stone kerb round the water
constexpr float kDepthShown = 2.0f; // metres of the lethal volume above the lawn: a wading robot's knees

}  // namespace

void BuildDeepWater(const CityLayout& layout, const std::vector<GroundRect>& waters) {
    if (waters.empty()) return;
    eng::GameObject& root = eng::GameObject::Create("DeepWater");
    root.layer = game::Layers::Pickup;  // the volumes: trigger-only, never stood on
    // The surface each lies in: a park's lawn, or the country outside the city.
    auto ground = [&layout](const GroundRect& r) { return layout.SurfaceHeight(r.center()) + 0.01f; };
    // One mesh for all the water, one for the edges: two draws for the whole level.
    eng::MeshBuilder water, edges;
    for (const GroundRect& p : waters) {
        const eng::Vec2 c = p.center(), s = p.size();
        const float lawn = ground(p);
        water.Plane(s, {0.08f, 0.22f, 0.36f, 1}, eng::Pose({c.x, lawn + 0.05f, c.y}));
        const eng::Color stone{0.55f, 0.53f, 0.5f, 1};
        for (float side : {-1.0f, 1.0f}) {
            edges.Box({s.x + kEdge * 2, 0.12f, kEdge}, stone, eng::Pose({c.x, lawn + 0.06f, c.y + side * (s.y + kEdge) * 0.5f}));
            edges.Box({kEdge, 0.12f, s.y}, stone, eng::Pose({c.x + side * (s.x + kEdge) * 0.5f, lawn + 0.06f, c.y}));
        }
    }
    auto wet = eng::Material::Create({1, 1, 1, 1}, "PondWater");
    wet->emission = {0.02f, 0.06f, 0.1f, 1};
    wet->castsShadows = false;
    BodyKit::Part("Water", root.transform(), water.Build("PondWater"), {wet});
    BodyKit::Part("Edges", root.transform(), edges.Build("PondEdges"), {eng::Material::Create({1, 1, 1, 1}, "PondEdge")});
    int i = 0;
    for (const GroundRect& p : waters) {
        const eng::Vec2 c = p.center(), s = p.size();
        const float lawn = ground(p);
        eng::GameObject& volume = eng::GameObject::Create("DeepWater" + std::to_string(i++), root.transform());
        volume.layer = game::Layers::Pickup;
        volume.transform().SetPosition({c.x, lawn + kDepthShown * 0.5f, c.y});
        auto& box = volume.AddComponent<eng::BoxCollider>();
        box.SetSize({s.x, kDepthShown, s.y});
        box.SetTrigger(true);
        volume.AddComponent<eng::Rigidbody>().SetKinematic(true);
        volume.AddComponent<game::gameOverScript>();
    }
}

}  // namespace content
