// Alternates the scene's sky between two materials at a fixed period, to show run-time sky swaps.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace content {

class SkySwitcher : public eng::Cloneable<SkySwitcher, eng::Behaviour> {
public:
    eng::MaterialPtr first;   ///< shown at start
    eng::MaterialPtr second;
    float period = 2.0f;      ///< seconds of game time per sky

    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0;
    bool showingSecond_ = false;
};

}  // namespace content
