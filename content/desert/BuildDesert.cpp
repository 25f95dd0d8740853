/*
 * Puts the desert into a level: it builds the ground, buildings and enemies, then one object
 * carrying three managers, then the cutscenes, and passes references between them. The order
 * counts, because the scenes need the managers' object, the intro manager reads fields already set
 * on the portal handler, and the exit device comes from the area. Once built, the managers and the
 * buttons' callbacks drive it all.
 */
#include "content/desert/BuildDesert.h"

#include "content/bodies/Pickups.h"
#include "content/city/Layers.h"
#include "content/desert/DesertAmbience.h"
#include "content/desert/DesertArea.h"
#include "content/desert/DesertPlan.h"
#include "content/desert/DesertScenes.h"
#include "content/desert/Mummies.h"
#include "content/sounds/MusicLoops.h"
#include "content/uikit/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "game/behaviours/HideAfterDelay.h"
#include "game/enemies/CreateAI.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/DesertGameManager.h"
#include "game/modes/DesertIntroManager.h"
#include "game/modes/TeleportPortalHandler.h"
#include "game/modes/TeleportationEnabler.h"
#include "packages/minimap/MinimapMarker.h"

namespace content {
namespace {

using namespace UiKit;
namespace P = DesertPlan;
using game::DesertGameManager;

// Only the method pointer is captured; the manager is looked up at each press. A button can
// therefore be made before the manager has registered itself, and a press with no manager alive
// does nothing.
std::function<void()> OnDesert(void (DesertGameManager::*op)()) {
    return [op] {
        if (DesertGameManager::instance) (DesertGameManager::instance->*op)();
    };
}

/// A hint card that goes by itself after a few seconds. It stands just above the middle, over the
/// robot, narrow enough (two lines) to keep clear of the score, the weapon strip and the form
/// buttons at 16:9 and at 4:3.
eng::GameObject& Hint(const char* name, eng::Transform& parent, const char* text, float seconds) {
    eng::Image& card = Rounded(name, parent, kOverlay, {0.5f, 0.5f}, {680, 130}, {0, 60});
    Caption("Text", card.transform(), text, 38, kGold);
    card.gameObject().AddComponent<game::HideAfterDelay>().time = seconds;
    card.gameObject().SetActive(false);
    return card.gameObject();
}

// Both pop-ups share one cancel handler, which isn't told which of them was closed. The buttons
// are 260 wide at -150 and +150, so the left one ends at -20 and the right one starts at +20, a
// gap of 40.
eng::GameObject& AdPopup(const char* name, eng::Transform& parent, const char* title,
                         void (DesertGameManager::*watch)()) {
    eng::GameObject& screen = Backdrop(name, parent, {0, 0, 0, 0.5f}, false).gameObject();
    eng::Image& card = Box("Card", screen.transform(), {860, 380}, {0, 0}, kCard);
    Label("Title", card.transform(), title, 52, {800, 80}, {0, 110}, kGold);
    Label("Text", card.transform(), "Watch a short video to travel", 34, {800, 60}, {0, 20});
    Action("Watch", card.transform(), "WATCH", kGreen, {0.5f, 0}, {260, 100}, {-150, 80}, OnDesert(watch));
    Action("Cancel", card.transform(), "CANCEL", kRed, {0.5f, 0}, {260, 100}, {150, 80},
           OnDesert(&DesertGameManager::OnTeleportPopupCancel));
    return screen;
}

/// A teleport device: the swirling gate with a deeper trigger, so the robot can stand in it.
eng::GameObject& Device(eng::GameObject& gate, const eng::Ref<eng::GameObject>& cutScene) {
    if (auto* box = gate.GetComponent<eng::BoxCollider>()) box->SetSize({7.0f, 6.5f, 7.0f});
    gate.AddComponent<game::TeleportationEnabler>().teleportCutScene = cutScene;
    return gate;
}

void Panels(const DesertParts& parts, DesertGameManager& d) {
    eng::Transform& p = parts.panels;
    auto button = [&](const char* name, const char* label, void (DesertGameManager::*op)()) -> eng::GameObject& {
        // Above the power buttons, in the middle: the right-hand column is full of the robot's own.
        eng::Button& b = Action(name, p, label, kOrange, {0.5f, 0}, {330, 110}, {0, 280}, OnDesert(op));
        // bindKey may be empty, and calling an empty std::function throws, hence the test. Both
        // buttons take the same key and the same spot on the canvas, so they must not be shown at
        // the same time.
        if (parts.bindKey) parts.bindKey(b.gameObject(), "t");
        b.gameObject().SetActive(false);
        return b.gameObject();
    };
    d.teleportToDesertButton = button("TeleportToDesertBtn", "TELEPORT", &DesertGameManager::OnTeleportToDesertBtnClick);
    d.teleportToCityBtn = button("TeleportToCityBtn", "GO HOME", &DesertGameManager::OnTeleportToCityBtnClick);
    d.teleportToDesertNotificationPanel = Hint("TeleportToDesertHint", p, "A teleporter! TELEPORT takes you to the desert", 3);
    d.teleportToCityNotificationPanel = Hint("TeleportToCityHint", p, "GO HOME takes you back to the city", 3);
    d.teleportToDesertPopup = AdPopup("TeleportToDesertPopup", p, "TO THE DESERT",
                                      &DesertGameManager::ShowRewardedInterstitalForTeleToDesert);
    d.teleportToCityPopup = AdPopup("TeleportToCityPopup", p, "BACK TO THE CITY",
                                    &DesertGameManager::ShowRewardedInterstitalForTeleToCity);
    eng::GameObject& offline = Notice("TeleportCheckConnection", p, "NO CONNECTION",
                                      "The teleporter needs a connection. Check it and come back.", kGold);
    offline.SetActive(false);
    d.checkConnectionPopup = offline;
    d.labEntranceObjectivePanel = Hint("LabObjective", p, "The mummies are beaten! Enter the laboratory", 5);
    d.exitObjectivePanel = Hint("ExitObjective", p, "The boss is down! Take the teleporter home", 5);
}

}  // namespace

void BuildDesert(const DesertParts& parts, minimap::MapPlan& map) {
    game::MainManager& mm = parts.mm;
    DesertPieces area = BuildDesertArea();

    eng::GameObject& managers = eng::GameObject::Create("DesertManagers");
    auto& portal = managers.AddComponent<game::TeleportPortalHandler>();
    auto& intro = managers.AddComponent<game::DesertIntroManager>();
    auto& d = managers.AddComponent<DesertGameManager>();
    // One object stands for both arguments, since the portal handler and the intro manager sit on
    // it together; splitting the managers over two objects means passing each its own here.
    DesertScenes scenes = BuildDesertScenes(managers, managers);

    // The trip: the robot, its camera and controls go, and come back at the other end.
    portal._timeline = scenes.teleportTimeline;
    portal.player = mm.Robot;
    portal.tpsCamera = mm.robotCam;
    portal.tpsControls = mm.robotCanvas;
    // The buttons are found by their path under the robot's canvas. A missing canvas or path is
    // skipped, so the list can hold two entries, one or none.
    if (mm.robotCanvas)
        for (const char* b : {"Controls/ToCar", "Controls/ToBus"})
            if (eng::Transform* t = mm.robotCanvas->transform().Find(b)) portal.transformBtns.push_back(t->gameObject());
    portal._createAI = parts.traffic;
    portal.desertIntroCutScene = scenes.introCutScene;
    portal.teleportCutScene = scenes.teleportCutScene;
    portal.targetPointDesert = area.arrival;
    eng::GameObject& cityPoint = eng::GameObject::Create("CityArrival");
    // The robot comes back 9 units on the device's -Z side, further than the whole 7-unit depth
    // given to the trigger, and slightly raised. The half turn below makes it face -Z, away from
    // the device. With the device at z = 50 the point is at z = 41.
    cityPoint.transform().SetPosition(parts.cityDevice + eng::Vec3{0, 0.1f, -9});
    cityPoint.transform().SetEulerAngles({0, 180, 0});
    portal.targetPointCity = cityPoint.transform();

    // These are read back from the portal handler, so they must stay below the lines that fill it;
    // moved above them, the intro manager would get empty references and no buttons.
    intro.player = portal.player;
    intro.tpsCamera = portal.tpsCamera;
    intro.tpsControls = portal.tpsControls;
    intro.transformBtns = portal.transformBtns;
    intro._createAI = parts.traffic;
    intro.desertIntroCutScene = scenes.introCutScene;

    d.tpsControls = mm.robotCanvas;
    d._createAiCamera = parts.traffic;
    d.mummySpawnPoints = area.spawnPoints;
    d.mummyTemplate = MissionMummyTemplate();
    d.mummyParent = area.mummies;
    d.labDoorAnimator = area.labDoorAnimator;
    d.labEntranceParticle = area.labEntranceParticle;
    d.labEntranceCamera = scenes.labEntranceCamera;
    d.labBoss = area.labBoss;
    d.exitCutSceneCamera = scenes.exitCutSceneCamera;
    d.exitTeleportDevice = area.exitDevice;
    d.exitEnemies = area.exitEnemies;
    d.totalMummyEnemies = P::kTotalMummyEnemies;
    Panels(parts, d);
    // The 7 in this text is typed in, not taken from kTotalMummyEnemies, so a change to that count
    // must be made here too.
    intro.desertAsset = Hint("DesertObjective", parts.panels, "Defeat 7 mummies to open the laboratory", 5);

    eng::GameObject& cityDevice = Device(MakeTeleportPortal(), scenes.teleportCutScene);
    cityDevice.transform().SetPosition(parts.cityDevice);
    Device(*area.exitDevice, scenes.teleportCutScene);

    auto& ambience = managers.AddComponent<DesertAmbience>();
    auto& music = managers.AddComponent<eng::AudioSource>();
    music.loop = true;
    // DesertAmbience starts and stops this source as the player crosses the border, so it must
    // stay silent at load.
    music.playOnAwake = false;
    music.volume = 0.45f;
    // Rendered once per run of the game, as the form music is: every level load would redo it.
    static const eng::AudioClipRef desertMusic =
        MusicLoops::Render("DesertMusic", MusicLoops::Groove{92, 4, {0, 1, 5, 1}, true, 0.35f, 2}, 31);
    music.clip = desertMusic;
    ambience.desertMusic = music;
    ambience.formMusic = mm.mainAudioSource;

    // On the map: the sand, the lab, the devices and the treasure.
    const float h = P::kHalfSize;
    const eng::Vec2 o{P::kOrigin.x, P::kOrigin.z};
    // World X and Z become the map's two axes. With the origin at x 3000, z 0 and a half side of
    // 260, the sand runs from (2740, -260) to (3260, 260).
    map.areas.push_back({o - eng::Vec2{h, h}, o + eng::Vec2{h, h}, {0.86f, 0.72f, 0.46f, 1}});
    const eng::Vec2 lab{P::At(P::kLab).x, P::At(P::kLab).z}, ls{P::kLabSize.x * 0.5f, P::kLabSize.z * 0.5f};
    // The lab is centred on (3000, 20) with half sizes 22 and 17, so its patch runs from (2978, 3)
    // to (3022, 37).
    map.areas.push_back({lab - ls, lab + ls, {0.45f, 0.5f, 0.56f, 1}});
    auto marker = [](const char* name, const eng::Vec3& at, minimap::MarkerShape shape, eng::Color c, eng::GameObject* owner) {
        auto& m = minimap::MinimapMarker::Create(name, shape, 12.0f, c, Layers::Minimap, minimap::kMapPlaneY + 1.0f,
                                                 owner ? &owner->transform() : nullptr);
        // The given height is dropped: a marker takes only x and z from its place and sits one
        // unit above the map plane.
        m.transform().SetPosition({at.x, minimap::kMapPlaneY + 1.0f, at.z});
    };
    const eng::Color teleport{0.8f, 0.45f, 1.0f, 1};
    marker("TeleportMarker", parts.cityDevice, minimap::MarkerShape::Square, teleport, nullptr);
    marker("ExitMarker", P::At(P::kExitDevice), minimap::MarkerShape::Square, teleport, area.exitDevice.get());
    marker("TreasureMarker", P::At(P::kTreasure), minimap::MarkerShape::Disc, {1.0f, 0.82f, 0.2f, 1}, area.treasure.get());
}

}  // namespace content
