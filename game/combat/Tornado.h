// The spin attack's tornado: while enabled it catches every enemy and vehicle that enters its
// volume and carries them; when disabled it flings them all out and hides itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace game {

class Tornado : public eng::Behaviour {
public:
    eng::Ref<eng::Collider> _collider;            ///< the catching volume (a trigger)
    std::vector<eng::Ref<eng::GameObject>> caught;///< roots carried now, in the order caught

    static constexpr float kEnemyThrow = 75.0f;   ///< release push per unit of forward for "Enemy"
    static constexpr float kOtherThrow = 100.0f;  ///< and for everything else
    static constexpr float kVehicleLift = 5.0f;   ///< a caught vehicle is raised this many metres

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void Catch(eng::Collider& other, eng::GameObject& root);
};

/// The body a collider belongs to: its rigid body's object, else its topmost parent. Enemies and
/// cars stand under container objects in the level, so the topmost parent is not the body.
eng::GameObject& BodyRoot(eng::Collider& collider);
/// Five copies of `root`'s hit effect (its Effects' Effect) around `point`, within 0.5, under `root`.
void SprayHitEffects(eng::GameObject& root, const eng::Vec3& point, int count = 5);

}  // namespace game
