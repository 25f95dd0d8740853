// An emission colour cycle: the emission drifts from the main colour towards each colour of the
// list in turn, forever.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

#include <vector>

namespace game {

class ColorLerp : public eng::Behaviour {
public:
    eng::MaterialPtr material;       ///< the material whose "_EmissionColor" is written
    float lerpTime = 1.0f;           ///< blend rate per second; default 1
    std::vector<eng::Color> color;   ///< the colours cycled through
    int colorIndex = 0;              ///< the colour blended towards now
    float time = 0.0f;               ///< progress to the next colour, 0..1; starts 0

    void Update() override {
        if (!material || color.empty()) return;
        if (colorIndex < 0 || colorIndex >= static_cast<int>(color.size())) colorIndex = 0;
        const float step = lerpTime * eng::Time::deltaTime;
        // Blended from the main colour each frame, so the emission stays near it: the glow pulses.
        material->SetColor("_EmissionColor", eng::Color::Lerp(material->color, color[static_cast<size_t>(colorIndex)], step));
        time = eng::Mathf::Lerp(time, 1.0f, step);
        if (time > 0.9f) {
            time = 0.0f;
            colorIndex = (colorIndex + 1) % static_cast<int>(color.size());
        }
    }
};

}  // namespace game
