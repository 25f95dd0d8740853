/*
 * Takes damage by message, passes each counted hit to the sign, and cycles between standing and
 * fallen. Damage starts the flash and Update runs it down, while a delayed call by name stands the
 * target up again.
 */
#include "content/garage/RangeTarget.h"

#include "content/garage/RangeSign.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace content::garage {

void RangeTarget::Start() { health_ = maxHealth; }

void RangeTarget::ApplyDamage(weapons::DamagePack pack) {
    // A fallen target ignores hits, so they neither score nor schedule a second StandUp.
    if (down_) return;
    ++hits_;
    flash_ = 0.15f;
    if (RangeSign* s = sign.get()) s->AddHit();
    health_ -= pack.Damage;
    // With 60 points and 20 per shot, the third hit brings it down.
    if (health_ > 0) return;
    down_ = true;
    transform().SetLocalEulerAngles({80, 0, 0});  // falls over backwards
    Invoke("StandUp", 2.5f);
}

void RangeTarget::StandUp() {
    down_ = false;
    health_ = maxHealth;
    transform().SetLocalEulerAngles({0, 0, 0});
}

void RangeTarget::Update() {
    if (!paint) return;
    flash_ = std::max(0.0f, flash_ - eng::Time::deltaTime);
    paint->emission = flash_ > 0.0f ? eng::Color(1.0f, 0.9f, 0.3f) : eng::Color(0, 0, 0);
}

const eng::OpTable& RangeTarget::Ops() const {
    // The names must match the strings used by callers, including the Invoke above.
    static const eng::OpTable table{eng::Op<weapons::DamagePack>("ApplyDamage", &RangeTarget::ApplyDamage),
                                    eng::Op("StandUp", &RangeTarget::StandUp)};
    return table;
}

}  // namespace content::garage
