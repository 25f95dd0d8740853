// Wrecks that break apart: a car's panels and wheels as loose parts that tumble away from where
// the car stood and are gone 1.5 seconds later (each part carries CarDestructionScript).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

/// A unit box for loose panels.
eng::MeshPtr WreckPanelMesh();
/// A hidden "Wreck" under `car`: showing it sends the parts flying.
eng::GameObject& MakeWreck(eng::Transform& car, const eng::MaterialPtr& paint);
/// The death effect of a traffic car: a blast, and a wreck in `paint` that breaks apart at once.
eng::Prefab WreckBlast(const eng::MaterialPtr& paint);

/// Shows the wreck under its object once it stands where it was placed, with the parts thrown outwards.
class WreckBurst : public eng::Behaviour {
public:
    float speed = 6.0f;  ///< m/s the parts leave at
    void Start() override;
};

}  // namespace content
