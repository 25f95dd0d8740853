/*
 * Chooses a material by character index and writes it into renderer slots through a copied list
 * that is handed back whole. The setters ignore a null from Pick, so a missing material leaves the
 * renderer as it was.
 */
#include "game/menu/SkinPaint.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/PlayerSelection.h"

#include <algorithm>

namespace game::SkinPaint {

eng::MaterialPtr Pick(const std::vector<eng::MaterialPtr>& materials, int character, const char* owner) {
    if (character >= 0 && character < static_cast<int>(materials.size())) return materials[character];
    eng::Log::Error("{}: no material for character {} (it has {}); give one per character", owner, character,
                    materials.size());
    return nullptr;
}

void SetSlots(eng::MeshRenderer* renderer, std::initializer_list<int> slots, const eng::MaterialPtr& material) {
    if (!renderer || !material) return;
    std::vector<eng::MaterialPtr> list = renderer->materials();
    for (int s : slots) {
        // New slots repeat the last material, or take the new one if the list is empty. With one
        // material and slot 1, the list grows to two and slot 0 keeps its entry. Slots must be 0
        // or more.
        if (static_cast<int>(list.size()) <= s) list.resize(s + 1, list.empty() ? material : list.back());
        list[s] = material;
    }
    renderer->SetMaterials(std::move(list));
}

void SetAllSlots(eng::MeshRenderer* renderer, const eng::MaterialPtr& material) {
    if (!renderer || !material) return;
    std::vector<eng::MaterialPtr> list(std::max<size_t>(1, renderer->materials().size()), material);
    renderer->SetMaterials(std::move(list));
}

int Character(bool shownOnScreen) {
    return shownOnScreen ? PlayerSelection::playerIndex : PlayerSelection::selectedPlayerIndex;
}

}  // namespace game::SkinPaint
