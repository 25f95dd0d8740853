/*
 * Counts hits and redraws the lamps and the optional label after each one.
 */
#include "content/garage/RangeSign.h"

#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace content::garage {

void RangeSign::AddHit() {
    ++hits_;
    Show();
}

void RangeSign::Show() {
    // Wraps so that a full row shows before restarting: with ten lamps, hit 10 lights ten and hit
    // 11 lights one.
    const int lit = lamps.empty() ? 0 : (hits_ - 1) % static_cast<int>(lamps.size()) + 1;
    for (size_t i = 0; i < lamps.size(); ++i)
        lamps[i]->emission = static_cast<int>(i) < lit ? eng::Color(0.1f, 1.0f, 0.3f) : eng::Color(0, 0, 0);
    if (eng::Text* t = label.get()) t->text = fmt::format("Range hits: {}", hits_);
}

}  // namespace content::garage
