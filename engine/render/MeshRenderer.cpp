// Mesh renderers join the render world while enabled on an active object.
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace eng {

void MeshRenderer::SetSharedMaterial(MaterialPtr m) {
    if (materials_.empty()) materials_.push_back(std::move(m));
    else materials_[0] = std::move(m);
}

MaterialPtr MeshRenderer::MaterialFor(int slot) const {
    if (materials_.empty()) return nullptr;
    // Clamping makes out-of-range slots usable: with two materials, slot 5 reads entry 1 and slot
    // -1 reads entry 0. The empty check has to come first, because an empty list would give clamp
    // an upper bound of -1, below its lower bound.
    return materials_[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(materials_.size()) - 1))];
}

Bounds MeshRenderer::bounds() const {
    const Mat4& m = transform().localToWorldMatrix();
    if (!mesh) return Bounds(Vec3(m[3]), Vec3(0));
    return mesh->bounds().Transformed(m);
}

bool MeshRenderer::isVisible() const { return Renderer::IsVisibleToAnyCamera(*this); }

// The slot carries the list index from Add to Remove, which uses it to find this entry without
// searching.
void MeshRenderer::OnEnable() { RenderWorld::Add(*this, slot_); }
void MeshRenderer::OnDisable() { RenderWorld::Remove(*this, slot_); }

}  // namespace eng
