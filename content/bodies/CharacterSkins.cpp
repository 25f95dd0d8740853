/*
 * Looks up a character's skin in the constant table, checking the index first and then clamping it
 * so the reference stays inside the table.
 */
#include "content/bodies/CharacterSkins.h"

#include "engine/core/Check.h"

#include <algorithm>

namespace content {

const CharacterSkin& SkinOf(int character) {
    ENG_CHECK(character >= 0 && character < kCharacterCount, "SkinOf({}): the character index must be 0..4 "
              "(PlayerSelection order)", character);
    return kCharacterSkins[static_cast<size_t>(std::clamp(character, 0, kCharacterCount - 1))];
}

}  // namespace content
