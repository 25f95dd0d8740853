/*
 * Opens the camera's vertical angle in windows narrower than the framed shape, working from the
 * framed values rather than the current angle, so repeated updates never add up.
 */
#include "content/menu/KeepViewWidth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace content {

float KeepViewWidth::FieldOfViewFor(float framedFieldOfView, float framedAspect, float aspect) {
    if (aspect <= 0.0f || aspect >= framedAspect) return framedFieldOfView;
    // Framed at 60 degrees and 16:9, halfWidth is about 1.026, so a 4:3 window gets about 75
    // degrees.
    const float halfWidth = std::tan(glm::radians(framedFieldOfView) * 0.5f) * framedAspect;
    return glm::degrees(2.0f * std::atan(halfWidth / aspect));
}

void KeepViewWidth::LateUpdate() {
    if (eng::Camera* cam = GetComponent<eng::Camera>()) cam->fieldOfView = FieldOfViewFor(framedFieldOfView, framedAspect, cam->aspect());
}

}  // namespace content
