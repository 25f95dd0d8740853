// Paints one renderer with the played character's material when its scene starts.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class PlayerStoreHandler final : public StoreSkin {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> mats;  ///< one per character

    void ChangeMaterial(int character) override;
    void Start() override;
};

}  // namespace game
