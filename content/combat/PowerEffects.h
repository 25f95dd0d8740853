// The powers' effects, all particles: sparks, the spin's swirl, hammer glows, impacts, the jump
// slam, landing dust, the aura, the tornado's funnel, the fire ball and the shock wave.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace content::PowerEffects {

/// A looping effect under `parent` at `local`: "Sparks", "Swirl", "HammerGlow", "Aura", "Funnel".
eng::GameObject& Looping(const char* kind, eng::Transform& parent, const eng::Vec3& local = eng::Vec3(0));
/// Landing dust under `parent`: plays once each time it is shown and hides itself after.
eng::GameObject& LandingDust(eng::Transform& parent);
/// One-shot impacts that remove themselves: the hammer's ring, the kick and slam burst, a hit spark,
/// the lift glow.
eng::Prefab HammerImpact();
eng::Prefab SlamBurst();
eng::Prefab HitSpark();
eng::Prefab LiftGlow();
/// The fire ball's blast a few metres ahead of `source`: explodes on show (droids hurt, bodies
/// pushed) and goes after 1.5 s.
eng::Prefab FireBallBlast(eng::Transform& source);
/// The shock wave of the jump powers where `source` stands: a force field that throws bodies and finishes enemies.
eng::Prefab ShockWave(eng::Transform& source);

}  // namespace content::PowerEffects
