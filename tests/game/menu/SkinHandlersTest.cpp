// The skin behaviours: each writes its character's material into the slots it owns and leaves the
// others alone, follows the shown or the played character as it should, and applies when enabled
// or when its scene starts.
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/CarStoreHandler.h"
#include "game/menu/FlyingCarStoreHandler.h"
#include "game/menu/JetAnimStoreHandler.h"
#include "game/menu/PlayerSelection.h"
#include "game/menu/PlayerStoreHandler.h"
#include "game/menu/StoreBusHandler.h"
#include "game/menu/StoreCarHandler.h"
#include "game/menu/StoreFlyingCarHandler.h"
#include "game/menu/StoreHeliHandler.h"
#include "game/menu/StoreRobotHandler.h"
#include "game/menu/StoreSpaceShipHandler.h"
#include "support/GameFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using eng::MaterialPtr;
using game::PlayerSelection;

// Gives every skin behaviour the same five paints and checks which slots of a renderer it
// overwrites. The shown and the played character are static indexes, held at different values
// here, so the paint found in a slot tells which of them the skin followed: Paint1 for shown,
// Paint3 for played. Each test adds the skin to a hidden object, fills in its fields and then
// shows the object, because a skin paints when enabled or at scene start and needs its fields by
// then. A slot that was left alone still carries its Blank name.
constexpr int kShown = 1, kPlayed = 3;

class SkinHandlers : public eng::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerSelection::playerIndex = kShown;
        PlayerSelection::selectedPlayerIndex = kPlayed;
        // One paint per character, so the number in the name is the character's index.
        for (int c = 0; c < 5; ++c) paint.push_back(eng::Material::Create(eng::Color::White(), "Paint" + std::to_string(c)));
        // The number in a Blank name is the slot it starts in, which also reveals a material that
        // moved to another slot.
        for (int s = 0; s < 3; ++s) blank.push_back(eng::Material::Create(eng::Color::White(), "Blank" + std::to_string(s)));
        def = eng::Material::Create(eng::Color::White(), "Default");
    }
    void TearDown() override {
        // The indexes are static and outlive the fixture, so they go back to 0 for whatever test
        // runs next.
        PlayerSelection::playerIndex = 0;
        PlayerSelection::selectedPlayerIndex = 0;
        GameTest::TearDown();
    }
    /// A renderer with `slots` blank materials on a hidden object, so a skin added to it waits.
    eng::MeshRenderer& Renderer(eng::GameObject& host, int slots) {
        // A child of the host, so it is hidden and shown together with it.
        eng::GameObject& go = eng::GameObject::Create("Part", host.transform());
        auto& r = go.AddComponent<eng::MeshRenderer>();
        // `slots` may be at most 3, the number of blanks; more would read past the end of the
        // list. Two slots give Blank0 and Blank1.
        r.SetMaterials(std::vector<MaterialPtr>(blank.begin(), blank.begin() + slots));
        return r;
    }
    // Names make a failed comparison readable, and an empty slot turns into "null" instead of
    // being dereferenced.
    std::vector<std::string> Names(const eng::MeshRenderer& r) {
        std::vector<std::string> out;
        for (const auto& m : r.materials()) out.push_back(m ? m->name : "null");
        return out;
    }

    std::vector<MaterialPtr> paint, blank;
    MaterialPtr def;
};

using Strings = std::vector<std::string>;

