// Every tagged volume of the world on a real trigger contact: which body and state it answers,
// what it sets off, and what leaving it undoes.
#include "WorldFixture.h"

#include "game/levelflow/TriggerHandler.h"
#include "game/modes/SkateBoarder.h"
#include "packages/character/ThirdPersonController.h"

namespace game::test {
namespace {

/// Stands in for the body's nitro-refill handling: counts the calls routed to it by name.
class NitroProbe : public eng::Behaviour {
public:
    // Kept per probe, and each table row adds a new probe, so the counts start from zero for every
    // row.
    int shown = 0, hidden = 0;
    // Binds the two message names to the counters, so a call sent by name to the body lands here.
    // The table is static and shared by all probes; the names must match the sender's strings
    // exactly.
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{
            eng::Op("ShowNitroFillButton", &NitroProbe::Show),
            eng::Op("HideNitroFillButton", &NitroProbe::Hide),
        };
        return table;
    }
    void Show() { ++shown; }
    void Hide() { ++hidden; }
};

class WorldTriggersTest : public WorldTest {};

TEST_F(WorldTriggersTest, EachTagReachesItsHandlerOnlyForTheBodyAndStateItAsks) {
    // One value per visible outcome. Each check compares what is shown with whether the row
    // expects it, so a row also fails when some other tag's outcome appears.
    enum class Saw { FillNotice, SwitchNotice, DesertBtn, CityBtn, LabOpened, Treasure, SkatePanel, HoverPanel, Stunt, Nothing };
    struct Case {
        const char* tag;
        bool robot, car, power;
        Saw saw;
    };
    // Rows with the same tag vary the body or the power flag to show what the handler asks for.
    // The filling station gives a car the fill notice but a robot the switch notice, while the
    // treasure box pays even during a power.
    const Case cases[] = {
        {"NosFillingStation", false, true, false, Saw::FillNotice},
        {"NosFillingStation", true, false, false, Saw::SwitchNotice},
        {"TeleportToDesert", true, false, false, Saw::DesertBtn},
        {"TeleportToDesert", true, false, true, Saw::Nothing},
        {"TeleportToDesert", false, true, false, Saw::Nothing},
        {"TeleportToCity", true, false, false, Saw::CityBtn},
        {"TeleportToCity", true, false, true, Saw::Nothing},
        {"LabDoor", true, false, false, Saw::LabOpened},
        {"TreasureBox", true, false, true, Saw::Treasure},
        {"Skateboard", true, false, false, Saw::SkatePanel},
        {"Skateboard", true, false, true, Saw::Nothing},
        {"Skateboard", false, true, false, Saw::Nothing},
        {"Hoverboard", true, false, false, Saw::HoverPanel},
        {"SlopeStuntTrigger", false, true, false, Saw::Stunt},
        {"Building", true, false, false, Saw::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.robot ? " robot" : " car") << (c.power ? " in a power" : ""));
        // Reset for every row so payments do not add up: the treasure row must end at 6000, the
        // stunt row at 1050 and the others at 1000.
        eng::PlayerPrefs::SetInt("CashEarned", 1000);
        MainManager& mm = Level();
        DesertGameManager& desert = Desert();
        eng::GameObject& body = Body(c.robot, c.car);
        body.GetComponent<PowersHandler>()->isPerformingPower = c.power;
        auto& probe = body.AddComponent<NitroProbe>();
        auto& boards = body.AddComponent<SkateBoarder>();
        boards.rewardedVideoPanelForSkateboard = Obj("SkatePanel", false);
        boards.rewardedVideoPanelForHovreboard = Obj("HoverPanel", false);
        body.AddComponent<TriggerHandler>();
        eng::GameObject& volume = Volume(c.tag);
        auto* box = volume.GetComponent<eng::BoxCollider>();
        // The body is still at z -100, far outside a volume that reaches 3 from the origin, so the
        // move that follows is a fresh entry.
        Tick(2);
        body.transform().SetPosition({0, 0, 0});
        Tick(3);

        EXPECT_EQ(Shown(mm.fillYourNitroNotification), c.saw == Saw::FillNotice);
        EXPECT_EQ(probe.shown, c.saw == Saw::FillNotice ? 1 : 0);
        EXPECT_EQ(Shown(mm.switchToVehicleForNitroNotification), c.saw == Saw::SwitchNotice);
        EXPECT_EQ(Shown(desert.teleportToDesertButton), c.saw == Saw::DesertBtn);
        EXPECT_EQ(Shown(desert.teleportToCityBtn), c.saw == Saw::CityBtn);
        // The manager must remember this very volume as the teleport device, and only in the rows
        // where a teleport button appears.
        EXPECT_EQ(desert.teleportDeviceTemp == &volume, c.saw == Saw::DesertBtn || c.saw == Saw::CityBtn);
        EXPECT_EQ(Shown(desert.labBoss), c.saw == Saw::LabOpened);
        // The treasure box is the one volume that is switched off as a whole; the door and the
        // boards lose only their collider.
        EXPECT_EQ(volume.activeSelf(), c.saw != Saw::Treasure);
        EXPECT_EQ(Shown(boards.rewardedVideoPanelForSkateboard), c.saw == Saw::SkatePanel);
        EXPECT_EQ(Shown(boards.rewardedVideoPanelForHovreboard), c.saw == Saw::HoverPanel);
        const bool colliderOff = c.saw == Saw::LabOpened || c.saw == Saw::SkatePanel || c.saw == Saw::HoverPanel;
        EXPECT_EQ(box->enabled(), !colliderOff);
        const int paid = c.saw == Saw::Treasure ? 5000 : c.saw == Saw::Stunt ? 50 : 0;
        EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 1000 + paid);

