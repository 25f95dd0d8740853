#include "content/bodies/CharacterSkins.h"

#include <algorithm>
#include <cassert>

namespace content {

const CharacterSkin& SkinOf(int character) {
    assert(character >= 0 && character < kCharacterCount && "character index must be 0..4 (PlayerSelection order)");
    return kCharacterSkins[static_cast<size_t>(std::clamp(character, 0, kCharacterCount - 1))];
}

}  // namespace content
