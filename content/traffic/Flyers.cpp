#include "content/traffic/Flyers.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/traffic/TrafficArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/fly.h"

#include <cmath>

namespace content {
namespace {

/// A gull seen from the streets: a pale body and two long wings, the head towards -Z (the way
/// a flyer goes).
eng::MeshPtr GullMesh() {
    static const eng::MeshPtr mesh = [] {
        const eng::Color body{0.92f, 0.92f, 0.90f, 1.0f}, tips{0.25f, 0.25f, 0.28f, 1.0f};
        eng::MeshBuilder b;
        b.Capsule(0.35f, 1.8f, body, eng::Pose({0, 0, 0}, {90, 0, 0}));
        for (float side : {1.0f, -1.0f}) {
            b.Box({1.6f, 0.08f, 0.6f}, body, eng::Pose({side * 1.0f, 0.1f, 0.1f}, {0, 0, side * 8.0f}));
            b.Box({0.9f, 0.06f, 0.45f}, tips, eng::Pose({side * 2.2f, 0.3f, 0.2f}, {0, 0, side * 14.0f}));
        }
        b.Cone(0.2f, 0.5f, tips, eng::Pose({0, 0, -1.1f}, {-90, 0, 0}));
        return b.Build("Gull");
    }();
    return mesh;
}

}  // namespace

void FlyerLoop::LateUpdate() {
    if (eng::Distance(transform().position(), start) >= length) transform().SetPosition(start);
}

eng::GameObject& MakeFlyer(const eng::Vec3& start, const eng::Vec3& heading, float length) {
    eng::GameObject& bird = BodyKit::Root("Gull", "Untagged", Layers::Default);
    BodyKit::Part("Body", bird.transform(), GullMesh(), {TrafficArt::VertexColoured()});
    bird.transform().SetPosition(start);
    // A flyer moves along its own -forward: it faces away from where it goes.
    bird.transform().SetRotation(eng::LookRotation(-eng::Normalized(heading), eng::Vec3(0, 1, 0)));
    bird.AddComponent<game::fly>();
    auto& loop = bird.AddComponent<FlyerLoop>();
    loop.start = start;
    loop.length = length;
    return bird;
}

void PlaceSkyFlyers(const eng::Vec3& centre) {
    struct Flock {
        float height, headingDegrees, length;
        int birds;
    };
    const Flock flocks[] = {{14.0f, 20.0f, 420.0f, 5}, {20.0f, 140.0f, 520.0f, 7}, {30.0f, 260.0f, 600.0f, 4}};
    eng::GameObject& sky = eng::GameObject::Create("SkyFlyers");
    for (const Flock& f : flocks) {
        const float a = glm::radians(f.headingDegrees);
        const eng::Vec3 heading{std::sin(a), 0, std::cos(a)};
        const eng::Vec3 side{heading.z, 0, -heading.x};
        // Each flock starts half a crossing before the landing point, in a V behind its leader.
        const eng::Vec3 lead = centre + eng::Vec3(0, f.height, 0) - heading * (f.length * 0.5f);
        for (int i = 0; i < f.birds; ++i) {
            const float rank = static_cast<float>((i + 1) / 2), wing = i % 2 ? 1.0f : -1.0f;
            const eng::Vec3 at = lead - heading * (rank * 4.0f) + side * (wing * rank * 3.5f);
            MakeFlyer(at, heading, f.length).transform().SetParent(&sky.transform(), true);
        }
    }
}

}  // namespace content
