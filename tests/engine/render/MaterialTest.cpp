// Shared materials change for every user; copies are private; named properties behave the way
// the game's glass, damage flash and wreck burn-out use them.
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace eng {
namespace {

// Drives materials through the handles that renderers hold: one is created, put on a renderer,
// changed through one handle and read back through another. A shared handle passes a write on to
// its other holders, Copy() splits off an independent material, and a slot list is edited locally
// and takes effect once it is set again. Named properties go through the same object, some of them
// backed by plain fields such as color and emission.
class MaterialTest : public test::EngineTest {};

TEST_F(MaterialTest, SharedMaterialReachesEveryRendererACopyDoesNot) {
    auto glass = Material::Create({0.6f, 0.8f, 1.0f, 1.0f}, "Glass");
    auto& a = GameObject::Create("CarA").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("CarB").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(glass);
    b.SetSharedMaterial(glass);

    // Only alpha changes here, from 1.0 to 0.3, so the tint stays and the drop in alpha alone has
    // to make the material transparent.
    Color c = a.sharedMaterial()->color;
    c.a = 0.3f;
    a.sharedMaterial()->SetColor("_Color", c);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->GetColor("_Color").a, 0.3f);
    EXPECT_TRUE(b.sharedMaterial()->isTransparent());

    // Renderer b moves to the copy before the copy turns white, so glass, still held by a, must
    // keep its alpha of 0.3.
    MaterialPtr own = glass->Copy();
    b.SetSharedMaterial(own);
    own->SetColor("_Color", Color::White());
    EXPECT_FLOAT_EQ(a.sharedMaterial()->color.a, 0.3f);
    EXPECT_EQ(own->name, "Glass (Instance)");
    EXPECT_EQ(own->Copy()->name, "Glass (Instance)") << "copies of copies do not pile up suffixes";
}

TEST_F(MaterialTest, MaterialSlotsAreReadChangedAndWrittenBack) {
    auto& r = GameObject::Create("Bus").AddComponent<MeshRenderer>();
    auto body = Material::Create(Color::White(), "Body"), windows = Material::Create(Color::Black(), "Windows");
    r.SetMaterials({body, windows});
    std::vector<MaterialPtr> list = r.materials();
    list[1] = Material::Create({1, 0, 0}, "Skin");
    EXPECT_EQ(r.materials()[1], windows) << "editing the list copy changes nothing until written back";
    r.SetMaterials(list);
    EXPECT_EQ(r.MaterialFor(1)->name, "Skin");
    EXPECT_EQ(r.MaterialFor(5)->name, "Skin") << "extra sub-meshes use the last material";
    // Setting the single shared material replaces slot 0 and leaves the list two entries long.
    r.SetSharedMaterial(windows);
    EXPECT_EQ(r.materials().size(), 2u);
    EXPECT_EQ(r.materials()[0], windows);
}

TEST_F(MaterialTest, NamedPropertiesMapOntoFieldsAndStoreTheRest) {
    Material m(Color::White(), "Droid");
    m.SetColor("_EmissionColor", {0.5f, 0.2f, 0.1f});
    EXPECT_FLOAT_EQ(m.emission.r, 0.5f);
    EXPECT_TRUE(m.HasProperty("_DamageColor"));
    EXPECT_EQ(m.GetColor("_DamageColor"), Color::Clear()) << "no flash until the game raises its alpha";
    m.SetColor("_DamageColor", {1, 0, 0, 0.5f});
    EXPECT_EQ(m.GetColor("_DamageColor"), Color(1, 0, 0, 0.5f));

    // Both values are read before anything sets them, so these are the defaults: fully visible and
    // not burnt.
    EXPECT_FLOAT_EQ(m.GetFloat("_Visibility"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_BurnLevel"), 0.0f);
    EXPECT_FALSE(m.isTransparent());
    // The colour's alpha is still 1, so the 0.25 comes from the visibility value alone, and
    // transparency follows the effective alpha.
    m.SetFloat("_Visibility", 0.25f);
    EXPECT_FLOAT_EQ(m.EffectiveAlpha(), 0.25f);
    EXPECT_TRUE(m.isTransparent()) << "fading out moves the wreck into the blended queue";

    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    // An unknown colour reads as black and logs a warning, so this read has to come before the log
    // check. Setting an unknown name stores it instead, after which HasProperty finds it.
    EXPECT_EQ(m.GetColor("_Glossiness"), Color::Black());
    EXPECT_TRUE(Log::CapturedContains("has no colour \"_Glossiness\"", LogLevel::Warning));
    m.SetFloat("_Glossiness", 0.7f);
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
}

TEST_F(MaterialTest, CloningAnObjectSharesItsMaterials) {
    auto paint = Material::Create({0, 1, 0}, "Paint");
    GameObject& car = GameObject::Create("Car");
    auto& r = car.AddComponent<MeshRenderer>();
    r.mesh = MeshBuilder().Box({1, 1, 1}).Build();
    r.SetSharedMaterial(paint);
    GameObject& copy = Instantiate(car);
    auto* r2 = copy.GetComponent<MeshRenderer>();
    ASSERT_NE(r2, nullptr);
    // Handles are compared, not contents: recolouring the paint would therefore change both cars.
    EXPECT_EQ(r2->sharedMaterial(), paint);
    EXPECT_EQ(r2->mesh, r.mesh);
}

}  // namespace
}  // namespace eng
