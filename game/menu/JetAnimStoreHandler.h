// Paints every renderer of an animated jet with the played character's material when its scene starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace game {

class JetAnimStoreHandler final : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::MeshRenderer>> body;
    std::vector<eng::MaterialPtr> mats;  ///< one per character

    void Start() override;
};

}  // namespace game