        // Leaving undoes what a station and the devices show.
        body.transform().SetPosition({0, 0, -100});
        Tick(3);
        // Leaving sends the hide message once for a car at the station. A robot there got the
        // other notice, so no hide is expected for it.
        EXPECT_EQ(probe.hidden, c.saw == Saw::FillNotice ? 1 : 0);
        EXPECT_FALSE(Shown(desert.teleportToDesertButton));
        EXPECT_FALSE(Shown(desert.teleportToCityBtn));

        // The next row builds its own level, desert, body and volume, so these are destroyed at
        // once; left alive, the old volume at the origin would also touch the next body.
        for (eng::GameObject* go : {&body, &volume, &mm.gameObject(), &desert.gameObject()}) eng::DestroyImmediate(*go);
        Tick();
    }
}

TEST_F(WorldTriggersTest, TheLabDoorOpensOnceAndTheTreasurePaysOnce) {
    eng::PlayerPrefs::SetInt("CashEarned", 0);
    Level();
    DesertGameManager& desert = Desert();
    eng::GameObject& body = Body(true, false);
    body.AddComponent<TriggerHandler>();
    eng::GameObject& door = Volume("LabDoor");
    eng::GameObject& chest = Volume("TreasureBox");
    // The door spans z -3 to 3 and the chest 17 to 23, so the body, 1 deep, touches one volume at
    // a time.
    chest.transform().SetPosition({0, 0, 20});
    for (int pass = 0; pass < 2; ++pass) {
        // Going back out on each pass makes the next arrival a new entry instead of a contact that
        // simply continues.
        body.transform().SetPosition({0, 0, -100});
        Tick(3);
        body.transform().SetPosition({0, 0, 0});
        Tick(3);
        desert.labBoss->SetActive(false);  // a second opening would show it again
        body.transform().SetPosition({0, 0, 20});
        Tick(3);
    }
    EXPECT_FALSE(door.GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(Shown(desert.labBoss)) << "the door's trigger fired a second time";
    // Two passes over the chest leave 5000 rather than 10000, because the first contact switches
    // the box off.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("CashEarned"), 5000);
}

}  // namespace
}  // namespace game::test
