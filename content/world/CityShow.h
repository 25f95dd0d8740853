// What livens the city round the landing, apart from the fight: searchlights on the tall roofs
// that follow the player's flying car, the lift of the blimp over the plaza, and a party
// on a low roof whose dancers pick a dance again each time the player comes back to them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {
class TransformHandler;
}

namespace content {

class CityLayout;

/// Shows its children while the player is within `radius` and hides them beyond `radius` plus a
/// margin (so they do not flicker at the edge).
class ShowNearPlayer : public eng::Behaviour {
public:
    float radius = 90.0f;                          ///< metres
    static constexpr float kHideMargin = 20.0f;    ///< metres past radius before they hide
    void Update() override;
};

/// Sets its animator's float "speed" to a slow up-and-down swing (metres per second): the
/// animation parameter the blimp's vertical motion follows.
class BlimpDrift : public eng::Behaviour {
public:
    float amplitude = 1.2f;  ///< greatest climb or sink, m/s
    float period = 24.0f;    ///< seconds of one rise and fall
    void Update() override;

private:
    float phase_ = 0.0f;
};

/// Lets the animation's "speed" raise and lower the blimp while it keeps its own course.
void GiveBlimpItsLift(eng::GameObject& blimp);

/// The searchlights and the rooftop party for a player landing at `spawn`.
eng::GameObject& BuildCityShow(const CityLayout& layout, const eng::Vec3& spawn, game::TransformHandler& th);

}  // namespace content
