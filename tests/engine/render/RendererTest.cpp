// What each camera draws, decided headless through the frame plan: culling masks, depth order,
// transparent order, instancing of static renderers, and visibility to any camera.
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkyMaterials.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

// Decides what each camera draws by reading the planned frame instead of pixels. SetUp installs a
// renderer without a display and builds one cube mesh and one material that the tests share. The
// helpers place cameras and cubes, Tick turns the scene into a plan, and lastFrame, stats and
// PassOf expose it. Scene edits reach the plan with the next Tick, whereas the visibility queries
// and the screen conversions answer straight from the current scene.
class RendererTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // The base SetUp has to run first because the engine is dereferenced here. The null
        // display is what makes the renderer headless, so hasGpu() reports false.
        renderer = &InstallRenderer(*engine, nullptr);
        cube = MeshBuilder().Box({1, 1, 1}).Build("Cube");
        paint = Material::Create({0.8f, 0.8f, 0.8f}, "Paint");
    }
    Camera& MakeCamera(const char* name, const Vec3& at, const Vec3& lookAt, bool main = false) {
        GameObject& go = GameObject::Create(name);
        if (main) go.tag = "MainCamera";
        go.transform().SetPosition(at);
        // Position comes first, because the direction towards lookAt depends on where the object
        // stands.
        go.transform().LookAt(lookAt);
        return go.AddComponent<Camera>();
    }
    MeshRenderer& MakeCube(const char* name, const Vec3& at, MaterialPtr m = nullptr, int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.layer = layer;
        go.transform().SetPosition(at);
        auto& r = go.AddComponent<MeshRenderer>();
        r.mesh = cube;
        // Cubes made without a material share both mesh and material. The instancing test relies
        // on this, since renderers can join one call only when the two match.
        r.SetSharedMaterial(m ? m : paint);
        return r;
    }
    // Finds the pass by the camera's address, so callers need not know the depth order. Returns
    // null when the camera had no pass in the last frame. The pointer leads into the renderer's
    // own plan, so look it up again after each Tick.
    const CameraPass* PassOf(const Camera& c) const {
        for (const CameraPass& p : renderer->lastFrame().passes)
            if (p.camera == &c) return &p;
        return nullptr;
    }
    Renderer* renderer = nullptr;
    MeshPtr cube;
    MaterialPtr paint;
};

TEST_F(RendererTest, HeadlessFramesPlanEverythingAndNeverTouchGL) {
    MakeCamera("Cam", {0, 0, -10}, {0, 0, 0}, true);
    MakeCube("Cube", {0, 0, 0});
    GameObject::Create("Sun").AddComponent<Light>();
    RenderSettings::skybox = SkyMaterials::DayGradient(Color::White(), Color::White(), Color::Black());
    SubmitQuad2D(Quad2D{{0, 0}, {10, 10}});
    const Billboard spark;
    SubmitBillboards(std::span<const Billboard>(&spark, 1), BillboardBlend::Additive);
    Tick(3);
    // With no context current, any GL call would crash in the driver; none happened.
    EXPECT_EQ(GpuGarbage::Current(), 0u);
    EXPECT_FALSE(renderer->hasGpu());
    EXPECT_EQ(renderer->stats().cameras, 1);
    // Three ticks ran, yet this is the count for one cube: the stats describe a single frame, not
    // a running total.
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    // Six faces of two triangles each.
    EXPECT_EQ(renderer->stats().triangles, 12);
    EXPECT_EQ(renderer->stats().quads2D, 0);
    EXPECT_EQ(ScreenSize(), Vec2(1920, 1080));
    EXPECT_EQ(cube->glVertexArray, 0u) << "nothing was uploaded";
}

