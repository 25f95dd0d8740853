// The range's score board: a row of lamps over the targets that light one by one with each hit
// (ten to a round) and the hit count on the screen.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

#include <vector>

namespace eng {
class Text;
}

namespace content::garage {

class RangeSign final : public eng::Behaviour {
public:
    std::vector<eng::MaterialPtr> lamps;  ///< one material per lamp, lit in turn
    eng::Ref<eng::Text> label;            ///< the on-screen count; optional

    int hits() const { return hits_; }
    void AddHit();

private:
    void Show();
    int hits_ = 0;
};

}  // namespace content::garage
