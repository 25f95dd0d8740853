// A view into the world. Enabled cameras on active objects draw every frame, lowest depth first,
// each into its viewport of the window or into its target texture.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <vector>

namespace eng {

enum class CameraClearFlags {
    Skybox,      ///< the scene's sky (RenderSettings::skybox), or the background colour without one
    SolidColor,  ///< the background colour
    Depth,       ///< keep the colour of cameras drawn before, clear depth (overlays, cutscene inserts)
    Nothing,     ///< keep colour and depth
};

class Camera : public Cloneable<Camera, Behaviour> {
public:
    float fieldOfView = 60.0f;                     ///< vertical, degrees
    float nearClipPlane = 0.3f;                    ///< metres
    float farClipPlane = 1000.0f;                  ///< metres; nothing beyond is drawn or "visible"
    bool orthographic = false;                     ///< parallel projection (top-down maps)
    float orthographicSize = 5.0f;                 ///< half the view height in metres when orthographic
    uint32_t cullingMask = 0xFFFFFFFFu;            ///< bit n set: objects on layer n are drawn
    float depth = 0.0f;                            ///< draw order: lower first, so higher draws over
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Vec4 rect{0, 0, 1, 1};                         ///< viewport (x, y, w, h) as parts of the target, y from the top
    RenderTexturePtr targetTexture;                ///< nullptr: the window

    /// The first enabled camera on an active object tagged "MainCamera"; nullptr when none.
    static Camera* main();
    /// Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    /// Pixel size of what the camera draws into: its target texture or the screen.
    Vec2 targetSize() const;
    /// Viewport in target pixels (x, y, w, h), y from the top.
    Vec4 pixelRect() const;
    float aspect() const;
    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    /// Target pixels (x right, y down) and, in z, metres in front of the camera (negative: behind).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// Like WorldToScreenPoint with x, y as 0..1 of the viewport.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// The point `screen.z` metres in front of the camera under screen pixel (x, y).
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The ray from the near plane through a screen pixel (y down), for picking.
    Ray ScreenPointToRay(const Vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