TEST_F(RendererTest, CamerasDrawByDepthEachWithItsCullingMask) {
    // The overlay is made first but given the higher depth, so passes in creation order would fail
    // the checks below.
    Camera& overlay = MakeCamera("Overlay", {0, 0, -10}, {0, 0, 0});
    overlay.depth = 5;
    overlay.cullingMask = 1u << 8;
    overlay.clearFlags = CameraClearFlags::Depth;
    Camera& world = MakeCamera("World", {0, 0, -10}, {0, 0, 0}, true);
    world.depth = -1;
    // The exact complement of the overlay's mask: layer 8 belongs to the overlay and every other
    // layer to the world, so each cube is drawn by one camera.
    world.cullingMask = ~(1u << 8);
    MeshRenderer& building = MakeCube("Building", {0, 0, 0});
    MeshRenderer& marker = MakeCube("Marker", {1, 0, 0}, nullptr, 8);
    Tick();

    const auto& passes = renderer->lastFrame().passes;
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].camera, &world) << "lower depth draws first";
    EXPECT_EQ(passes[1].camera, &overlay);
    EXPECT_TRUE(passes[0].Draws(building));
    EXPECT_FALSE(passes[0].Draws(marker));
    EXPECT_TRUE(passes[1].Draws(marker));
    EXPECT_FALSE(passes[1].Draws(building));

    // A disabled camera or a hidden camera object draws nothing; the layer can come back.
    overlay.SetEnabled(false);
    // All bits set now includes bit 8, so the marker moves into the world camera's pass.
    world.cullingMask = ~0u;
    Tick();
    ASSERT_EQ(renderer->lastFrame().passes.size(), 1u);
    EXPECT_TRUE(renderer->lastFrame().passes[0].Draws(marker));
    world.gameObject().SetActive(false);
    Tick();
    EXPECT_TRUE(renderer->lastFrame().passes.empty());
    // The one camera tagged as main sits on an inactive object, and the overlay was never tagged.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RendererTest, HiddenDisabledAndMeshlessRenderersAreNotDrawn) {
    Camera& cam = MakeCamera("Cam", {0, 0, -10}, {0, 0, 0}, true);
    MeshRenderer& shown = MakeCube("Shown", {0, 0, 0});
    // This cube and the next two stand within the camera's view, so their own state must be what
    // excludes them.
    MeshRenderer& disabled = MakeCube("Disabled", {1, 0, 0});
    MeshRenderer& hidden = MakeCube("Hidden", {-1, 0, 0});
    MeshRenderer& empty = MakeCube("Empty", {0, 1, 0});
    // The camera stands at z = -10 and looks towards +z, so this cube is excluded by its place
    // alone.
    MeshRenderer& behind = MakeCube("Behind", {0, 0, -20});
    disabled.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    empty.mesh = nullptr;
    Tick();
    const CameraPass* pass = PassOf(cam);
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->Draws(shown));
    for (const MeshRenderer* r : {&disabled, &hidden, &empty, &behind}) EXPECT_FALSE(pass->Draws(*r)) << r->name();
    hidden.gameObject().SetActive(true);
    Tick();
    // The pass is fetched again because the Tick made a new plan.
    EXPECT_TRUE(PassOf(cam)->Draws(hidden));
}

