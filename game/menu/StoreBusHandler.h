// Paints a bus: the character shown on the selection screen in the menu, the played one elsewhere.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace game {

class StoreBusHandler final : public eng::Behaviour {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> busMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;           ///< kept with the content; not read
    bool isMainMenu = false;

    void OnEnable() override;
};

}  // namespace game
