// Scene-wide look: sky, ambient light and fog. Scene builders set these; the renderer reads them
// every frame, so a change shows in the next frame. InstallRenderer resets them to the defaults.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace eng {

enum class FogMode { Linear };

struct RenderSettings {
    static inline MaterialPtr skybox;                             ///< sky of cameras clearing with the sky; nullptr: their background colour
    static inline Color ambientLight{0.35f, 0.38f, 0.45f, 1.0f};  ///< light reaching every surface, shadowed or not
    static inline bool fog = false;                               ///< linear distance fog on lit and unlit surfaces
    static inline Color fogColor{0.7f, 0.75f, 0.8f, 1.0f};
    static inline FogMode fogMode = FogMode::Linear;
    static inline float fogStartDistance = 50.0f;                 ///< metres from the camera where fog begins
    static inline float fogEndDistance = 300.0f;                  ///< metres where it is complete

    /// Back to the defaults above (no sky, no fog).
    static void Reset() {
        skybox.reset();
        ambientLight = {0.35f, 0.38f, 0.45f, 1.0f};
        fog = false;
        fogColor = {0.7f, 0.75f, 0.8f, 1.0f};
        fogMode = FogMode::Linear;
        fogStartDistance = 50.0f;
        fogEndDistance = 300.0f;
    }
};

}  // namespace eng
