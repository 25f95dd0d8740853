// Two small pieces of the prize wheel's artwork: the prize labels that ride the turning wheel
// while staying upright, and the burst of confetti shown when it stops.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <vector>

namespace content {

/// Keeps label k over slot k of `wheel`: slot k sits `step` x k degrees clockwise from the top
/// of the unturned wheel, and the wheel turns counter-clockwise for positive angles.
class WheelLabels final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> wheel;
    std::vector<eng::Ref<eng::GameObject>> labels;
    float radius = 200.0f;  ///< canvas units from the wheel's centre
    float step = 45.0f;     ///< degrees between slots

    void LateUpdate() override;
};

/// Pieces of paper thrown up from the centre each time it is shown, falling in real time (the
/// prize arrives whatever the time scale).
class ConfettiBurst final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> pieces;

    void OnEnable() override;
    void Update() override;

private:
    std::vector<eng::Vec2> velocity_;
};

}  // namespace content
