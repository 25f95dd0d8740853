// One of the robot's grab volumes: enabled by the grab event, it takes the first vehicle (or, for
// the enemy volume, the first enemy) that enters, freezes it and carries it at the hold point;
// disabled by the release event, it throws what it holds along the robot's facing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

class Pick : public eng::Behaviour {
public:
    eng::Ref<eng::Collider> pick;   ///< the grab volume
    eng::Ref<eng::Collider> other;  ///< a second collider switched off on release; optional
    int Item = 0;                   ///< 0 while empty, else the kind now held
    int TargetItem = 1;             ///< the kind grabbed: 1 objects tagged "Vehicle", 2 objects tagged "Enemy"
    eng::Ref<eng::Transform> pos;   ///< hold pose given to a grabbed object

    static constexpr int kVehicle = 1, kEnemy = 2;
    static constexpr float kThrow = 100.0f;  ///< throw per unit of the robot's forward

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& entering) override;
    const eng::OpTable& Ops() const override;

    /// Throws the held object, if any, then switches both colliders off.
    void ___Throw();
    /// Whether this volume takes `c`.
    bool Accepts(const eng::Collider& c) const;
    /// The object now held, or nullptr.
    eng::GameObject* held() const;

private:
    void Grab(eng::Collider& entering);
    /// Takes the first acceptable collider overlapping the grab volume now.
    void TakeWhatIsInside();
};

}  // namespace game
