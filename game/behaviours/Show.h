// Shows or hides an object the scene may not have: managers hold their panels and effects as
// optional references that content wires up, and a small test scene leaves most of them out.
#pragma once

#include "engine/core/GameObject.h"

namespace game {

/// Sets `go` active or inactive; a missing or destroyed reference is skipped.
inline void Show(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace game
