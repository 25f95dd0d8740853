// The sky dive's volumes on real triggers: what the aeroplane and the falling robot set off
// passing through each kind, and which volumes go away after firing.
#include "SkyDiveFixture.h"

#include "game/modes/TriggerHandlerSkyDive.h"

namespace game::test {
namespace {

// Runs each row on a manager, a volume and a body of its own, and moves the body into the volume
// by hand. A row passes when the phase, the dive button and the volume's active state all match,
// so a volume that ignores the wrong body is tested as strictly as one that fires.
TEST_F(SkyDiveTest, EachVolumeAnswersOnlyTheBodyItIsMeantFor) {
    struct Case {
        const char* name;
        bool autoJump, openHover, jumpButton;
        const char* passes;  // tag of the body moved through the volume
        SkyDivePhase phase;
        bool diveButton, volumeStays;
    };
    // The third row fixes an order: the jump hides the dive button, yet the button must be visible
    // afterwards, so a volume with both flags has to show it after jumping. The last two rows send
    // the wrong body through: nothing changes and the volume stays.
    const Case cases[] = {
        {"drop zone, plane", true, false, false, "Airplane", SkyDivePhase::FreeFall, false, false},
        {"dive-button zone, plane", false, false, true, "Airplane", SkyDivePhase::InPlane, true, true},
        {"both on one volume, plane", true, false, true, "Airplane", SkyDivePhase::FreeFall, true, false},
        {"hoverboard zone, robot", false, true, false, "Player", SkyDivePhase::HoverboardLift, false, false},
        {"hoverboard zone, plane", false, true, false, "Airplane", SkyDivePhase::InPlane, false, true},
        {"drop zone, robot", true, false, false, "Player", SkyDivePhase::InPlane, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkyDiveManager& sky = Build();
        sky.InitPlaneJump();
        eng::GameObject& volume = eng::GameObject::Create("Volume");
        volume.transform().SetPosition({0, -200, 0});
        auto& box = volume.AddComponent<eng::BoxCollider>();
        box.SetSize({20, 20, 20});
        box.SetTrigger(true);
        auto& handler = volume.AddComponent<TriggerHandlerSkyDive>();
        handler.autoJumpFromPlane = c.autoJump;
        handler.openHover = c.openHover;
        handler.enableJumpButton = c.jumpButton;

        eng::GameObject& body = eng::GameObject::Create("Passer");
        body.tag = c.passes;
        // Starts 60 units below the volume's centre. The box reaches 10 down and the body 1 up, so
        // they do not touch until the body is moved.
        body.transform().SetPosition({0, -260, 0});
        body.AddComponent<eng::BoxCollider>().SetSize({2, 2, 2});
        // Kinematic, so that gravity does not move the body and only the positions set here decide
        // when it enters.
        body.AddComponent<eng::Rigidbody>().SetKinematic(true);
        // Lets physics see the body outside first, so that the move counts as an entry.
        Tick(2);
        body.transform().SetPosition({0, -200, 0});
        Tick(3);

        EXPECT_EQ(sky.phase(), c.phase);
        EXPECT_EQ(Shown(sky.diveBtn), c.diveButton);
        EXPECT_EQ(volume.activeSelf(), c.volumeStays);
        eng::DestroyImmediate(body);
        eng::DestroyImmediate(volume);
        // The manager goes too, so the next row's Build does not share the scene with a manager
        // that has already jumped.
        eng::DestroyImmediate(sky.gameObject());
        Tick();
    }
}

TEST_F(SkyDiveTest, ADiveButtonVolumeShowsTheButtonAgainEachTimeThePlanePasses) {
    SkyDiveManager& sky = Build();
    sky.InitPlaneJump();
    eng::GameObject& volume = eng::GameObject::Create("DiveZone");
    volume.transform().SetPosition({0, -200, 0});
    auto& box = volume.AddComponent<eng::BoxCollider>();
    box.SetSize({20, 20, 20});
    box.SetTrigger(true);
    volume.AddComponent<TriggerHandlerSkyDive>().enableJumpButton = true;
    eng::GameObject& plane = eng::GameObject::Create("Passer");
    plane.tag = "Airplane";
    plane.AddComponent<eng::BoxCollider>().SetSize({2, 2, 2});
    plane.AddComponent<eng::Rigidbody>().SetKinematic(true);
    for (int pass = 0; pass < 2; ++pass) {
        // The body has to leave before it can enter again; without the frames spent outside, the
        // second pass would be no new entry.
        plane.transform().SetPosition({0, -260, 0});
        Tick(2);
        // Hidden before each entry, or the second pass would succeed on the button left over from
        // the first.
        sky.diveBtn->SetActive(false);
        plane.transform().SetPosition({0, -200, 0});
        Tick(2);
        EXPECT_TRUE(Shown(sky.diveBtn)) << "pass " << pass;
    }
}

}  // namespace
}  // namespace game::test
