/*
 * Turns the city's layout into flat coloured rectangles for the corner map, then builds the view
 * that shows them, an arrow for the player and a yellow frame. The plan is made in a step of its
 * own, so a caller can append more areas before handing it to the builder. The view holds the one
 * shared target: the transform handler's callback sets it and the arrow reads it back, so map and
 * arrow follow the same body.
 */
#include "content/world/LevelMinimap.h"

#include "content/city/CityPalette.h"
#include "content/city/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/TransformHandler.h"
#include "packages/minimap/MinimapMarker.h"
#include "packages/minimap/MinimapView.h"

namespace content {
namespace {

using eng::Color;

/// Map colours: the city's own, a shade brighter so the small map reads at a glance.
constexpr Color kMapRoad{0.16f, 0.17f, 0.2f, 1};
constexpr Color kMapBuilding{0.42f, 0.46f, 0.55f, 1};

/// A thin frame round the map's window part, on a canvas over the game.
eng::GameObject& Frame() {
    eng::Canvas& canvas = eng::CreateCanvas("MinimapFrame", 9);
    const float x0 = kMinimapRect.x, x1 = kMinimapRect.x + kMinimapRect.z;
    // The rectangle counts y from the top while anchors count from the bottom, so both edges are
    // flipped: top is 1 - 0.315 = 0.685 and bottom is 0.685 - 0.22 = 0.465.
    const float top = 1.0f - kMinimapRect.y, bottom = 1.0f - kMinimapRect.y - kMinimapRect.w;
    struct Bar {
        eng::Vec2 min, max, size;
    };
    // Each bar's anchors stretch it along one side, and the size adds 6 units of thickness across
    // it. The 8 along it lets neighbouring bars overlap, which closes the corners.
    const Bar bars[] = {
        {{x0, top}, {x1, top}, {8, 6}},      {{x0, bottom}, {x1, bottom}, {8, 6}},
        {{x0, bottom}, {x0, top}, {6, 8}},   {{x1, bottom}, {x1, top}, {6, 8}},
    };
    for (const Bar& b : bars) {
        eng::RectTransform& rt = eng::CreateUiObject("Edge", canvas.transform());
        rt.anchorMin = b.min;
        rt.anchorMax = b.max;
        rt.sizeDelta = b.size;
        auto& img = rt.gameObject().AddComponent<eng::Image>();
        img.color = {0.95f, 0.85f, 0.4f, 1};
        img.raycastTarget = false;
    }
    return canvas.gameObject();
}

}  // namespace

minimap::MapPlan CityMapPlan(const CityLayout& layout) {
    minimap::MapPlan plan;
    plan.background = CityPalette::kOuterGround;
    const float half = layout.tuning.extent() * 0.5f;
    // The road is one square centred on the origin, listed before the blocks and buildings that
    // lie on it, so it shows only where they leave gaps. Keep this order from the ground up.
    plan.areas.push_back({{-half, -half}, {half, half}, kMapRoad});
    for (const CityBlock& b : layout.blocks) {
        plan.areas.push_back({b.kerb.min, b.kerb.max, CityPalette::kSidewalk});
        Color inner = CityPalette::kPaving;
        if (b.kind == BlockKind::Park) inner = CityPalette::kLawn;
        if (b.kind == BlockKind::Plaza) inner = CityPalette::kPlaza;
        if (b.kind == BlockKind::Ramps) inner = CityPalette::kRampYellow;
        plan.areas.push_back({b.inner.min, b.inner.max, inner});
    }
    for (const BuildingPlan& p : layout.buildings) {
        const GroundRect r = p.rect();
        plan.areas.push_back({r.min, r.max, kMapBuilding});
    }
    return plan;
}

void BuildLevelMinimap(game::MainManager& mm, game::TransformHandler& th, const minimap::MapPlan& plan,
                       eng::Transform* showWith) {
    minimap::MinimapView& view = minimap::MinimapView::Create(plan, Layers::Minimap, kMinimapRect);
    view.radius = 90.0f;
    if (mm.Robot) view.SetTarget(mm.Robot->transform());
    // The callback can outlive the view, so it holds a Ref, which tests false once the view is
    // gone, where a plain reference would dangle.
    eng::Ref<minimap::MinimapView> ref(view);
    th.setMinimapTarget = [ref](eng::Transform& t) {
        if (ref) ref->SetTarget(t);
    };
    auto& arrow = minimap::MinimapMarker::Create("PlayerMarker", minimap::MarkerShape::Arrow, 16.0f, Color::White(),
                                                 Layers::Minimap, minimap::kMapPlaneY + 3.0f);
    // Asked through the view and not stored, so a form switch needs no second update here. The
    // result is null when the view is gone or has no target yet.
    arrow.followWhat = [ref]() -> eng::Transform* { return ref ? ref->target.get() : nullptr; };
    arrow.turnWithFollow = true;
    eng::GameObject& frame = Frame();
    if (showWith)
        for (eng::GameObject* go : {&view.gameObject(), &frame}) go->transform().SetParent(showWith, true);
}

}  // namespace content
