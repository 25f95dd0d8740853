// Leaves its parent when the scene starts, staying where it is in the world: a piece built
// under a moving body that must stay behind (a landing marker, a dropped prop).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class RemoveParentCustom final : public eng::Behaviour {
public:
    void Start() override { transform().SetParent(nullptr, true); }
};

/// The same each time it is enabled. (Despite its name it destroys nothing.)
class DestroyParent final : public eng::Behaviour {
public:
    void OnEnable() override { transform().SetParent(nullptr, true); }
};

}  // namespace game
