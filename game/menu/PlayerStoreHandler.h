// Paints one renderer with the played character's material when its scene starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace game {

class PlayerStoreHandler final : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> mats;  ///< one per character

    void Start() override;
};

}  // namespace game
