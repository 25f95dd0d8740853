#include "content/menu/ReapplySkins.h"

namespace content {

void ReapplySkins::OnDisable() {
    for (const auto& s : skins) {
        game::StoreSkin* skin = s.get();
        if (!skin || !skin->enabled()) continue;  // a skin switched off on purpose stays off
        skin->Repaint();
    }
}

}  // namespace content
