/*
 * Builds flat marker objects for a map and keeps each one over the x and z of whatever it follows,
 * at a fixed map height. Create assembles the mesh, material and component; the caller then sets
 * what to follow, and LateUpdate does the rest.
 */
#include "packages/minimap/MinimapMarker.h"

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace minimap {
namespace {

eng::MeshPtr ShapeMesh(MarkerShape shape, float size, const eng::Color& color) {
    eng::MeshBuilder b;
    switch (shape) {
    case MarkerShape::Disc:
        b.Cylinder(size * 0.5f, 0.1f, color, eng::Mat4(1), 20);
        break;
    case MarkerShape::Square:
        b.Box({size, 0.1f, size}, color);
        break;
    case MarkerShape::Arrow: {
        const float h = size * 0.5f;
        // A dart with a notched tail: for size 10 the tip is at (0, 5), the tail corners at (4,
        // -5) and (-4, -5), and the notch at (0, -2.25).
        const std::vector<eng::Vec2> outline{{0, h}, {h * 0.8f, -h}, {0, -h * 0.45f}, {-h * 0.8f, -h}};
        b.Extrude(outline, 0.1f, color);
        break;
    }
    }
    return b.Build("MinimapMarker");
}

}  // namespace

MinimapMarker& MinimapMarker::Create(const std::string& name, MarkerShape shape, float size, const eng::Color& color,
                                     int mapLayer, float mapY, eng::Transform* parent) {
    eng::GameObject& go = parent ? eng::GameObject::Create(name, *parent) : eng::GameObject::Create(name);
    go.layer = mapLayer;
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = ShapeMesh(shape, size, color);
    // The colour is already in the mesh, so the material stays white.
    auto mat = eng::Material::Create(eng::Color::White(), name);
    mat->shader = eng::ShaderKind::Unlit;
    r.SetSharedMaterial(mat);
    auto& m = go.AddComponent<MinimapMarker>();
    m.mapHeight = mapY;
    return m;
}

void MinimapMarker::LateUpdate() {
    // Asked again on each update, so the target can change during play; a null answer falls back
    // to follow.
    eng::Transform* f = followWhat ? followWhat() : nullptr;
    if (!f) f = follow.get();
    // With nothing to follow the marker keeps its own x and z, and only its height is set.
    eng::Vec3 at = transform().position();
    if (f) at = f->position();
    transform().SetPosition({at.x, mapHeight, at.z});
    // Only the heading is copied, so a target that pitches or rolls does not tip the marker out of
    // the map plane.
    if (f && turnWithFollow) transform().SetEulerAngles({0.0f, f->eulerAngles().y, 0.0f});
}

}  // namespace minimap
