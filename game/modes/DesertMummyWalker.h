// A desert mummy's shamble: it wakes when the player's body comes within sight, walks straight at
// it across the open sand and strikes it when close. The desert has no navigation mesh, and
// its ground is flat and open, so a straight walk is all a mummy needs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class DesertMummyWalker : public eng::Behaviour {
public:
    float sightRange = 70.0f;     ///< metres at which it starts walking
    float speed = 2.6f;           ///< metres per second
    float strikeRange = 2.6f;     ///< metres: close enough to hit
    float strikeEvery = 1.6f;     ///< seconds between blows
    int strikeDamage = 15;        ///< points a blow takes from the player
    eng::Ref<eng::Transform> model;  ///< the drawn body, swayed as it walks; optional

    void FixedUpdate() override;
    void Update() override;

    /// The body it walks at: the player's current one.
    static eng::Transform* Target();

private:
    double lastStrike_ = -100.0;
    float phase_ = 0.0f;
    bool walking_ = false;
};

}  // namespace game
