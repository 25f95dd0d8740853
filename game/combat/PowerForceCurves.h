// The force field of a power effect: for one pass of its force curve (or forever when looping)
// it pushes every loose body around it, crushes traffic cars, finishes enemies and can shrink
// or drag what it pushes.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsTypes.h"

#include <string>

namespace game {

class PowerForceCurves : public eng::Behaviour {
public:
    float ForceRadius = 10.0f;                      ///< metres reached; default 10
    float ForceMultiplier = 1.0f;                   ///< scales every push; default 1
    eng::AnimationCurve ForceCurve;                 ///< strength over a pass (time 0..1)
    eng::ForceMode ForceMode = eng::ForceMode::Force;  ///< how pushes are applied; default Force
    float GraphTimeMultiplier = 1.0f;               ///< seconds of one pass; default 1
    float GraphIntensityMultiplier = 1.0f;          ///< scales the curve; default 1
    bool IsLoop = false;                            ///< start a new pass at the end; default false
    float DestoryDistance = 0.0f;                   ///< closer than this, the object is destroyed; 0 (default): never
    bool UseDistanceScale = false;                  ///< shrink by DistanceScaleCurve at the falloff
    eng::AnimationCurve DistanceScaleCurve;         ///< local scale factor by falloff
    bool UseUPVector = false;                       ///< push straight up instead of outwards
    eng::AnimationCurve DragCurve;                  ///< drag over a pass
    float DragGraphTimeMultiplier = 0.0f;           ///< seconds of one drag pass; 0 (default): drag untouched
    float DragGraphIntensityMultiplier = 1.0f;      ///< scales the drag curve; default 1
    std::string AffectedName;                       ///< only objects whose name contains it; empty: all
    float forceAdditionalMultiplier = 1.0f;         ///< reset to 1 on enable
    bool canUpdate = false;                         ///< a pass is running
    float startTime = 0.0f;                         ///< when the pass began (game time)
    eng::Ref<eng::Transform> t;                     ///< its own transform

    /// Points an enemy in the field takes.
    static constexpr int kEnemyDamage = 1000;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Push(float elapsed);
};

}  // namespace game
