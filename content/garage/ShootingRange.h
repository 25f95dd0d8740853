// The garage's shooting range: a row of targets past the track's far bend, and the sign that
// counts their hits.
#pragma once

namespace eng {
class Text;
}

namespace content::garage {

class RangeSign;

/// Builds the targets and the sign; hits also show on `label` when given.
RangeSign& BuildShootingRange(eng::Text* label);

}  // namespace content::garage
