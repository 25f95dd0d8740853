// The effect events of the robot's power clips: effects that ride on attach points, copies of
// jump, sword and wave effects, and three power starts the buttons call directly.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace game {

class PowerEffectEvents : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> CharacterEffect, CharacterEffect2, Effect, AdditionalEffect;  ///< followers; hidden on enable
    eng::Ref<eng::Transform> CharacterAttachPoint, CharacterAttachPoint2, AttachPoint, AdditionalEffectAttachPoint;
    eng::Prefab jumpEffect;     ///< copied at its own position by JumpEffect; optional
    eng::Prefab JudgementSword; ///< copied with its own pose by JudgementalSwordEffect
    eng::Prefab particleWave;   ///< copied with its own pose by ActivateParticleWave

    void OnEnable() override;
    void LateUpdate() override;
    const eng::OpTable& Ops() const override;

    /// Plays "Attack20" and shows the fade panel.
    void highJump();
    /// Plays "Attack7" and shows the fade panel.
    void FireBallUp();
    /// Plays "AttackNew" and shows the fade panel.
    void AttackNewJump();
    /// A copy of Effect where it stands now, shown.
    void ActivateEffect();
    void JumpEffect();
    void JudgementalSwordEffect();
    void ActivateParticleWave();
    void ActivateAdditionalEffect();
    void ActivateCharacterEffect();
    void ActivateCharacterEffect2();

private:
    void PlayPower(const char* state);
};

}  // namespace game
