/*
 * Ties the scene-wide fog range to the far clip of the camera on view, chosen afresh every frame.
 */
#include "content/skies/HorizonFog.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace content {

eng::Camera* HorizonFog::ViewingCamera() {
    eng::Camera* best = nullptr;
    for (eng::Camera* cam : eng::Camera::allCameras()) {
        if (cam->targetTexture) continue;  // a map or a mirror, not the view
        if (cam->rect.z < 0.99f || cam->rect.w < 0.99f) continue;
        if (cam->clearFlags != eng::CameraClearFlags::Skybox && cam->clearFlags != eng::CameraClearFlags::SolidColor) continue;
        // On equal depth the later camera in the list wins.
        if (!best || cam->depth >= best->depth) best = cam;
    }
    return best;
}

void HorizonFog::LateUpdate() {
    const eng::Camera* cam = ViewingCamera();
    // Without a viewing camera the last fog range stays.
    if (!cam) return;
    // A far clip of 1000 gives fog from 500 to 950.
    eng::RenderSettings::fogStartDistance = cam->farClipPlane * startShare;
    eng::RenderSettings::fogEndDistance = cam->farClipPlane * endShare;
}

}  // namespace content
