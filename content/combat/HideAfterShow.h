// A one-shot effect kept in the scene: each time it is shown it plays and hides itself again
// `seconds` later, so the next show plays it anew.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace content {

class HideAfterShow : public eng::Behaviour {
public:
    float seconds = 1.5f;  ///< seconds shown; default 1.5

    void OnEnable() override {
        CancelInvoke();
        Invoke("Hide", seconds);
    }
    void Hide() { gameObject().SetActive(false); }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("Hide", &HideAfterShow::Hide)};
        return table;
    }
};

}  // namespace content
