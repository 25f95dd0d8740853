/*
 * Builds a flat mesh of the plan and an orthographic camera that looks straight down on it. The
 * two are separate objects, so the plan stays put while the camera moves. Each LateUpdate sets the
 * camera's zoom and pose again from the view's fields, then takes the map layer away from the
 * other cameras. The layer number ties mesh, camera and mask clearing together.
 */
#include "packages/minimap/MinimapView.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace minimap {
MinimapView& MinimapView::Create(const MapPlan& plan, int layer, const eng::Vec4& rect, float depth) {
    eng::GameObject& go = eng::GameObject::Create("MinimapCamera");
    auto& cam = go.AddComponent<eng::Camera>();
    cam.orthographic = true;
    cam.cullingMask = 1u << layer;
    cam.depth = depth;
    cam.clearFlags = eng::CameraClearFlags::SolidColor;
    cam.backgroundColor = plan.background;
    cam.rect = rect;
    cam.nearClipPlane = 1.0f;
    auto& view = go.AddComponent<MinimapView>();
    view.mapLayer = layer;
    // Set once from the height at creation: 20 + 50 puts the far plane at 70 metres, 50 below the
    // map plane.
    cam.farClipPlane = view.height + 50.0f;
    BuildMap(plan, layer, kMapPlaneY).transform().SetParent(nullptr, true);
    view.Place();
    return view;
}

eng::GameObject& MinimapView::BuildMap(const MapPlan& plan, int layer, float y) {
    eng::MeshBuilder b;
    // Later areas lie a hair over earlier ones, all of them within half a metre, under the markers.
    const float step = plan.areas.empty() ? 0.0f : std::min(0.01f, 0.5f / static_cast<float>(plan.areas.size()));
    // 10 areas give a step of 0.01; 100 give 0.5 / 100 = 0.005, so the last lies 0.495 up.
    float lift = 0.0f;
    for (const MapArea& a : plan.areas) {
        const eng::Vec2 size = a.max - a.min, centre = (a.min + a.max) * 0.5f;
        // Empty or inverted areas are left out and use up no step.
        if (size.x <= 0 || size.y <= 0) continue;
        b.Plane(size, a.color, eng::Pose({centre.x, lift, centre.y}));
        lift += step;
    }
    eng::GameObject& map = eng::GameObject::Create("MinimapPlan");
    map.layer = layer;
    map.transform().SetPosition({0, y, 0});
    auto& r = map.AddComponent<eng::MeshRenderer>();
    r.mesh = b.Build("MinimapPlan");
    auto mat = eng::Material::Create(eng::Color::White(), "MinimapPlan");
    mat->shader = eng::ShaderKind::Unlit;
    r.SetSharedMaterial(mat);
    return map;
}

eng::Camera* MinimapView::camera() const { return GetComponent<eng::Camera>(); }

void MinimapView::LateUpdate() {
    Place();
    KeepOtherCamerasOffTheMap();
}

void MinimapView::Place() {
    eng::Camera* cam = camera();
    if (cam) cam->orthographicSize = radius;
    eng::Vec3 at = transform().position();
    float yaw = transform().eulerAngles().y;
    if (target) {
        at = target->position();
        if (rotateWithTarget) yaw = target->eulerAngles().y;
    }
    // The target's own height is ignored, so hills don't change the distance to the map.
    transform().SetPosition({at.x, kMapPlaneY + height, at.z});
    transform().SetEulerAngles({90.0f, yaw, 0.0f});
}

// Runs every frame, so a camera added later or given a new mask loses the layer too.
void MinimapView::KeepOtherCamerasOffTheMap() const {
    const uint32_t mask = 1u << mapLayer;
    const eng::Camera* own = camera();
    for (eng::Camera* c : eng::Camera::allCameras())
        if (c != own) c->cullingMask &= ~mask;
}

// Without a camera the answer is the centre; points off the map fall outside 0..1.
eng::Vec2 MinimapView::ViewPointOf(const eng::Vec3& world) const {
    const eng::Camera* cam = camera();
    if (!cam) return {0.5f, 0.5f};
    const eng::Vec3 p = cam->WorldToViewportPoint({world.x, kMapPlaneY, world.z});
    return {p.x, p.y};
}

}  // namespace minimap
