// A flying car of the menu: painted when its scene starts, and on every show it plays one of its
// three flights at random.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/StoreSkin.h"

#include <vector>

namespace game {

class FlyingCarStoreHandler final : public StoreSkin {
public:
    eng::Ref<eng::Animator> anim;
    int index = 0;                                ///< the flight drawn last: 0 "HeliCar", 1 "CarAir", 2 "CarAir02"
    std::vector<eng::Ref<eng::MeshRenderer>> body;
    std::vector<eng::MaterialPtr> carMaterials;   ///< one per character
    std::vector<eng::MaterialPtr> mat;            ///< kept with the content; not read
    bool isAnimation = false;
    bool isBus = false;

    void ChangeMaterial(int character) override;
    void Start() override;
    void OnEnable() override;
};

}  // namespace game
