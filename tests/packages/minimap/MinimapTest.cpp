// The corner map on a headless engine: the view stands over its target and turns with it, the
// map layer stays the map's own, markers follow what they mark, and the plan becomes one mesh.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "packages/minimap/MinimapMarker.h"
#include "packages/minimap/MinimapView.h"
#include "support/EngineFixture.h"

#include <cmath>

namespace minimap {
namespace {

constexpr int kLayer = 30;

class MinimapTest : public eng::test::EngineTest {
protected:
    static MapPlan Plan() {
        MapPlan p;
        p.areas.push_back({{-100, -100}, {100, 100}, {0.2f, 0.2f, 0.2f, 1}});
        p.areas.push_back({{10, 10}, {30, 30}, {0.3f, 0.6f, 0.3f, 1}});
        return p;
    }
};

TEST_F(MinimapTest, TheViewStandsOverItsTargetAndTurnsSoTheTargetFacesUp) {
    struct Case {
        float yaw;
        bool rotate;
    };
    for (Case c : {Case{0, true}, Case{90, true}, Case{200, true}, Case{90, false}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << (c.rotate ? ", turning" : ", north up"));
        MinimapView& view = MinimapView::Create(Plan(), kLayer, {0.7f, 0.05f, 0.25f, 0.3f});
        view.rotateWithTarget = c.rotate;
        eng::GameObject& body = eng::GameObject::Create("Body");
        body.transform().SetPosition({40, 3, -20});
        body.transform().SetEulerAngles({0, c.yaw, 0});
        view.SetTarget(body.transform());
        Tick();
        EXPECT_NEAR(view.transform().position().x, 40, 1e-3);
        EXPECT_NEAR(view.transform().position().z, -20, 1e-3);
        const eng::Vec3 at = body.transform().position();
        const eng::Vec2 centre = view.ViewPointOf(at);
        EXPECT_NEAR(centre.x, 0.5f, 1e-3);
        EXPECT_NEAR(centre.y, 0.5f, 1e-3);
        // Ahead of the body is up on the map when it turns; north is up when it does not.
        const eng::Vec3 up = c.rotate ? body.transform().forward() : eng::Vec3{0, 0, 1};
        const eng::Vec3 right = c.rotate ? body.transform().right() : eng::Vec3{1, 0, 0};
        const eng::Vec2 ahead = view.ViewPointOf(at + up * 30.0f), side = view.ViewPointOf(at + right * 30.0f);
        EXPECT_NEAR(ahead.x, 0.5f, 1e-3);
        EXPECT_LT(ahead.y, 0.4f) << "y runs from the top";
        EXPECT_GT(side.x, 0.6f);
        EXPECT_NEAR(side.y, 0.5f, 1e-3);
        eng::DestroyImmediate(view.gameObject());
        eng::DestroyImmediate(body);
        Tick();
    }
}

TEST_F(MinimapTest, OnlyTheMapDrawsItsLayer) {
    eng::GameObject& world = eng::GameObject::Create("WorldCamera");
    auto& cam = world.AddComponent<eng::Camera>();
    MinimapView& view = MinimapView::Create(Plan(), kLayer, {0.7f, 0.05f, 0.25f, 0.3f});
    Tick();
    EXPECT_EQ(cam.cullingMask & (1u << kLayer), 0u);
    EXPECT_NE(cam.cullingMask & 1u, 0u) << "the world camera keeps everything else";
    EXPECT_EQ(view.camera()->cullingMask, 1u << kLayer);
    // A camera switched in later (a vehicle's) is kept off the map too.
    eng::GameObject& later = eng::GameObject::Create("LaterCamera");
    auto& cam2 = later.AddComponent<eng::Camera>();
    Tick();
    EXPECT_EQ(cam2.cullingMask & (1u << kLayer), 0u);
}

TEST_F(MinimapTest, AShortSightedFogOfTheSceneLeavesTheMapInItsOwnColours) {
    // A scene whose fog begins 40 m out and ends at 200 m (a city seen from the street).
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogStartDistance = 40.0f;
    eng::RenderSettings::fogEndDistance = 200.0f;
    eng::Renderer& renderer = eng::InstallRenderer(*engine, nullptr);
    MinimapView& view = MinimapView::Create(Plan(), kLayer, {0.7f, 0.05f, 0.25f, 0.3f});
    eng::GameObject& body = eng::GameObject::Create("Body");
    body.transform().SetPosition({20, 0, 15});
    view.SetTarget(body.transform());
    Tick(2);
    const eng::CameraPass* map = nullptr;
    for (const eng::CameraPass& pass : renderer.lastFrame().passes)
        if (pass.camera == view.camera()) map = &pass;
    ASSERT_TRUE(map) << "the map camera drew no pass";
    EXPECT_FALSE(map->items.empty()) << "the plan was left out as lying beyond the fog";
    EXPECT_LT(map->position.y - kMapPlaneY, eng::RenderSettings::fogStartDistance) << "the plan lies in the fog";
    eng::RenderSettings::Reset();
}

TEST_F(MinimapTest, MarkersStandOverWhatTheyFollowOnTheMapPlane) {
    eng::GameObject& a = eng::GameObject::Create("A");
    a.transform().SetPosition({5, 8, 9});
    a.transform().SetEulerAngles({0, 45, 0});
    eng::GameObject& b = eng::GameObject::Create("B");
    b.transform().SetPosition({-30, 2, 12});
    MinimapMarker& fixed = MinimapMarker::Create("Fixed", MarkerShape::Disc, 4, eng::Color::White(), kLayer, kMapPlaneY + 1);
    fixed.transform().SetPosition({70, kMapPlaneY + 1, 70});
    MinimapMarker& arrow = MinimapMarker::Create("Arrow", MarkerShape::Arrow, 4, eng::Color::White(), kLayer, kMapPlaneY + 2);
    arrow.follow = a.transform();
    arrow.turnWithFollow = true;
    Tick();
    EXPECT_EQ(fixed.transform().position(), (eng::Vec3{70, kMapPlaneY + 1, 70}));
    EXPECT_EQ(fixed.gameObject().layer, kLayer);
    EXPECT_NEAR(arrow.transform().position().x, 5, 1e-4);
    EXPECT_NEAR(arrow.transform().position().y, kMapPlaneY + 2, 1e-4);
    EXPECT_NEAR(arrow.transform().eulerAngles().y, 45, 1e-2);
    // What followWhat returns wins over `follow`, every frame.
    eng::Transform* current = &b.transform();
    arrow.followWhat = [&current] { return current; };
    Tick();
    EXPECT_NEAR(arrow.transform().position().x, -30, 1e-4);
    current = nullptr;  // nothing now: back to `follow`
    Tick();
    EXPECT_NEAR(arrow.transform().position().x, 5, 1e-4);
}

TEST_F(MinimapTest, ThePlanIsOneMeshAndEmptyAreasAddNothing) {
    MapPlan plan = Plan();
    eng::GameObject& two = MinimapView::BuildMap(plan, kLayer, kMapPlaneY);
    plan.areas.push_back({{5, 5}, {5, 9}, eng::Color::White()});  // no width
    eng::GameObject& three = MinimapView::BuildMap(plan, kLayer, kMapPlaneY);
    const auto& m2 = *two.GetComponent<eng::MeshRenderer>()->mesh;
    const auto& m3 = *three.GetComponent<eng::MeshRenderer>()->mesh;
    EXPECT_EQ(m2.vertexCount(), m3.vertexCount());
    EXPECT_EQ(two.layer, kLayer);
    // The later area lies over the earlier one, both within half a metre of the plane.
    const eng::Bounds& b = m2.bounds();
    EXPECT_GT(b.max().y, b.min().y);
    EXPECT_LE(b.max().y - b.min().y, 0.5f);
}

}  // namespace
}  // namespace minimap
