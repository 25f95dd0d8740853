// What the render module remembers belongs to its engine: the next engine starts with no
// cameras, lights or renderers and lays out against the default screen, whatever the last set.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

using RenderWorldTest = EngineTest;

TEST_F(RenderWorldTest, AHeadlessScreenSizeAndTheLiveComponentsGoWithTheirEngine) {
    SetHeadlessScreenSize({800, 600});
    GameObject& view = GameObject::Create("View");
    view.tag = "MainCamera";
    view.AddComponent<Camera>();
    GameObject::Create("Sun").AddComponent<Light>();
    GameObject::Create("Box").AddComponent<MeshRenderer>();
    ASSERT_EQ(ScreenSize(), Vec2(800, 600));
    ASSERT_EQ(RenderWorld::Cameras().size(), 1u);
    ASSERT_EQ(RenderWorld::Lights().size(), 1u);
    ASSERT_EQ(RenderWorld::Renderers().size(), 1u);

    Restart();
    EXPECT_EQ(ScreenSize(), Vec2(1920, 1080)) << "the next engine lays out against the default screen";
    EXPECT_TRUE(RenderWorld::Cameras().empty());
    EXPECT_TRUE(RenderWorld::Lights().empty());
    EXPECT_TRUE(RenderWorld::Renderers().empty());
    EXPECT_EQ(Camera::main(), nullptr);

    SetHeadlessScreenSize({0, -5});
    EXPECT_EQ(ScreenSize(), Vec2(1, 1)) << "a size is at least one pixel each way";
}

}  // namespace
}  // namespace eng::test
