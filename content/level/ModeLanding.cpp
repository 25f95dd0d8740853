#include "content/level/ModeLanding.h"

#include <algorithm>
#include <numeric>
#include <glm/geometric.hpp>

namespace content {

int LandingPlaza(const std::vector<eng::Vec2>& plazas, Landing district, int levelNum, int reserved) {
    const int count = static_cast<int>(plazas.size());
    if (count == 0) return 0;
    auto best = [&](auto better) {
        int pick = 0;
        for (int i = 1; i < count; ++i)
            if (better(plazas[static_cast<size_t>(i)], plazas[static_cast<size_t>(pick)])) pick = i;
        return pick;
    };
    switch (district) {
        case Landing::WestEdge: return 0;
        case Landing::Downtown:
            return best([](const eng::Vec2& a, const eng::Vec2& b) { return glm::length(a) < glm::length(b); });
        case Landing::FarEast: return best([](const eng::Vec2& a, const eng::Vec2& b) { return a.x > b.x; });
        case Landing::North: return best([](const eng::Vec2& a, const eng::Vec2& b) { return a.y > b.y; });
        case Landing::NewEachLevel: {
            // A stride prime to the count walks every plaza before one comes round again, and
            // neighbours in the walk lie far apart in the plan.
            int stride = 7;
            while (count > 1 && std::gcd(stride, count) != 1) ++stride;
            int pick = (std::max(levelNum, 0) * stride + 3) % count;
            if (pick == reserved && count > 1) pick = (pick + 1) % count;
            return pick;
        }
    }
    return 0;
}

}  // namespace content
