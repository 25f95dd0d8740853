// An effect that comes back by itself: `time` seconds after every hide it shows itself again.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class particleHandler : public eng::Behaviour {
public:
    float time = 1.0f;  ///< seconds of game time hidden; default 1

    void OnDisable() override { Invoke("ShowThisObj", time); }
    /// Shows the object again.
    void ShowThisObj() { gameObject().SetActive(true); }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("ShowThisObj", &particleHandler::ShowThisObj)};
        return table;
    }
};

}  // namespace game
