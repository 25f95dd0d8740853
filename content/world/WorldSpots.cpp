#include "content/world/WorldSpots.h"

#include <algorithm>

namespace content {
namespace {

/// Offsets from the landing spot (on its plaza, clear of the enemy posts at block centres and
/// crossings): the first robot giver, the teleport device and the board pickups.
constexpr eng::Vec2 kFirstGiver{-18, 16};
constexpr eng::Vec2 kTeleport{20, 22};
constexpr eng::Vec2 kSkateboard{-16, -14};
constexpr eng::Vec2 kHoverboard{-8, -20};

struct Mission {
    MissionForm form;
    int score;
    const char* statement;
};

// The missions of the city, in the order the givers are spread from the landing outwards.
const Mission kMissions[] = {
    {MissionForm::Robot, 500, "Knock out an enemy robot: score 500 points"},
    {MissionForm::Car, 600, "Take the car and wreck three street racers: 600 points"},
    {MissionForm::Bus, 1000, "Fly out and bring down the raiders: 1000 points"},
    {MissionForm::Robot, 1500, "Clear the plaza of its gang: 1500 points"},
    {MissionForm::Car, 1000, "Road rage: wreck five cars for 1000 points"},
    {MissionForm::Bus, 2000, "Air patrol over the city: 2000 points"},
};

}  // namespace

WorldSpots PlanWorldSpots(const CityLayout& layout, const eng::Vec3& spawn) {
    WorldSpots s;
    const eng::Vec2 home(spawn.x, spawn.z);
    auto at = [&](eng::Vec2 xz) { return eng::Vec3{xz.x, layout.SurfaceHeight(xz), xz.y}; };

    // Parks and plazas, nearest the landing first; the givers go to a corner of each, off the
    // block's centre where enemies gather.
    std::vector<const CityBlock*> open;
    for (BlockKind kind : {BlockKind::Plaza, BlockKind::Park})
        for (int i : layout.BlocksOf(kind)) open.push_back(&layout.blocks[i]);
    std::sort(open.begin(), open.end(), [&](const CityBlock* a, const CityBlock* b) {
        return glm::length(a->inner.center() - home) < glm::length(b->inner.center() - home);
    });
    s.givers.push_back({at(home + kFirstGiver), kMissions[0].form, kMissions[0].score, kMissions[0].statement});
    size_t next = 1;
    for (const CityBlock* b : open) {
        if (next >= std::size(kMissions)) break;
        if (b->inner.Contains(home)) continue;  // the landing's plaza has its giver already
        const eng::Vec2 corner = b->inner.min + (b->inner.size()) * 0.25f;
        const Mission& m = kMissions[next++];
        s.givers.push_back({at(corner), m.form, m.score, m.statement});
    }
    s.teleportDevice = at(home + kTeleport);
    s.skateboard = at(home + kSkateboard);
    s.hoverboard = at(home + kHoverboard);
    // Slopes on the plazas after the first, on the far side of each.
    int slopes = 0;
    for (const CityBlock* b : open) {
        if (slopes >= 3 || b->kind != BlockKind::Plaza || b->inner.Contains(home)) continue;
        const eng::Vec2 foot{b->inner.center().x + b->inner.size().x * 0.22f, b->inner.min.y + 6.0f};
        s.slopes.push_back(at(foot));
        ++slopes;
    }
    return s;
}

}  // namespace content
