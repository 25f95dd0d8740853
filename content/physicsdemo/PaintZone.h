// The demo's trigger zone: paints every body that enters it and counts them, so a glance at the
// plaza shows the trigger calls arriving.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace content {

class PaintZone : public eng::Behaviour {
public:
    eng::MaterialPtr paint;  ///< what entering objects are drawn with
    int entered = 0;         ///< trigger entries so far
    int inside = 0;          ///< colliders in the zone now

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

}  // namespace content
