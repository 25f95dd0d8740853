// Turns a gun toward the nearest enemy in a narrow cone ahead of its body, so rounds fired along
// the body's facing (a stick or eight keys give only rough facings) still meet a target standing
// a little to the side. With nothing in the cone the gun points straight ahead again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <cstdint>

namespace game {

class AimAssist : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> body;    ///< whose forward is "ahead"; default this object's root
    float range = 45.0f;              ///< metres
    float coneDegrees = 25.0f;        ///< half-angle of the cone
    uint32_t targetMask = 0;          ///< layers the targets stand on
    float aimHeight = 2.2f;           ///< metres above a target's feet to aim at, but never above the upper half of its collider

    void Update() override;
    /// The point aimed at now, or false when nothing is in the cone.
    bool FindTarget(eng::Vec3& point) const;
};

}  // namespace game
