#include "content/level/SceneBehaviours.h"

#include "content/city/BlockDressing.h"
#include "content/uikit/UiKit.h"
#include "engine/ui/Text.h"
#include "game/behaviours/EnableAfterDelay.h"
#include "game/levelflow/MainManager.h"

#include <algorithm>

namespace content {
namespace {

using eng::Vec2;
using eng::Vec3;

constexpr float kRiverFrom = 14.0f;    // metres beyond the outer road's edge: a verge to stop on
constexpr float kRiverWidth = 30.0f;
constexpr int kRoofProps = 8;          // the nearest roofs that get one, radars and turbines in turn
constexpr float kRoofPropsFrom = 45.0f; // metres from the landing: seen over the plaza's edge
constexpr float kBlimpHeight = 105.0f;  // metres: over the tallest roofs (30 storeys of 3 m)
// Round the landing plaza (offsets from its middle), out of the way of its fights: the tanker
// parked on the sidewalk behind the rim's planters, where nothing walks through, the depot by
// the middle of a side the other pieces leave free. The corners are not free: the nearest enemy
// groups stand at the crossings beyond them, and the way to them must stay open.
constexpr Vec2 kTanker{9, 41};
constexpr Vec2 kBusStop{33, 0};

float FlatDistance(Vec2 a, const Vec3& b) { return glm::length(a - Vec2(b.x, b.z)); }

Vec3 OnGround(const CityLayout& layout, Vec2 xz) { return {xz.x, layout.SurfaceHeight(xz), xz.y}; }

}  // namespace

DressingPlan PlanDressing(const CityLayout& layout, const Vec3& spawn) {
    DressingPlan plan;
    for (int i : layout.BlocksOf(BlockKind::Park)) plan.ponds.push_back(ParkPond(layout.blocks[static_cast<size_t>(i)]));
    std::sort(plan.ponds.begin(), plan.ponds.end(), [&](const GroundRect& a, const GroundRect& b) {
        return FlatDistance(a.center(), spawn) < FlatDistance(b.center(), spawn);
    });
    const float near = layout.tuning.extent() * 0.5f + kRiverFrom, far = near + kRiverWidth;
    plan.river = {{{-far, -far}, {-near, far}}, {{near, -far}, {far, far}}, {{-near, -far}, {near, -near}}, {{-near, near}, {near, far}}};

    // Roofs a little way out from the landing, nearest first; the prop stands in a corner of the
    // roof, off the middle where a rooftop diamond may lie.
    std::vector<const BuildingPlan*> roofs;
    for (const BuildingPlan& b : layout.buildings)
        if (FlatDistance(b.center, spawn) >= kRoofPropsFrom) roofs.push_back(&b);
    std::sort(roofs.begin(), roofs.end(), [&](const BuildingPlan* a, const BuildingPlan* b) {
        return FlatDistance(a->center, spawn) < FlatDistance(b->center, spawn);
    });
    for (size_t i = 0; i < roofs.size() && i < static_cast<size_t>(kRoofProps); ++i) {
        const BuildingPlan& b = *roofs[i];
        const Vec2 corner = b.center + Vec2(b.size.x, b.size.z) * 0.3f;
        const Vec3 foot{corner.x, layout.SurfaceHeight(b.center) + b.size.y, corner.y};
        (i % 2 == 0 ? plan.radars : plan.turbines).push_back(foot);
    }

    plan.blimpCircle = spawn + Vec3{0, kBlimpHeight, 0};
    const Vec2 home(spawn.x, spawn.z);
    plan.tanker = OnGround(layout, home + kTanker);
    plan.tankerYaw = -90.0f;  // along the sidewalk, its far side to the plaza
    plan.busStop = OnGround(layout, home + kBusStop);
    plan.busStopYaw = -90.0f;  // the shelter's open side and its bay towards the middle
    return plan;
}

void BuildFailedTip(game::MainManager& mm) {
    if (!mm.failedPanel || !mm.failedPanel->transform().Find("Card")) return;
    eng::Transform& screen = mm.failedPanel->transform();
    // Under the card, on the screen's own backdrop.
    eng::Text& tip = UiKit::LabelAt("Tip", screen, "TIP: the ponds and the river are deep - whatever goes in is lost", 32,
                                    UiKit::kGold, {0.5f, 0.5f}, {1100, 56}, {0, -310});
    tip.gameObject().SetActive(false);
    // The failed screen stops the game: the tip comes a beat after the screen, in real time.
    eng::GameObject& timer = eng::GameObject::Create("TipTimer", screen);
    auto& later = timer.AddComponent<game::EnableAfterDelay>();
    later.objToEnable = tip.gameObject();
    later.time = 1.2f;
}

void BuildSceneBehaviours(const CityLayout& layout, const Vec3& spawn, int character) {
    const DressingPlan plan = PlanDressing(layout, spawn);
    std::vector<GroundRect> water = plan.ponds;
    water.insert(water.end(), plan.river.begin(), plan.river.end());
    BuildDeepWater(layout, water);
    BuildRoofProps(plan);
    BuildBlimp(plan);
    BuildTankerSetPiece(plan.tanker, plan.tankerYaw);
    BuildBusDepot(plan.busStop, plan.busStopYaw, character);
}

}  // namespace content