TEST_F(RendererTest, TransparentRenderersDrawAfterOpaqueFarthestFirst) {
    Camera& cam = MakeCamera("Cam", {0, 0, -10}, {0, 0, 20}, true);
    auto glass = Material::Create({1, 1, 1, 0.4f}, "Glass");
    // From the camera at z = -10 the panes are about 10, 22 and 16 units away. They are made in an
    // order that is neither sorted nor reverse sorted, so the result can't come from creation
    // order.
    MeshRenderer& nearGlass = MakeCube("Near", {0, 0, 0}, glass);
    MeshRenderer& farGlass = MakeCube("Far", {0, 0, 12}, glass);
    MeshRenderer& midGlass = MakeCube("Mid", {0.5f, 0, 6}, glass);
    MakeCube("Wall", {0, 0, 20});
    Tick();
    const CameraPass* pass = PassOf(cam);
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->items.size(), 4u);
    ASSERT_EQ(pass->opaqueCount, 1u);
    EXPECT_FALSE(pass->items[0].transparent);
    // An item names its renderers through indices into this list. The reference is read again
    // after the second Tick, so it counts on lastFrame() returning the same plan object each time.
    const auto& owners = renderer->lastFrame().instanceOwners;
    std::vector<const MeshRenderer*> order;
    // Opaque items fill the front of the list, so the transparent ones start at opaqueCount.
    for (size_t i = pass->opaqueCount; i < pass->items.size(); ++i) {
        EXPECT_TRUE(pass->items[i].transparent);
        order.push_back(owners[pass->items[i].firstInstance]);
    }
    EXPECT_EQ(order, (std::vector<const MeshRenderer*>{&farGlass, &midGlass, &nearGlass}));

    // Moving the camera past the far pane reverses the order next frame.
    cam.transform().SetPosition({0, 0, 30});
    cam.transform().LookAt(Vec3(0, 0, 0));
    Tick();
    pass = PassOf(cam);
    EXPECT_EQ(owners[pass->items.back().firstInstance], &farGlass);
}

TEST_F(RendererTest, StaticRenderersSharingMeshAndMaterialDrawInOneCall) {
    Camera& cam = MakeCamera("Cam", {0, 10, -40}, {0, 0, 0}, true);
    std::vector<MeshRenderer*> city;
    for (int i = 0; i < 50; ++i) {
        // Ten columns and five rows, two units apart: i = 37 gives x = 7 * 2 - 9 = 5 and z = 3 * 2
        // = 6. Unit cubes at that spacing don't touch.
        MeshRenderer& r = MakeCube("Block", {static_cast<float>(i % 10) * 2 - 9, 0, static_cast<float>(i / 10) * 2});
        r.isStatic = true;
        city.push_back(&r);
    }
    // These two share mesh and material with the blocks and differ in not being marked static,
    // which is enough to keep them out of the shared call.
    MakeCube("MovingA", {0, 3, 0});
    MakeCube("MovingB", {2, 3, 0});
    auto other = Material::Create({1, 0, 0}, "Other");
    MeshRenderer& red = MakeCube("RedBlock", {4, 3, 0}, other);
    // Static like the blocks, but its material differs, so it can't join them.
    red.isStatic = true;
    Tick();
    const CameraPass* pass = PassOf(cam);
    ASSERT_NE(pass, nullptr);
    // 50 static blocks in one call, two moving cubes one each, the red block alone.
    EXPECT_EQ(pass->items.size(), 4u);
    EXPECT_EQ(renderer->stats().drawCalls, 4);
    // The red block's call holds a single instance and isn't counted as instanced.
    EXPECT_EQ(renderer->stats().instancedCalls, 1);
    // Triangles are counted per instance, not per call: 50 + 2 + 1 cubes of 12 triangles make 636.
    EXPECT_EQ(renderer->stats().triangles, 53 * 12);
    for (MeshRenderer* r : city) EXPECT_TRUE(pass->Draws(*r));

    // With instancing off, the static blocks fall back to one call for each renderer.
    renderer->instancing = false;
    Tick();
    EXPECT_EQ(renderer->stats().drawCalls, 53);
}

