// Paints a car whose body and trim share one renderer: the character's colour goes on slot 0 for the
// animated model and on slot 1 otherwise, the default material on the other slot.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class StoreCarHandler final : public StoreSkin {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> carMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;           ///< kept with the content; not read
    eng::MaterialPtr defaultMaterial;
    bool isMainMenu = false;
    bool isAnimation = false;

    void ChangeMaterial(int character) override;
    void OnEnable() override;
};

}  // namespace game
