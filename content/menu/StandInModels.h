// Low-poly stand-ins for the five bodies of a character (robot, car, bus, helicopter, spaceship),
// used by the menu's showpieces and showroom until the shared bodies are wired in. Every mesh has
// two material slots: 0 the character's paint, 1 its trim (the helicopter the other way round).
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace content::StandIn {

eng::MeshPtr Robot();
eng::MeshPtr Car();
eng::MeshPtr Bus();
eng::MeshPtr Heli();
eng::MeshPtr SpaceShip();
/// A bouncing hint arrow (one slot).
eng::MeshPtr HintArrow();

/// One paint material per character (MenuTuning::Paints), shared by every model of the menu.
const std::vector<eng::MaterialPtr>& PaintMaterials();
/// One trim material per character.
const std::vector<eng::MaterialPtr>& TrimMaterials();
/// The trim of a model that takes no character colour.
eng::MaterialPtr DefaultTrim();

}  // namespace content::StandIn
