// Paints every renderer of an animated jet with the played character's material when its scene starts.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class JetAnimStoreHandler final : public StoreSkin {
public:
    std::vector<eng::Ref<eng::MeshRenderer>> body;
    std::vector<eng::MaterialPtr> mats;  ///< one per character

    void ChangeMaterial(int character) override;
    void Start() override;
};

}  // namespace game
