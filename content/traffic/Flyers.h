// Birds over the city: small flocks crossing the sky above where the player lands, each bird a
// simple flyer (0.4 m backwards a frame) brought back to the start of its crossing once it has
// flown it, so the sky over the fight is never empty.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace content {

/// Puts its object back at `start` once it is `length` metres from it (after the frame's moves).
class FlyerLoop : public eng::Behaviour {
public:
    eng::Vec3 start{0, 0, 0};
    float length = 600.0f;  ///< metres of one crossing
    void LateUpdate() override;
};

/// One bird of a flock, flying along `heading` (flat) from `start` for `length` metres.
eng::GameObject& MakeFlyer(const eng::Vec3& start, const eng::Vec3& heading, float length);
/// Three flocks crossing over `centre` at different heights and headings.
void PlaceSkyFlyers(const eng::Vec3& centre);

}  // namespace content
