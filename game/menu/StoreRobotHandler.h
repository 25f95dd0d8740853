// Paints a robot: the character shown on the selection screen in the menu, the played one elsewhere.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class StoreRobotHandler final : public StoreSkin {
public:
    eng::Ref<eng::MeshRenderer> body;
    std::vector<eng::MaterialPtr> robotMaterials;  ///< one per character
    std::vector<eng::MaterialPtr> mat;             ///< kept with the content; not read
    bool isMainMenu = false;

    void ChangeMaterial(int character) override;
    int WornCharacter() const override { return SkinPaint::Character(isMainMenu); }
    void OnEnable() override;
};

}  // namespace game
