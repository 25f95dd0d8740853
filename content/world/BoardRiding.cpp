/*
 * Sets up skateboard and hoverboard riding for the level's robot. Each board is made twice: once
 * as a pickup in the city, and once as a hidden copy fixed to the robot. A SkateBoarder on the
 * robot ties it together: BuildBoardRiding hands it the boards, the robot's own components, the
 * ride buttons and the panels, and the buttons call back into it. What is built for the ride
 * starts hidden, and showing it is left to SkateBoarder.
 */
#include "content/world/BoardRiding.h"

#include "content/bodies/Boards.h"
#include "content/bodies/Spin.h"
#include "content/city/Layers.h"
#include "content/uikit/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "game/behaviours/RotateObject.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/SkateBoarder.h"
#include "packages/character/Climbing.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/minimap/MapPlan.h"
#include "packages/minimap/MinimapMarker.h"

#include <functional>

namespace content {
namespace {

using namespace UiKit;
using game::SkateBoarder;

/// The board's hop: the speed it gives the robot in one physics step of force.
constexpr float kJumpSpeed = 7.0f;
/// Spin of a board during a trick, degrees per frame it eases to.
constexpr eng::Vec3 kTrickSpin{0, 24, 0};

// Turns a SkateBoarder method into a button callback. The reference is tested at each press, not
// when the button is made, so a press with an empty reference does nothing.
std::function<void()> OnBoards(eng::Ref<SkateBoarder> b, void (SkateBoarder::*op)()) {
    return [b, op] {
        if (b) (b.get()->*op)();
    };
}

/// A pickup standing in the city: slowly turning, with its marker on the map.
void Pickup(eng::GameObject& board, const eng::Vec3& at, const eng::Color& mark) {
    board.transform().SetPosition(at + eng::Vec3{0, 0.3f, 0});
    board.transform().SetLocalScale(eng::Vec3(2.2f));
    board.AddComponent<Spin>().degreesPerSecond = 45.0f;
    auto& m = minimap::MinimapMarker::Create(board.name + "Marker", minimap::MarkerShape::Square, 9.0f, mark,
                                             Layers::Minimap, minimap::kMapPlaneY + 1.0f);
    // The marker is an object of its own, placed once: it takes the pickup's x and z but lies 1
    // above the map plane, whatever height the board stands at. Moving the board later would not
    // move it.
    m.transform().SetPosition({at.x, minimap::kMapPlaneY + 1.0f, at.z});
}

/// The board under the robot's feet: a picture only, hidden until the board is mounted.
eng::GameObject& UnderFeet(eng::GameObject& board, eng::Transform& robot, float yaw) {
    board.tag = "Untagged";
    // A collider or body left on the copy would take part in physics right under the robot. Either
    // may be absent.
    if (auto* box = board.GetComponent<eng::BoxCollider>()) eng::Destroy(*box);
    if (auto* body = board.GetComponent<eng::Rigidbody>()) eng::Destroy(*body);
    // Parented before the pose is set, since the offset, yaw and scale below are meant relative to
    // the robot.
    board.transform().SetParent(&robot, false);
    // The robot's origin is at its soles: the deck sits just under them, long side forward.
    board.transform().SetLocalPosition({0, -0.12f, 0});
    board.transform().SetLocalEulerAngles({0, yaw, 0});
    board.transform().SetLocalScale(eng::Vec3(1.8f));
    // The trick spin is prepared but switched off, so a board that is merely shown keeps its rest
    // pose until something enables the component.
    auto& spin = board.AddComponent<game::RotateObject>();
    spin.RotateOffset = kTrickSpin;
    spin.SetEnabled(false);
    board.SetActive(false);
    return board;
}

/// An offer panel: the board's pitch with WATCH and CANCEL.
eng::GameObject& Offer(const char* name, const char* title, eng::Transform& panels, std::function<void()> watch,
                       std::function<void()> cancel) {
    eng::GameObject& screen = Backdrop(name, panels, {0, 0, 0, 0.5f}, false).gameObject();
    eng::Image& card = Box("Card", screen.transform(), {820, 380}, {0, 0}, kCard);
    Label("Title", card.transform(), title, 56, {780, 80}, {0, 110}, kGold);
    Label("Text", card.transform(), "Watch a short video to ride it", 34, {780, 60}, {0, 20});
    // Both buttons hang from the middle of the card's bottom edge. Their places are 300 apart and
    // each is 260 wide, which leaves a gap of 40 between them.
    Action("Watch", card.transform(), "WATCH", kGreen, {0.5f, 0}, {260, 100}, {-150, 80}, std::move(watch));
    Action("Cancel", card.transform(), "CANCEL", kRed, {0.5f, 0}, {260, 100}, {150, 80}, std::move(cancel));
    return screen;
}

}  // namespace

void BuildBoardRiding(game::MainManager& mm, int character, const eng::Vec3& skateboardAt, const eng::Vec3& hoverboardAt,
                      eng::Transform& panels, const BindKey& bindKey) {
    // Without a robot nothing is built, not even the pickups. The camera, the robot's canvas and
    // the key binder are optional, and each is tested where it is used.
    if (!mm.Robot) return;
    eng::GameObject& robot = *mm.Robot;
    Pickup(MakeSkateboard(character), skateboardAt, {0.95f, 0.35f, 0.3f, 1});
    Pickup(MakeHoverboard(character), hoverboardAt, {0.3f, 0.95f, 0.9f, 1});

    auto& b = robot.AddComponent<SkateBoarder>();
    eng::Ref<SkateBoarder> ref(b);
    // The skateboard's yaw comes from SkateBoarder's own constant, so the pose set here and the
    // one that class knows as rest stay equal.
    b.SkateBoard = UnderFeet(MakeSkateboard(character), robot.transform(), SkateBoarder::kSkateRestYaw);
    b.HoverBoard = UnderFeet(MakeHoverboard(character), robot.transform(), 0.0f);
    b.thirdPersonController = robot.GetComponent<character::ThirdPersonController>();
    b.freeClimb_Ref = robot.GetComponent<character::Climbing>();
    b.animator = robot.GetComponent<eng::Animator>();
    if (mm.robotCam) b.thirdPersonCamera_Ref = mm.robotCam->GetComponent<character::FollowCamera>();
    // A force F held for one physics step changes speed by F * step / mass, so this is solved for
    // kJumpSpeed. With a mass of 70 and a step of 0.02 the force is 24500, and 24500 * 0.02 / 70
    // gives 7. It is worked out once: a later change of mass or step changes the hop.
    if (auto* body = robot.GetComponent<eng::Rigidbody>()) b.jumpForce = body->mass() * kJumpSpeed / eng::Time::fixedDeltaTime;
    // On a board the stick and the look pad give way to the ride's own buttons.
    if (mm.robotCanvas)
        if (eng::Transform* controls = mm.robotCanvas->transform().Find("Controls")) {
            // The same object goes into both lists, as either ride replaces the same controls.
            b.skateboardControls.push_back(controls->gameObject());
            b.hoverboardControls.push_back(controls->gameObject());
        }

    // The ride's buttons get their own canvas instead of a place under "Controls", which gives way
    // during a ride and would take them along.
    eng::Canvas& canvas = eng::CreateCanvas("BoardCanvas", 12);
    eng::Transform& ride = canvas.transform();
    // Makes one hidden ride button, pinned to the bottom right corner, so a negative x moves it
    // inwards. The key is bound while the button is still active.
    auto button = [&](const char* name, const char* label, eng::Color colour, eng::Vec2 pos, void (SkateBoarder::*op)(),
                      const char* key) -> eng::Ref<eng::GameObject> {
        eng::Button& btn = Action(name, ride, label, colour, {1, 0}, {240, 110}, pos, OnBoards(ref, op));
        if (bindKey) bindKey(btn.gameObject(), key);
        btn.gameObject().SetActive(false);
        return btn.gameObject();
    };
    // Both STEP OFF buttons share one place and one key, so at most one of them should be shown at
    // a time. TRICK sits 160 lower, clear of their height of 110.
    b.SkateExit_Button = button("SkateExit", "STEP OFF", kRed, {-170, 330}, &SkateBoarder::SkateBoardExit_Func, "x");
    b.HoverExit_Button = button("HoverExit", "STEP OFF", kRed, {-170, 330}, &SkateBoarder::HoverBoardExit_Func, "x");
    b.SkateJump_Button = button("BoardJump", "TRICK", kBlue, {-170, 170}, &SkateBoarder::JumpBoard, "space");

    b.rewardedVideoPanelForSkateboard = Offer("SkateboardOffer", "SKATEBOARD", panels,
                                              OnBoards(ref, &SkateBoarder::OnShowRewardedVideoForSkateboardBtnClick),
                                              OnBoards(ref, &SkateBoarder::OnSkateboardRewardedCancelBtnClick));
    b.rewardedVideoPanelForHovreboard = Offer("HoverboardOffer", "HOVERBOARD", panels,
                                              OnBoards(ref, &SkateBoarder::OnShowRewardedVideoForHoverboardBtnClick),
                                              OnBoards(ref, &SkateBoarder::OnHoverboardRewardedCancelBtnClick));
    // Notice takes no flag for starting hidden, unlike the offers' backdrop, so it is switched off
    // by hand. One panel serves both boards.
    eng::GameObject& offline = Notice("BoardCheckConnection", panels, "NO VIDEO",
                                      "No video right now. Check your connection and try again.", kGold);
    offline.SetActive(false);
    b.checkConnectionPanel = offline;
}

}  // namespace content
