// Draws a mesh with a list of materials (slot i draws sub-mesh i) where its object is.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"

#include <vector>

namespace eng {

class MeshRenderer : public Cloneable<MeshRenderer, Behaviour> {
public:
    MeshPtr mesh;                 ///< nullptr draws nothing
    bool isStatic = false;        ///< never moves: renderers sharing mesh and material are drawn in one instanced call
    bool castShadows = true;      ///< darkens what lies behind it from the sun
    bool receiveShadows = true;
    /// Far detail: a camera farther than `lodDistance` metres from the bounds' centre draws
    /// `lodMesh` instead of `mesh` (its sub-meshes use the same material slots), or nothing when
    /// there is no lodMesh. 0 draws `mesh` at every distance. Shadows always use `mesh`.
    float lodDistance = 0.0f;
    MeshPtr lodMesh;

    /// Material of slot 0 (nullptr when there is none).
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    /// Sets slot 0, keeping the other slots.
    void SetSharedMaterial(MaterialPtr m);
    /// The material list (shared materials); edit a copy and write it back with SetMaterials.
    const std::vector<MaterialPtr>& materials() const { return materials_; }
    void SetMaterials(std::vector<MaterialPtr> list) { materials_ = std::move(list); }
    /// The material drawing sub-mesh `slot`: the last one when the list is shorter; nullptr when empty.
    MaterialPtr MaterialFor(int slot) const;

    /// World-space box around the mesh (empty box at the object's position without a mesh).
    Bounds bounds() const;
    Bounds localBounds() const { return mesh ? mesh->bounds() : Bounds(); }
    /// Inside the view of any enabled camera that renders its layer (works without a GPU).
    bool isVisible() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RenderWorld::Remove(MeshRenderer&, RenderSlot&);
    std::vector<MaterialPtr> materials_;
    RenderSlot slot_;
};

}  // namespace eng