TEST_F(RendererTest, VisibilityToAnyEnabledCameraWorksHeadless) {
    // No Tick runs in this test: the answers come from the live scene, not from a planned frame.
    Camera& cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 10}, true);
    cam.farClipPlane = 100;
    MeshRenderer& front = MakeCube("Front", {0, 0, 10});
    MeshRenderer& behind = MakeCube("Behind", {0, 0, -10});
    MeshRenderer& beyondFar = MakeCube("BeyondFar", {0, 0, 150});
    // 60 units sideways at 10 ahead is about 80 degrees off the view axis.
    MeshRenderer& offToTheSide = MakeCube("Side", {60, 0, 10});
    // Straight ahead and well within the far clip, so the culling mask alone can hide it.
    MeshRenderer& otherLayer = MakeCube("OtherLayer", {0, 0, 12}, nullptr, 5);
    cam.cullingMask = ~(1u << 5);
    struct Row {
        const MeshRenderer* r;
        bool visible;
    };
    for (const Row& row : {Row{&front, true}, Row{&behind, false}, Row{&beyondFar, false}, Row{&offToTheSide, false},
                           Row{&otherLayer, false}})
        EXPECT_EQ(Renderer::IsVisibleToAnyCamera(*row.r), row.visible) << row.r->name();

    // A second camera looking back sees what is behind the first; disabling it hides it again.
    Camera& rear = MakeCamera("Rear", {0, 0, 0}, {0, 0, -10});
    EXPECT_TRUE(behind.isVisible());
    rear.SetEnabled(false);
    EXPECT_FALSE(behind.isVisible());
    cam.farClipPlane = 200;
    EXPECT_TRUE(beyondFar.isVisible()) << "the far clip is read live";
    front.SetEnabled(false);
    EXPECT_FALSE(front.isVisible()) << "a disabled renderer is never visible";
}

TEST_F(RendererTest, ScreenPointsAndRaysAgree) {
    SetHeadlessScreenSize({800, 600});
    Camera& cam = MakeCamera("Cam", {1, 2, -5}, {0, 0, 5}, true);
    EXPECT_FLOAT_EQ(cam.aspect(), 800.0f / 600.0f);
    const Vec3 target(0.7f, 0.4f, 5.0f);
    const Vec3 s = cam.WorldToScreenPoint(target);
    // The z of a screen point is its depth, positive in front of the camera. ScreenToWorldPoint
    // below needs that same z to get back to the target.
    EXPECT_GT(s.z, 0);
    const Ray ray = cam.ScreenPointToRay({s.x, s.y});
    const Vec3 toTarget = Normalized(target - ray.origin);
    // For unit vectors this allows an angle of roughly a quarter of a degree.
    EXPECT_GT(glm::dot(toTarget, ray.direction), 0.99999f);
    const Vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::length(back - target), 0, 1e-3f);
    // The centre of the screen is straight ahead; a point above the camera has a smaller y (y down).
    const Vec3 centre = cam.WorldToScreenPoint(cam.transform().position() + cam.transform().forward() * 10.0f);
    EXPECT_NEAR(centre.x, 400, 0.01f);
    EXPECT_NEAR(centre.y, 300, 0.01f);
    EXPECT_LT(cam.WorldToScreenPoint(cam.transform().position() + cam.transform().forward() * 10.0f + Vec3(0, 1, 0)).y, 300);
    // A viewport rect in the top-right quarter maps there.
    cam.rect = {0.5f, 0, 0.5f, 0.5f};
    // The rect spans x from 400 to 800 and, with y counted from the top, y from 0 to 300. Its
    // middle is (600, 150).
    const Vec3 quarter = cam.WorldToScreenPoint(cam.transform().position() + cam.transform().forward() * 10.0f);
    EXPECT_NEAR(quarter.x, 600, 0.01f);
    EXPECT_NEAR(quarter.y, 150, 0.01f);
}

TEST_F(RendererTest, MainCameraIsTheFirstEnabledTaggedOne) {
    // Made first but untagged, so being the earliest camera isn't enough to become main.
    Camera& plain = MakeCamera("Plain", {0, 0, 0}, {0, 0, 1});
    Camera& first = MakeCamera("First", {0, 0, 0}, {0, 0, 1}, true);
    Camera& second = MakeCamera("Second", {0, 0, 0}, {0, 0, 1}, true);
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    Destroy(second.gameObject());
    Tick();
    // The first camera still has its tag but is disabled, and the plain one has none.
    EXPECT_EQ(Camera::main(), nullptr);
    // The disabled camera is missing too: the list holds enabled cameras.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&plain});
}

