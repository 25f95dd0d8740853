// Paints a car whose body and trim share one renderer: the character's colour goes on slot 0 for the
// animated model and on slot 1 otherwise, the default material on the other slot.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace game {

class StoreCarHandler final : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> carMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;           ///< kept with the content; not read
    eng::MaterialPtr defaultMaterial;
    bool isMainMenu = false;
    bool isAnimation = false;

    void OnEnable() override;
};

}  // namespace game
