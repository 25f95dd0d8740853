// The character screen: a showroom of the five characters (each its own robot with its car, bus,
// helicopter and spaceship) seen by a camera of its own, and the widgets to browse, buy and continue.
#include "content/bodies/AirVehicles.h"
#include "content/bodies/GroundVehicles.h"
#include "content/bodies/RobotBody.h"
#include "content/menu/EarnedCharacterNote.h"
#include "content/menu/MenuBodies.h"
#include "content/uikit/UiKit.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuTuning.h"
#include "content/menu/ReapplySkins.h"
#include "content/menu/ShowWhileEnabled.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/PlayerSelection.h"
#include "game/menu/PlayerSelectionEvents.h"
#include "game/menu/PlayerSelection_cutSceneScript.h"
#include "game/menu/PlayerSkinHandler.h"

namespace content {
namespace {

using eng::Vec3;
using namespace UiKit;

/// The showroom sits far from the yard, so neither camera sees the other's models.
const Vec3 kShowroom{300, 0, 0};
/// The camera's push-in: seconds of its timeline, and how fast it plays (a brisk 0.75 s).
constexpr float kPushInSeconds = 1.2f;
constexpr double kPushInSpeed = 1.6;

/// Where each body of a showcase stands on the stage (metres from its centre; the bodies face +Z,
/// so a yaw of 180 faces the camera), and how much the vehicles are scaled down to fit.
struct Spot {
    Vec3 at, euler;
    float scale;
};
constexpr Spot kRobotSpot{{0, 0, 0.5f}, {0, 180, 0}, 1.0f};
constexpr Spot kCarSpot{{-4.4f, 0, 3.2f}, {0, 140, 0}, 0.85f};
constexpr Spot kBusSpot{{4.8f, 0, 5.0f}, {0, 215, 0}, 0.6f};
constexpr Spot kHeliSpot{{-4.6f, 3.6f, 8.5f}, {6, 210, -8}, 0.55f};
constexpr Spot kShipSpot{{4.6f, 4.2f, 9.0f}, {-6, 150, -18}, 0.55f};

eng::GameObject& Put(eng::GameObject& body, eng::Transform& parent, const char* name, const Spot& s) {
    return MenuBodies::Place(body, parent, name, s.at, s.euler, s.scale);
}

/// Character `c`'s showcase: a pop-in animation whose end event shows the screen's buttons.
eng::GameObject& Showcase(int c, eng::Transform& stage) {
    eng::GameObject& root = eng::GameObject::Create("Character" + std::to_string(c), stage);
    eng::GameObject& robot = Put(MakeRobot(c), root.transform(), "Robot", kRobotSpot);
    Put(MakeCar(c), root.transform(), "Car", kCarSpot);
    eng::GameObject& bus = Put(MakeBus(c), root.transform(), "Bus", kBusSpot);
    Put(MakeHelicopter(c), root.transform(), "Heli", kHeliSpot);
    Put(MakeSpaceship(c), root.transform(), "SpaceShip", kShipSpot);
    // The robot and the bus follow the character shown whenever the showcase appears; the other
    // skins follow the played character, which is not the shown one while browsing, so the car
    // and the air forms keep the paint their prefab gave them.
    robot.AddComponent<game::PlayerSkinHandler>().currentPlayer = game::PlayerSkin::robot;
    MenuBodies::SkinRobot(robot, true);
    MenuBodies::SkinBus(bus, true);

    root.AddComponent<game::PlayerSelectionEvents>();
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState("Enter", eng::ClipBuilder("Enter")
                                .KeyScale("", 0, Vec3(0.7f))
                                .KeyScale("", 0.45f, Vec3(1.0f), eng::Ease::EaseOut)
                                .Event(0.45f, "UpdateUi", 1)
                                .Build());
    root.AddComponent<eng::Animator>().SetController(ctrl);
    root.SetActive(false);
    return root;
}

/// The showroom's camera on a rig whose timeline pushes it in from further back and higher up
/// to where it frames the showcase: when the screen opens (the rig is shown with the screen) and
/// again on every change of character.
eng::GameObject& ShowroomRig(eng::Transform& stage) {
    const Vec3 lookAt{0, 1.1f, 2}, from{0, 4.4f, -13.0f}, to{0, 3.0f, -9.0f};
    eng::GameObject& rig = eng::GameObject::Create("ShowroomRig", stage);
    eng::GameObject& camObj = eng::GameObject::Create("ShowroomCamera", rig.transform());
    // The rig sits at the stage's centre, so local and stage-relative places agree.
    camObj.transform().SetLocalPosition(from);
    camObj.transform().LookAt(stage.position() + lookAt);
    const eng::Quat wide = camObj.transform().localRotation();
    camObj.transform().SetLocalPosition(to);
    camObj.transform().LookAt(stage.position() + lookAt);
    const eng::Quat framed = camObj.transform().localRotation();
    auto& cam = camObj.AddComponent<eng::Camera>();
    cam.farClipPlane = 60.0f;
    cam.clearFlags = eng::CameraClearFlags::SolidColor;
    cam.backgroundColor = {0.06f, 0.07f, 0.1f};

    auto pushIn = std::make_shared<eng::TimelineAsset>();
    pushIn->name = "ShowroomPushIn";
    pushIn->AddAnimationTrack("Camera", "ShowroomCamera")
        .Clip(0, kPushInSeconds,
              eng::ClipBuilder("PushIn")
                  .Key("", 0, from)
                  .Key("", kPushInSeconds, to, eng::Ease::EaseOut)
                  .KeyRotation("", 0, wide)
                  .KeyRotation("", kPushInSeconds, framed, eng::Ease::EaseOut)
                  .Build());
    auto& director = rig.AddComponent<eng::PlayableDirector>();
    director.SetAsset(pushIn);
    // Stopping at its end leaves the camera framed and the time back at the start, ready to push in again.
    director.extrapolationMode = eng::DirectorWrapMode::None;
    director.SetSpeed(kPushInSpeed);  // the opening plays on show, at the pace of the later pushes
    auto& cut = rig.AddComponent<game::PlayerSelection_cutSceneScript>();
    cut.CutScenePlaySpeed = kPushInSpeed;
    return rig;
}

}  // namespace

void BuildCharacterScreen(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    eng::Ref<game::MainMenuManager> menu(m);

    // The showroom: a stage, a backdrop wall and a camera that is on only with the screen.
    eng::GameObject& stage = eng::GameObject::Create("Showroom");
    stage.transform().SetPosition(kShowroom);
    auto& floor = stage.AddComponent<eng::MeshRenderer>();
    eng::MeshBuilder fb;
    fb.Cylinder(11, 0.4f, {0.18f, 0.2f, 0.26f}, eng::Pose({0, -0.2f, 3}), 48);
    fb.Torus(11, 0.15f, {0.98f, 0.62f, 0.12f}, eng::Pose({0, 0.02f, 3}), 48, 6);
    fb.Box({60, 30, 1}, {0.1f, 0.12f, 0.18f}, eng::Pose({0, 10, 22}));
    floor.mesh = fb.Build("ShowroomStage");
    floor.SetMaterials({eng::Material::Create(eng::Color::White(), "Stage")});
    eng::GameObject& rig = ShowroomRig(stage.transform());
    rig.SetActive(false);

    // The screen's widgets.
    eng::GameObject& panel = Screen("PlayerSelectionPanel", parts.canvas->transform(), false);
    m.PlayerSelectionPanel = panel;
    panel.AddComponent<ShowWhileEnabled>().target = rig;
    eng::Ref<game::PlayerSelection_cutSceneScript> cut(rig.GetComponent<game::PlayerSelection_cutSceneScript>());
    panel.AddComponent<ReapplySkins>().skins = parts.yardSkins;
    auto& sel = panel.AddComponent<game::PlayerSelection>();
    for (int c = 0; c < 5; ++c) {
        sel.players.emplace_back(Showcase(c, stage.transform()));
        sel.playerPrice.push_back(MenuTuning::playerPrice[c]);
        sel.TeamNames.emplace_back(MenuTuning::TeamNames[c]);
    }
    sel.Main_Camera = parts.mainCamera;
    eng::Ref<game::PlayerSelection> self(sel);

    eng::Text& heading = Label("Heading", panel.transform(), "CHOOSE YOUR ROBOT", 60, {860, 90}, {0, 0}, kAccent);
    Pin(heading.gameObject(), {0.5f, 1}, {860, 90}, {0, kTopRow});
    eng::Text& name = Label("TeamName", panel.transform(), "", 64, {900, 90}, {0, 0});
    Pin(name.gameObject(), {0.5f, 0}, {900, 90}, {0, 320});
    sel.TeamnameTxt = &name;
    sel.coinsText = &Counter("Coins", panel.transform(), {1, 1}, {-40, kTopRow}, Currency::Coins, nullptr);

    // Each character change replays the camera's push-in on the new showcase.
    eng::Button& left = Btn("LeftButton", panel.transform(), "<", {130, 130}, {0, 0}, kGrey, [self, cut] {
        if (self) self->Left();
        if (cut) cut->Play();
    });
    Pin(left.gameObject(), {0, 0.5f}, {130, 130}, {120, 0});
    eng::Button& right = Btn("RightButton", panel.transform(), ">", {130, 130}, {0, 0}, kGrey, [self, cut] {
        if (self) self->Right();
        if (cut) cut->Play();
    });
    Pin(right.gameObject(), {1, 0.5f}, {130, 130}, {-120, 0});
    eng::Button& back = Btn("BackButton", panel.transform(), "BACK", {240, 90}, {0, 0}, kGrey, [menu] {
        if (menu) menu->onPlayerBack();
    });
    Pin(back.gameObject(), {0, 1}, {240, 90}, {40, kTopRow});

    eng::Button& next = Btn("NextButton", panel.transform(), "CONTINUE", {380, 120}, {0, 0}, kGood, [self] {
        if (self) self->OnCharacterSelectionPlay();
    });
    Pin(next.gameObject(), {1, 0}, {380, 120}, {-240, 110});
    sel.nextBtn = next.gameObject();

    eng::Button& buyCoins = Btn("BuyByCoins", panel.transform(), "BUY", {320, 110}, {0, 0}, kAccent, [self] {
        if (self) self->Buy();
    });
    Pin(buyCoins.gameObject(), {0.5f, 0}, {320, 110}, {0, 110});
    sel.buyButtonByCoins = buyCoins.gameObject();
    eng::GameObject& coinPrice = Price("PriceByCoins", panel.transform(), Currency::Coins, "", 44, {0.5f, 0}, {0, 240});
    sel.priceTextByCoins = coinPrice;
    eng::Button& buyGems = Btn("BuyByGems", panel.transform(), "BUY", {320, 110}, {0, 0}, kBlue, [self] {
        if (self) self->BuyByGems();
    });
    Pin(buyGems.gameObject(), {0.5f, 0}, {320, 110}, {0, 110});
    sel.buyButtonByGems = buyGems.gameObject();
    eng::GameObject& gemPrice = Price("PriceByGems", panel.transform(), Currency::Diamonds, "", 44, {0.5f, 0}, {0, 240});
    sel.priceTextByGems = gemPrice;
    for (auto* w : {&next, &buyCoins, &buyGems}) w->gameObject().SetActive(false);
    coinPrice.SetActive(false);
    gemPrice.SetActive(false);

    // The earned character's note stands where the others show their price and buy button.
    const int earned = game::PlayerSelection::kEarnedCharacter;
    eng::Image& note = Box("EarnedNote", panel.transform(), {900, 170}, {0, 0}, kPanel);
    Pin(note.gameObject(), {0.5f, 0}, {900, 170}, {0, 90});
    note.raycastTarget = false;
    Label("Title", note.transform(), "EARNED IN PLAY", 40, {860, 60}, {0, 40}, kAccent);
    Label("HowTo", note.transform(),
          "Win LEVEL " + std::to_string(MenuTuning::EarnedCharacterLevel + 1) + " of " + MenuTuning::ModeTitles[0] +
              " to unlock " + MenuTuning::TeamNames[earned],
          32, {860, 60}, {0, -30});
    note.gameObject().SetActive(false);
    panel.AddComponent<EarnedCharacterNote>().note = note.gameObject();

    sel.purchasedSuccessfully = Notice("PurchasedPanel", panel.transform(), "UNLOCKED!", "Your new robot is ready to fight.", kGood);
    sel.insufficientCoins = Notice("InsufficientCoins", panel.transform(), "NOT ENOUGH COINS",
                                   "Win levels or watch a video for more coins.", kBad);
    sel.insufficientGems = Notice("InsufficientGems", panel.transform(), "NOT ENOUGH DIAMONDS",
                                  "Win levels or watch a video for more diamonds.", kBad);
}

}  // namespace content
