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

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kEdge = 0.6f;       // metres of stone kerb round the water
constexpr float kDepthShown = 2.0f; // metres of the lethal volume above the lawn: a wading robot's knees
constexpr float kVolumeLength = 100.0f;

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
    // The volumes in lengths of at most kVolumeLength, so none spans the whole level: with one
    // box as long as the city, fights along the city's outer road played differently (a droid
    // there never landed a shot), though no body touched the water.
    int i = 0;
    for (const GroundRect& p : waters) {
        const float lawn = ground(p);
        const eng::Vec2 size = p.size();
        const int nx = std::max(1, static_cast<int>(std::ceil(size.x / kVolumeLength)));
        const int nz = std::max(1, static_cast<int>(std::ceil(size.y / kVolumeLength)));
        const eng::Vec2 piece{size.x / static_cast<float>(nx), size.y / static_cast<float>(nz)};
        for (int a = 0; a < nx; ++a)
            for (int b = 0; b < nz; ++b) {
                const eng::Vec2 c = p.min + piece * eng::Vec2(static_cast<float>(a) + 0.5f, static_cast<float>(b) + 0.5f);
                eng::GameObject& volume = eng::GameObject::Create("DeepWater" + std::to_string(i++), root.transform());
                volume.layer = game::Layers::Pickup;
                volume.transform().SetPosition({c.x, lawn + kDepthShown * 0.5f, c.y});
                auto& box = volume.AddComponent<eng::BoxCollider>();
                box.SetSize({piece.x, kDepthShown, piece.y});
                box.SetTrigger(true);
                volume.AddComponent<eng::Rigidbody>().SetKinematic(true);
                volume.AddComponent<game::gameOverScript>();
            }
    }
}

}  // namespace content
