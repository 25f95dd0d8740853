// The menu's bodies in the real scene: the showroom shows the browsed character's own robot and
// vehicles in that character's scheme, and the yard's showpieces wear the character chosen.
#include "content/bodies/BodyKit.h"
#include "content/bodies/CharacterSkins.h"
#include "content/menu/MenuSceneFixture.h"
#include "engine/anim/Animator.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/FlyingCarStoreHandler.h"

#include <set>

namespace {

using content::SkinMaterialsOf;
using content::test::MenuScene;
using content::test::RendererAt;
using eng::PlayerPrefs;

/// Slot 0 of the renderer at `path`, or nullptr when nothing is shown there.
eng::MaterialPtr Paint(const std::string& path) {
    // Find sees active objects only, so a hidden part yields nullptr and fails the comparison with
    // its scheme instead of crashing.
    eng::MeshRenderer* r = RendererAt(path);
    return r ? r->sharedMaterial() : nullptr;
}

TEST_F(MenuScene, PagingShowsEachCharactersOwnRobotAndVehiclesInItsScheme) {
    PlayerPrefs::SetInt(game::SaveKeys::UnlockPlayer(3), 1);  // owned and not: the shown one is painted either way
    LoadMenu();
    Tap("MainMenu/PlayButton");
    std::set<eng::Material*> torsos;
    for (int c = 0; c < content::kCharacterCount; ++c) {
        SCOPED_TRACE("character " + std::to_string(c));
        // The showroom opens on character 0 and each pass ends with one tap to the right, so the
        // page index must match c.
        ASSERT_EQ(game::PlayerSelection::playerIndex, c);
        const std::string showcase = "Character" + std::to_string(c);
        for (int other = 0; other < content::kCharacterCount; ++other)
            EXPECT_EQ(eng::GameObject::Find("Character" + std::to_string(other)) != nullptr, other == c) << other;
        const content::SkinMaterials& scheme = SkinMaterialsOf(c);
        const eng::MaterialPtr torso = Paint(showcase + "/Robot/Pelvis/Torso");
        ASSERT_TRUE(torso);
        // Compares the material objects themselves, not their colours: a copy in the same colour
        // fails.
        EXPECT_EQ(torso, scheme.primary);
        EXPECT_EQ(torso->color, content::kCharacterSkins[c].primary);
        EXPECT_EQ(Paint(showcase + "/Robot/Pelvis"), scheme.secondary);
        EXPECT_EQ(Paint(showcase + "/Robot/Pelvis/Torso/Head"), scheme.primary);
        EXPECT_EQ(Paint(showcase + "/Car/Body"), scheme.primary);
        EXPECT_EQ(Paint(showcase + "/Bus/Body"), scheme.primary);
        EXPECT_EQ(Paint(showcase + "/Heli/Body"), scheme.primary);
        EXPECT_EQ(Paint(showcase + "/SpaceShip/Body"), scheme.primary);
        // Gathers distinct addresses, so two characters sharing one primary material would leave
        // the set short.
        torsos.insert(torso.get());
        // Only 0 and 3 are owned, so the played index runs 0, 0, 0, 3, 3 while pages 0 to 4 go by:
        // page 4 is shown but leaves 3 in play.
        EXPECT_EQ(game::PlayerSelection::selectedPlayerIndex, c < 3 ? 0 : 3) << "the last owned character shown is played";
        Tap("PlayerSelectionPanel/RightButton");
    }
    EXPECT_EQ(torsos.size(), 5u) << "every page shows another robot";
    // The fifth tap leaves page 4 and has to land on 0 again.
    EXPECT_EQ(game::PlayerSelection::playerIndex, 0) << "paging wraps round";
    EXPECT_TRUE(eng::GameObject::Find("Character0/Robot"));
}

TEST_F(MenuScene, TheYardWearsThePlayedCharacterAndRepaintsWhenTheCharacterScreenCloses) {
    PlayerPrefs::SetInt(game::SaveKeys::UnlockPlayer(2), 1);
    LoadMenu();
    const char* const parts[] = {"RobotShowpiece/Model/Pelvis/Torso", "CarShowpiece/Model/Body", "BusShowpiece/Model/Body",
                                 "HeliShowpiece/Model/Body", "SpaceShipShowpiece/Model/Body",
                                 // the scenery around them
                                 "PlayerRing", "StreetCar/Model/Body", "FlyingCarShow/Model/Body",
                                 "FlyingCarShow/Model/LeftWing", "FlyingBusShow/Model/Body",
                                 "FlyingBusShow/Model/RightWing", "AeroplaneShow/Model/Body"};
    for (const char* p : parts) EXPECT_EQ(Paint(p), SkinMaterialsOf(0).primary) << p;

    Tap("MainMenu/PlayButton");
    Tap("PlayerSelectionPanel/RightButton");
    Tap("PlayerSelectionPanel/RightButton");
    ASSERT_EQ(game::PlayerSelection::selectedPlayerIndex, 2);
    Tap("PlayerSelectionPanel/BackButton");
    for (const char* p : parts) EXPECT_EQ(Paint(p), SkinMaterialsOf(2).primary) << p;
    EXPECT_EQ(Paint("RobotShowpiece/Model/Pelvis"), SkinMaterialsOf(2).secondary) << "each part keeps its role";
    // The street car wears the colour on its shell and the street's plain trim on the second slot.
    ASSERT_TRUE(RendererAt("StreetCar/Model/Body"));
    EXPECT_EQ(RendererAt("StreetCar/Model/Body")->MaterialFor(1), content::NeutralMaterials().secondary);
}

// The flying car over the yard takes one of its three flights each time it is shown, and flies it.
TEST_F(MenuScene, TheFlyingCarFliesOneOfItsThreeFlights) {
    LoadMenu();
    eng::GameObject* car = eng::GameObject::Find("FlyingCarShow");
    ASSERT_TRUE(car);
    auto* flight = car->GetComponent<game::FlyingCarStoreHandler>();
    ASSERT_TRUE(flight);
    std::set<int> drawn;
    for (int show = 0; show < 24; ++show) {
        car->SetActive(false);
        car->SetActive(true);
        Tick();
        const char* const states[] = {"HeliCar", "CarAir", "CarAir02"};
        ASSERT_GE(flight->index, 0);
        ASSERT_LT(flight->index, 3);
        EXPECT_TRUE(car->GetComponent<eng::Animator>()->GetCurrentStateInfo().IsName(states[flight->index]))
            << "show " << show << " drew flight " << flight->index;
        drawn.insert(flight->index);
    }
    EXPECT_EQ(drawn.size(), 3u) << "24 shows draw every flight";
    const eng::Vec3 from = car->transform().position();
    Tick(60);
    EXPECT_GT(glm::distance(car->transform().position(), from), 0.5f) << "the flying car moves along its flight";
}

}  // namespace
