// The sun: a directional light shining along its object's forward axis. The first enabled light
// on an active object lights the scene and casts the shadows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class Light : public Cloneable<Light, Behaviour> {
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};  ///< warm daylight
    float intensity = 1.0f;                 ///< multiplies the colour
    bool shadows = true;                    ///< casts the scene's shadow map
    float shadowStrength = 0.7f;            ///< 0: no darkening, 1: shadowed surfaces get ambient light only

    /// Direction the light travels (world, unit).
    Vec3 direction() const;
    /// The light of the scene: the first enabled one on an active object; nullptr when none.
    static Light* sun();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
