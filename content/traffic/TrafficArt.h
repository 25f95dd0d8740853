// The look of the city's population: car shells of each kind, pedestrians, the enemy car, the
// dragon, and their paints. Meshes are made once and shared by every copy.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace content::TrafficArt {

/// The kinds of traffic car; the first two are the police's.
enum class CarKind { PoliceSedan, PoliceSuv, Sedan, Hatchback, Taxi, Van, Pickup };

/// A car's shell with its wheels' hubs at y = 0: slot 0 paint, 1 trim, 2 glass, 3 lights.
eng::MeshPtr CarShell(CarKind kind);
/// Length, width and height of a kind's body, metres.
eng::Vec3 CarSize(CarKind kind);
/// A painted shell's materials in slot order, shared per paint colour.
std::vector<eng::MaterialPtr> CarMaterials(const eng::Color& paint);
/// The paints traffic cars come in.
const std::vector<eng::Color>& Paints();

/// The material every vertex-coloured mesh of the population draws with.
eng::MaterialPtr VertexColoured();

/// The armoured enemy car, wheels touching y = -1 (its pivot rides a metre over the road).
eng::MeshPtr EnemyCarMesh();
/// The beam: a glowing bar 1 m long along +z from the origin, scaled to its reach.
eng::MeshPtr BeamMesh();
eng::MaterialPtr BeamMaterial();

/// The dragon's body and one wing (the right; the left is the same turned about z).
eng::MeshPtr DragonBody();
eng::MeshPtr DragonWing();

}  // namespace content::TrafficArt