TEST_F(SkinHandlers, EachPaintsItsOwnSlotsWithTheRightCharacter) {
    struct Case {
        const char* name;
        int slots;
        // Adds the skin under test to the host and wires it to the renderer. It runs while the
        // host is still hidden.
        std::function<void(eng::GameObject&, eng::MeshRenderer&)> add;
        Strings expected;
    };
    const Case cases[] = {
        {"car", 3, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             // Paints the first two slots and must leave the third alone.
             auto& s = h.AddComponent<game::CarStoreHandler>();
             s.body = &r;
             s.carMaterials = paint;
         }, {"Paint3", "Paint3", "Blank2"}},
        {"store car, animated", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreCarHandler>();
             s.body = &r;
             s.carMaterials = paint;
             s.defaultMaterial = def;
             // The flag decides which slot takes the paint: slot 0 when set, slot 1 when not. The
             // other slot gets the default material.
             s.isAnimation = true;
         }, {"Paint3", "Default"}},
        {"store car", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreCarHandler>();
             s.body = &r;
             s.carMaterials = paint;
             s.defaultMaterial = def;
         }, {"Default", "Paint3"}},
        {"heli, animated", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreHeliHandler>();
             s.body = &r;
             s.heliMaterials = paint;
             s.defaultMaterial = def;
             // With both flags set the animation flag wins: only slot 0 is painted, and slot 1
             // does not even get the default material.
             s.isAniamtion = true;
             s.isMainMenu = true;
         }, {"Paint3", "Blank1"}},
        {"heli in the menu", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreHeliHandler>();
             s.body = &r;
             s.heliMaterials = paint;
             s.defaultMaterial = def;
             // In the menu the paint goes to slot 1 and the default to slot 0, yet the paint is
             // still the played character's.
             s.isMainMenu = true;
         }, {"Default", "Paint3"}},
        {"heli in the level", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreHeliHandler>();
             s.body = &r;
             s.heliMaterials = paint;
             // With neither flag set both slots are painted, so the default material goes unused.
             s.defaultMaterial = def;
         }, {"Paint3", "Paint3"}},
        {"flying car (every slot)", 3, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreFlyingCarHandler>();
             // This skin takes a list of renderers and fills every slot of each.
             s.body = {&r};
             s.heliMaterials = paint;
         }, {"Paint3", "Paint3", "Paint3"}},
        {"robot in the menu follows the shown character", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreRobotHandler>();
             s.body = &r;
             s.robotMaterials = paint;
             // For the robot and the bus this flag switches from the played character to the shown
             // one, hence Paint1 instead of Paint3.
             s.isMainMenu = true;
         }, {"Paint1", "Blank1"}},
        {"robot in the level follows the played one", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreRobotHandler>();
             s.body = &r;
             s.robotMaterials = paint;
         }, {"Paint3", "Blank1"}},
        {"bus in the menu", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreBusHandler>();
             s.body = &r;
             s.busMaterials = paint;
             s.isMainMenu = true;
         }, {"Paint1", "Blank1"}},
        {"bus in the level", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreBusHandler>();
             s.body = &r;
             s.busMaterials = paint;
         }, {"Paint3", "Blank1"}},
        {"spaceship part of three slots", 3, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreSpaceShipHandler>();
             s.spaceShipParts = {&r};
             s.spaceShipMaterials = paint;
             // Here the flag does not switch characters: the menu still shows the played one's
             // paint.
             s.isMainMenu = true;
         }, {"Paint3", "Paint3", "Blank2"}},
        {"spaceship part of one slot", 1, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::StoreSpaceShipHandler>();
             // A part with a single slot must be painted without touching a second one that does
             // not exist.
             s.spaceShipParts = {&r};
             s.spaceShipMaterials = paint;
         }, {"Paint3"}},
        {"player (at scene start)", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::PlayerStoreHandler>();
             s.body = &r;
             s.mats = paint;
         }, {"Paint3", "Blank1"}},
        {"jet (at scene start)", 2, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::JetAnimStoreHandler>();
             s.body = {&r};
             s.mats = paint;
         }, {"Paint3", "Blank1"}},
        {"flying car of the menu (at scene start)", 3, [&](eng::GameObject& h, eng::MeshRenderer& r) {
             auto& s = h.AddComponent<game::FlyingCarStoreHandler>();
             s.body = {&r};
             s.carMaterials = paint;
         }, {"Paint3", "Paint3", "Blank2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject& host = eng::GameObject::Create(c.name);
        host.SetActive(false);
        eng::MeshRenderer& r = Renderer(host, c.slots);
        c.add(host, r);
        // Enabling paints most skins at once; the Tick after it is for those that wait for scene
        // start.
        host.SetActive(true);
        Tick();
        EXPECT_EQ(Names(r), c.expected);
    }
    // Covers all the rows together: a skin that paints correctly but logs an error still fails the
    // test.
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(SkinHandlers, ShowingAgainRepaintsForTheCharacterShownNow) {
    eng::GameObject& host = eng::GameObject::Create("Showcase");
    host.SetActive(false);
    eng::MeshRenderer& r = Renderer(host, 2);
    auto& s = host.AddComponent<game::StoreRobotHandler>();
    s.body = &r;
    s.robotMaterials = paint;
    s.isMainMenu = true;
    // The played character stays 3, which is not in this list, so a skin that followed it would
    // fail every round. No frame runs in between, so the paint must be applied by the showing
    // itself.
    for (int c : {2, 4, 0}) {
        PlayerSelection::playerIndex = c;
        host.SetActive(true);
        EXPECT_EQ(r.sharedMaterial(), paint[c]) << c;
        host.SetActive(false);
    }
}

TEST_F(SkinHandlers, AShortListKeepsThePaintAndSaysHowToFixIt) {
    eng::GameObject& host = eng::GameObject::Create("Bus");
    host.SetActive(false);
    eng::MeshRenderer& r = Renderer(host, 2);
    auto& s = host.AddComponent<game::StoreBusHandler>();
    s.body = &r;
    // The menu flag is left unset, so the index looked up is 3. The shown character, 1, would
    // still have fitted this list.
    s.busMaterials = {paint[0], paint[1]};  // no entry for the played character 3
    host.SetActive(true);
    // A missing entry leaves the slots as they were; no other character's paint is put in its
    // place.
    EXPECT_EQ(Names(r), (Strings{"Blank0", "Blank1"}));
    EXPECT_TRUE(eng::Log::CapturedContains("give one per character", eng::LogLevel::Error));
}

}  // namespace
