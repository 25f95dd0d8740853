// The desert area's manager: it counts the mummies of its mission and runs the exit after the
// lab boss falls. One per level scene, reached through `instance`.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace game {

class DesertGameManager : public eng::Behaviour {
public:
    static inline DesertGameManager* instance = nullptr;

    int totalMummyEnemies = 7;  ///< mummies to defeat before the lab opens; default 7
    int mummiesKilled = 0;      ///< mission mummies defeated so far

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    /// A mission mummy died.
    void OnEnemyDeath() { ++mummiesKilled; }
    /// The exit sequence after the lab boss falls.
    eng::Routine OnLabBossDeathCall() {
        co_await eng::WaitForSecondsRealtime(3);
        eng::Log::Info("lab boss defeated; the way back opens");
    }
};

}  // namespace game