TEST_F(RendererTest, FarRenderersDrawTheirFarMeshOrNothing) {
    const MeshPtr coarse = MeshBuilder().Plane({1, 1}).Build("Coarse");
    MakeCamera("Cam", {0, 0, 0}, {0, 0, 1}, true);
    struct Case {
        float z;
        bool hasFarMesh;
        const Mesh* drawn;  // nullptr: not drawn at all
    };
    const Case cases[] = {
        {10, true, cube.get()},   {10, false, cube.get()},  // near: the full mesh
        {80, true, coarse.get()}, {80, false, nullptr},     // far: the far mesh, or nothing
    };
    std::vector<MeshRenderer*> made;
    for (const Case& c : cases) {
        // Props at the same distance stand on opposite sides, four units apart, so the pairs don't
        // overlap.
        MeshRenderer& r = MakeCube("Prop", {c.hasFarMesh ? 2.0f : -2.0f, 0, c.z});
        // Lies between the two tested distances, 10 and 80.
        r.lodDistance = 50;
        if (c.hasFarMesh) r.lodMesh = coarse;
        made.push_back(&r);
    }
    MeshRenderer& plain = MakeCube("Plain", {0, 0, 200});  // no far detail: drawn at any distance
    Tick(1);
    const FramePlan& plan = renderer->lastFrame();
    ASSERT_EQ(plan.passes.size(), 1u);
    // Finds the item whose instance range covers the renderer and returns that item's mesh.
    // Searching the whole range matters because one item may stand for several renderers. Null
    // means that no item draws it.
    auto meshOf = [&](const MeshRenderer& r) -> const Mesh* {
        for (const DrawItem& item : plan.passes[0].items)
            for (uint32_t i = item.firstInstance; i < item.firstInstance + item.instanceCount; ++i)
                if (plan.instanceOwners[i] == &r) return item.mesh.get();
        return nullptr;
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(meshOf(*made[i]), cases[i].drawn) << "at " << cases[i].z << " m, far mesh " << cases[i].hasFarMesh;
    EXPECT_EQ(meshOf(plain), cube.get());
    // Both near props, the far one with a coarse mesh, and the plain cube; the far prop without
    // one is dropped.
    EXPECT_EQ(renderer->stats().renderersDrawn, 4);
}

TEST_F(RendererTest, WhatStandsWhollyBeyondTheFogIsLeftOut) {
    Camera& cam = MakeCamera("Cam", {0, 0, 0}, {0, 0, 1}, true);
    // Far beyond every cube, so the clip plane can't be what removes one.
    cam.farClipPlane = 1000;
    MeshRenderer& inside = MakeCube("Inside", {0, 0, 90});
    MeshRenderer& beyond = MakeCube("Beyond", {0, 0, 150});
    MeshRenderer& straddling = MakeCube("Straddling", {0, 0, 130});
    // Its centre at 130 is past the fog's end at 100 but its near side is not, so a check on the
    // centre alone would wrongly drop it.
    straddling.transform().SetLocalScale({10, 10, 70});  // from 95 m to 165 m
    RenderSettings::fogStartDistance = 50;
    RenderSettings::fogEndDistance = 100;
    for (bool fog : {true, false}) {
        RenderSettings::fog = fog;
        Tick(1);
        const CameraPass* pass = PassOf(cam);
        ASSERT_NE(pass, nullptr);
        EXPECT_TRUE(pass->Draws(inside)) << "fog " << fog;
        EXPECT_TRUE(pass->Draws(straddling)) << "fog " << fog;
        // With fog off, the end distance no longer counts and the cube at 150 is drawn.
        EXPECT_EQ(pass->Draws(beyond), !fog) << "fog " << fog;
    }
}

}  // namespace
}  // namespace eng
