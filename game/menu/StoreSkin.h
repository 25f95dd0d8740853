// What every skin behaviour shares: it paints its model in one character's colours, picked by
// ChangeMaterial, and knows which character it wears now, so a menu can repaint it in place
// after the player changed character (without showing it again or replaying its animation).
#pragma once

#include "engine/core/Behaviour.h"
#include "game/menu/SkinPaint.h"

namespace game {

class StoreSkin : public eng::Behaviour {
public:
    /// Paints the model in the colours of `character` (0..4); a character without a material logs once.
    virtual void ChangeMaterial(int character) = 0;
    /// The character the skin wears: the played one, unless the skin follows the showroom.
    virtual int WornCharacter() const { return SkinPaint::Character(false); }
    /// Paints the character it wears now.
    void Repaint() { ChangeMaterial(WornCharacter()); }
};

}  // namespace game
