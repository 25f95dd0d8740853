/*
 * Sets up the opening flight: an aeroplane on a fixed path, a camera that chases it and three
 * trigger volumes, all placed relative to the landing point. The path points become a clip with
 * timed positions and banked headings, which the plane's animator holds as its one state. The
 * volumes carry sky-dive handlers that differ only in the flag set on them. Everything hangs under
 * one container, and the returned struct gives the caller the pieces it needs to control.
 */
#include "content/opening/AeroplaneFlight.h"

#include "content/bodies/AirVehicles.h"
#include "content/opening/OpeningSounds.h"
#include "content/opening/OpeningTuning.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/modes/TriggerHandlerSkyDive.h"
#include "packages/vehicle/VehicleCamera.h"

#include <memory>

namespace content {
namespace {

namespace T = OpeningTuning;

/// Layer 2 is left out of rays: the follow camera and ground checks look through the volumes.
constexpr int kIgnoreRaycast = 2;

// Path points are flat pairs: their y is the offset along world z, while the height is the same
// for the whole flight.
eng::Vec3 PathPoint(const eng::Vec3& landing, size_t i) {
    return landing + eng::Vec3{T::kPath[i].x, T::kFlightHeight, T::kPath[i].y};
}

eng::GameObject& Zone(const char* name, eng::Transform& parent, const eng::Vec3& centre, const eng::Vec3& size) {
    eng::GameObject& zone = eng::GameObject::Create(name, parent);
    zone.layer = kIgnoreRaycast;
    zone.transform().SetPosition(centre);
    auto& box = zone.AddComponent<eng::BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return zone;
}

}  // namespace

eng::ClipPtr FlightClip(const eng::Vec3& landing) {
    eng::ClipBuilder b("AeroplaneFlight");
    float t = 0;
    const size_t n = T::kPath.size();
    for (size_t i = 0; i < n; ++i) {
        const eng::Vec3 p = PathPoint(landing, i);
        // Each leg takes its length divided by the speed, which keeps the pace even however the
        // points are spaced: at a speed of 50, a leg of 200 adds 4 seconds.
        if (i > 0) t += eng::Distance(p, PathPoint(landing, i - 1)) / T::kFlightSpeed;
        // The first point has no incoming leg and the last no outgoing one, so there the heading
        // follows the single leg. Between them it halves the corner. Neighbouring points must
        // differ and the path must not double straight back, or there is no direction to
        // normalise.
        const eng::Vec3 in = i > 0 ? eng::Normalized(p - PathPoint(landing, i - 1)) : eng::Vec3(0);
        const eng::Vec3 out = i + 1 < n ? eng::Normalized(PathPoint(landing, i + 1) - p) : eng::Vec3(0);
        const eng::Vec3 heading = eng::Normalized(in + out);
        // Bank into each turn, a degree for every two of heading change, at most 25.
        const float turn = i > 0 && i + 1 < n ? eng::SignedAngle(in, out, eng::Vector3::up) : 0.0f;
        // A signed turn of 30 degrees gives a bank of -15; one of 70 would give -35 and is held at
        // -25.
        const float bank = eng::Mathf::Clamp(-turn * 0.5f, -25.0f, 25.0f);
        b.Key("", t, p);
        // The bank is the right-hand factor, so the plane rolls about its own nose axis before
        // being turned to its heading.
        b.KeyRotation("", t, eng::LookRotation(heading) * eng::AngleAxis(bank, eng::Vector3::forward));
    }
    return b.Length(t).Build();
}

AeroplaneFlight BuildAeroplaneFlight(eng::Transform& parent, const eng::Vec3& landing) {
    AeroplaneFlight f;
    eng::GameObject& container = eng::GameObject::Create("AirplaneContainer", parent);
    f.container = container;

    eng::GameObject& plane = MakeAeroplane();
    plane.transform().SetParent(&container.transform(), false);
    plane.transform().SetPosition(PathPoint(landing, 0));
    // Matches the clip's first key, which has no bank, so the plane does not jump when the
    // animation begins.
    plane.transform().SetRotation(eng::LookRotation(eng::Normalized(PathPoint(landing, 1) - PathPoint(landing, 0))));
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->name = "AeroplaneFlight";
    controller->AddState("Fly", FlightClip(landing));
    auto& animator = plane.AddComponent<eng::Animator>();
    animator.SetController(controller);
    auto& drone = plane.AddComponent<eng::AudioSource>();
    drone.clip = OpeningSounds::PlaneDrone();
    drone.loop = true;
    drone.volume = 0.35f;
    f.plane = plane;
    f.animator = animator;
    // Found by name, so it depends on MakeAeroplane naming a direct child "JumpDoor".
    f.door = plane.transform().Find("JumpDoor");

    // The rig is a sibling of the plane, not its child, so it does not inherit the banking;
    // SetTarget below is what ties it to the plane.
    eng::GameObject& rig = eng::GameObject::Create("AirplaneCamera", container.transform());
    auto& cam = rig.AddComponent<eng::Camera>();
    cam.depth = 3.0f;  // over the robot's camera, which waits below for the jump
    cam.farClipPlane = T::kPlaneCameraFar;
    auto& chase = rig.AddComponent<vehicle::VehicleCamera>();
    chase.chaseDistance = T::kPlaneCameraDistance;
    chase.chaseHeight = T::kPlaneCameraHeight;
    chase.chaseLookHeight = 2.0f;
    chase.chaseFovMin = 58.0f;
    chase.chaseFovMax = 68.0f;
    chase.fovFullSpeed = 600.0f;
    chase.changeViewKey.clear();
    chase.SetTarget(&plane.transform());
    f.camera = rig;

    const float h = T::kFlightHeight;
    // The dive and drop volumes share this size and sit at flight height, where the plane passes.
    // The hoverboard volume has its own height and size.
    const eng::Vec3 pathZone(T::kPathZoneSize);
    eng::GameObject& dive = Zone("DiveButtonZone", container.transform(),
                                 landing + eng::Vec3{T::kDiveButtonZone.x, h, T::kDiveButtonZone.y}, pathZone);
    dive.AddComponent<game::TriggerHandlerSkyDive>().enableJumpButton = true;
    eng::GameObject& drop = Zone("DropZone", container.transform(),
                                 landing + eng::Vec3{T::kAutoJumpZone.x, h, T::kAutoJumpZone.y}, pathZone);
    drop.AddComponent<game::TriggerHandlerSkyDive>().autoJumpFromPlane = true;
    eng::GameObject& hover = Zone("HoverboardZone", container.transform(),
                                  landing + eng::Vec3{0, T::kHoverZoneHeight, T::kHoverZoneCentreZ}, T::kHoverZoneSize);
    hover.AddComponent<game::TriggerHandlerSkyDive>().openHover = true;
    f.diveZone = dive;
    f.dropZone = drop;
    f.hoverZone = hover;
    return f;
}

}  // namespace content
