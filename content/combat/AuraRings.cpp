/*
 * Hangs one merged mesh of three hoops under the aura and gives its material to a ColorLerp.
 */
#include "content/combat/AuraRings.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "engine/render/MeshBuilder.h"
#include "game/combat/ColorLerp.h"

namespace content {

eng::GameObject& AddAuraRings(eng::GameObject& aura) {
    // Built on the first call and shared by later ones; the material is new each time, so every
    // aura cycles on its own.
    static const eng::MeshPtr hoops = [] {
        eng::MeshBuilder b;
        b.Torus(2.1f, 0.05f, eng::Color::White(), eng::Pose({0, 0, 0}, {75, 0, 0}), 32, 5);
        // The same 75 degree tilt, turned 60 degrees further per hoop, so the three cross instead
        // of lying parallel.
        b.Torus(2.3f, 0.04f, eng::Color::White(), eng::Pose({0, 0.3f, 0}, {75, 60, 0}), 32, 5);
        b.Torus(1.9f, 0.05f, eng::Color::White(), eng::Pose({0, -0.3f, 0}, {75, 120, 0}), 32, 5);
        return b.Build("AuraRings");
    }();
    // A dim blue base: the cycle's pull toward each colour is what makes the rings flicker.
    auto material = eng::Material::Create({0.25f, 0.35f, 0.9f, 0.85f}, "AuraRings");
    eng::GameObject& rings = BodyKit::Part("AuraRings", aura.transform(), hoops, {material});
    rings.layer = Layers::Effect;
    auto& cycle = rings.AddComponent<game::ColorLerp>();
    cycle.material = material;
    cycle.lerpTime = 6.0f;
    cycle.color = {{0.9f, 0.95f, 1.0f, 1}, {0.45f, 0.6f, 1.0f, 1}, {0.75f, 0.4f, 1.0f, 1}, {1.0f, 1.0f, 0.7f, 1}};
    return rings;
}

}  // namespace content
