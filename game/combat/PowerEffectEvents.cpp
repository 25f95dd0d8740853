/*
 * Exposes effect and power calls by name through an op table. Effects already in the scene are
 * hidden on enable, moved to their attach points each frame and merely switched on by their
 * events, while prefab effects are copied anew on each call. Power starts share PlayPower and then
 * raise the fade panel, which this class never hides.
 */
#include "game/combat/PowerEffectEvents.h"

#include "engine/anim/Animator.h"
#include "game/behaviours/Show.h"
#include "game/levelflow/MainManager.h"

namespace game {
namespace {

// Copies position alone, so the effect keeps its own rotation. A missing effect or attach point
// skips the pair.
void Follow(const eng::Ref<eng::GameObject>& effect, const eng::Ref<eng::Transform>& point) {
    if (effect && point) effect->transform().SetPosition(point->position());
}

/// A shown copy of `prefab` with the pose its build gives it.
void SpawnAsBuilt(const eng::Prefab& prefab) {
    if (!prefab) return;
    // Activating the copy explicitly shows it even when its template is stored inactive.
    eng::Instantiate(prefab).SetActive(true);
}

}  // namespace

const eng::OpTable& PowerEffectEvents::Ops() const {
    // Built on the first call and shared by all instances; it holds member pointers, not object
    // state.
    static const eng::OpTable table{
        eng::Op("highJump", &PowerEffectEvents::highJump),
        eng::Op("FireBallUp", &PowerEffectEvents::FireBallUp),
        eng::Op("AttackNewJump", &PowerEffectEvents::AttackNewJump),
        eng::Op("ActivateEffect", &PowerEffectEvents::ActivateEffect),
        eng::Op("JumpEffect", &PowerEffectEvents::JumpEffect),
        eng::Op("JudgementalSwordEffect", &PowerEffectEvents::JudgementalSwordEffect),
        eng::Op("ActivateParticleWave", &PowerEffectEvents::ActivateParticleWave),
        eng::Op("ActivateAdditionalEffect", &PowerEffectEvents::ActivateAdditionalEffect),
        eng::Op("ActivateCharacterEffect", &PowerEffectEvents::ActivateCharacterEffect),
        eng::Op("ActivateCharacterEffect2", &PowerEffectEvents::ActivateCharacterEffect2),
    };
    return table;
}

void PowerEffectEvents::OnEnable() {
    Show(Effect, false);
    Show(AdditionalEffect, false);
    Show(CharacterEffect, false);
    Show(CharacterEffect2, false);
}

void PowerEffectEvents::LateUpdate() {
    // Hidden effects are moved too, so one that is switched on later is already near its attach
    // point.
    Follow(Effect, AttachPoint);
    Follow(AdditionalEffect, AdditionalEffectAttachPoint);
    Follow(CharacterEffect, CharacterAttachPoint);
    Follow(CharacterEffect2, CharacterAttachPoint2);
}

void PowerEffectEvents::PlayPower(const char* state) {
    // Without an animator nothing plays, but the callers do not check and still show the fade
    // panel.
    if (auto* anim = GetComponent<eng::Animator>()) anim->Play(state);
}

void PowerEffectEvents::highJump() {
    PlayPower("Attack20");
    if (MainManager* mm = MainManager::instance) Show(mm->fadePanel, true);
}

void PowerEffectEvents::FireBallUp() {
    PlayPower("Attack7");
    if (MainManager* mm = MainManager::instance) Show(mm->fadePanel, true);
}

void PowerEffectEvents::AttackNewJump() {
    PlayPower("AttackNew");
    if (MainManager* mm = MainManager::instance) Show(mm->fadePanel, true);
}

void PowerEffectEvents::ActivateEffect() {
    if (!Effect) return;
    // The scene object serves as the template: the copy starts where Follow last put it, without
    // its rotation, and then stays behind because LateUpdate moves only the original.
    eng::Instantiate(*Effect, Effect->transform().position(), eng::Quaternion::identity).SetActive(true);
}

void PowerEffectEvents::JumpEffect() {
    if (!jumpEffect) return;
    eng::GameObject& copy = eng::Instantiate(jumpEffect);
    // Unlike SpawnAsBuilt, this drops the prefab's rotation and keeps just its position.
    copy.transform().SetRotation(eng::Quaternion::identity);
    copy.SetActive(true);
}

void PowerEffectEvents::JudgementalSwordEffect() { SpawnAsBuilt(JudgementSword); }
void PowerEffectEvents::ActivateParticleWave() { SpawnAsBuilt(particleWave); }
void PowerEffectEvents::ActivateAdditionalEffect() { Show(AdditionalEffect, true); }
void PowerEffectEvents::ActivateCharacterEffect() { Show(CharacterEffect, true); }
void PowerEffectEvents::ActivateCharacterEffect2() { Show(CharacterEffect2, true); }

}  // namespace game
