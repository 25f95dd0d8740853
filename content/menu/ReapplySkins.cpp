#include "content/menu/ReapplySkins.h"

namespace content {

void ReapplySkins::OnDisable() {
    for (const auto& s : skins) {
        eng::Behaviour* b = s.get();
        if (!b || !b->enabled()) continue;  // a skin switched off on purpose stays off
        b->SetEnabled(false);
        b->SetEnabled(true);
    }
}

}  // namespace content
