// What every skin behaviour does: pick a character's material from a list and write it into
// material slots of a renderer (the renderer's list is read, changed and written back).
#pragma once

#include "engine/render/Material.h"

#include <initializer_list>
#include <vector>

namespace eng {
class MeshRenderer;
}

namespace game::SkinPaint {

/// Entry `character` of `materials`; nullptr (with one error line) when the list is too short.
eng::MaterialPtr Pick(const std::vector<eng::MaterialPtr>& materials, int character, const char* owner);
/// Writes `material` into each of `slots`, growing the list when it is shorter. Nulls are skipped.
void SetSlots(eng::MeshRenderer* renderer, std::initializer_list<int> slots, const eng::MaterialPtr& material);
/// Writes `material` into every slot the renderer has (at least slot 0).
void SetAllSlots(eng::MeshRenderer* renderer, const eng::MaterialPtr& material);
/// The character the level scene plays, or the one shown on the selection screen in the menu.
int Character(bool shownOnScreen);

}  // namespace game::SkinPaint
