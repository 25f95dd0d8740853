// Small tools every body prefab is assembled with: per-character materials, drawn parts, empty
// attach points and the body's physics.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace content {

/// The shared materials of one character's bodies, by slot.
struct SkinMaterials {
    eng::MaterialPtr primary, secondary, accent, glow, dark, glass;
};

/// Materials of `character` (made once, shared by every body of that character).
const SkinMaterials& SkinMaterialsOf(int character);
/// Neutral materials for bodies that belong to no character (enemies, pickups, props).
const SkinMaterials& NeutralMaterials();

namespace BodyKit {

/// A child object drawing `mesh` with `materials`, at `localPosition` under `parent`.
eng::GameObject& Part(const std::string& name, eng::Transform& parent, eng::MeshPtr mesh,
                      std::vector<eng::MaterialPtr> materials, const eng::Vec3& localPosition = eng::Vec3(0));
/// An empty child marking where something attaches (guns, effects, cameras).
eng::GameObject& Point(const std::string& name, eng::Transform& parent, const eng::Vec3& localPosition,
                       const eng::Vec3& localEuler = eng::Vec3(0));
/// A new root with a tag and layer (every object below gets the layer too, when made with Part/Point).
eng::GameObject& Root(const std::string& name, const char* tag, int layer);
/// An actor or showpiece made of a body: its colliders, physics and tag go, so no game rule sees
/// it; it is placed under `parent` (local placement kept).
eng::GameObject& Puppet(eng::GameObject& body, eng::Transform& parent);
/// Sets the layer on the whole tree.
void SetLayerRecursive(eng::GameObject& root, int layer);

}  // namespace BodyKit
}  // namespace content
