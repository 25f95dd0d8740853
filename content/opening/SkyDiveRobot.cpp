/*
 * Prepares a robot for the dive by extending its animator controller and attaching a hidden board,
 * climbing and power handling. Poses are Stance values, which Key turns into keys on the joints.
 * The new states run from fall to board jump, glide, landing and back to Idle, and touching the
 * ground cuts any of the air states short. Controllers are cached and shared per base, while the
 * board and the components belong to the one robot.
 */
#include "content/opening/SkyDiveRobot.h"

#include "content/bodies/Boards.h"
#include "content/bodies/RobotClips.h"
#include "content/bodies/RobotRig.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/PowersHandler.h"
#include "packages/character/Climbing.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

#include <map>

namespace content {
namespace {

using eng::ClipBuilder;
using eng::Ease;
using eng::Vec3;
namespace R = RobotRig;

/// Joint angles of a pose, every joint keyed so no clip keeps what another left.
struct Stance {
    Vec3 pelvis{0}, torso{0}, head{0};
    // Left and right mirror each other through the sign of z, so -6 and 6 hold both arms slightly
    // away from the body.
    Vec3 lUpper{0, 0, -6}, lFore{-10, 0, 0}, rUpper{0, 0, 6}, rFore{-10, 0, 0};
    Vec3 lThigh{0}, lShin{0}, rThigh{0}, rShin{0};
};

void Key(ClipBuilder& b, float t, const Stance& p, Ease e = Ease::EaseInOut) {
    b.KeyEuler(R::kPelvis, t, p.pelvis, e);
    b.KeyEuler(R::kTorso, t, p.torso, e);
    b.KeyEuler(R::kHead, t, p.head, e);
    b.KeyEuler(R::kLeftUpperArm, t, p.lUpper, e);
    b.KeyEuler(R::kLeftForearm, t, p.lFore, e);
    b.KeyEuler(R::kRightUpperArm, t, p.rUpper, e);
    b.KeyEuler(R::kRightForearm, t, p.rFore, e);
    b.KeyEuler(R::kLeftThigh, t, p.lThigh, e);
    b.KeyEuler(R::kLeftShin, t, p.lShin, e);
    b.KeyEuler(R::kRightThigh, t, p.rThigh, e);
    b.KeyEuler(R::kRightShin, t, p.rShin, e);
}

/// Belly down, arms and legs spread, fluttering in the wind.
Stance FreeFall(float flutter) {
    Stance p;
    p.pelvis = {72, 0, 0};
    p.head = {-45, 0, 0};
    // Flutter lifts both arms together but moves the thighs in opposite directions: at 8 the arms
    // reach -83 and 83 while the thighs go to 26 and 10, which makes the legs kick.
    p.lUpper = {-20, 0, -75 - flutter};
    p.rUpper = {-20, 0, 75 + flutter};
    p.lFore = p.rFore = {-35, 0, 0};
    p.lThigh = {18 + flutter, 0, -14};
    p.rThigh = {18 - flutter, 0, 14};
    p.lShin = p.rShin = {40, 0, 0};
    return p;
}

/// Crouched on the board, arms out for balance.
Stance Crouched(float depth, float yaw) {
    Stance p;
    p.pelvis = {0, yaw, 0};
    // A deeper crouch also leans the torso further: depth 75 gives a lean of 40.5, thighs at -75
    // and shins at 120. The head turns back by 0.6 of the yaw, so a yaw of 35 turns it by -21 and
    // it keeps looking roughly along the robot's heading.
    p.torso = {18 + depth * 0.3f, 0, 0};
    p.head = {-12, -yaw * 0.6f, 0};
    p.lUpper = {-10, 0, -55};
    p.rUpper = {-10, 0, 55};
    p.lFore = p.rFore = {-25, 0, 0};
    p.lThigh = p.rThigh = {-depth, 0, 0};
    p.lShin = p.rShin = {depth * 1.6f, 0, 0};
    return p;
}

std::shared_ptr<eng::AnimatorController> MakeController(const eng::AnimatorController& base) {
    // Works on a copy, because other robots may be using the base and must not gain the dive's
    // states and parameters.
    auto c = std::make_shared<eng::AnimatorController>(base);
    c->name = "RobotSkyDive";
    c->AddBool("SkyDive");
    c->AddBool("HoverBoard");

    ClipBuilder fall("SkyDive");
    Key(fall, 0, FreeFall(0));
    Key(fall, 0.35f, FreeFall(8));
    // The last key repeats the first, so the loop restarts without a jump in the pose.
    Key(fall, 0.7f, FreeFall(0));
    c->AddState("SkyDive", fall.Length(0.7f).Loop().Build());

    ClipBuilder jump("HoverBoardJump");
    Key(jump, 0, Crouched(70, 0));
    Key(jump, 0.35f, Crouched(25, 20), Ease::EaseOut);
    // This is also the pose at both ends of the glide, so the blend into it starts from a matching
    // stance.
    Key(jump, 1.0f, Crouched(40, 35));
    // The event sits at the very end of the clip, so a landing in under a second can leave this
    // state before it is reached.
    c->AddState("HoverBoardJump", jump.Event(1.0f, "OnHoverboardJumpCompleteEvent").Length(1.0f).Build());

    ClipBuilder glide("HoverBoardGlide");
    Key(glide, 0, Crouched(40, 35));
    Key(glide, 0.8f, Crouched(30, 40));
    Key(glide, 1.6f, Crouched(40, 35));
    c->AddState("HoverBoardGlide", glide.Length(1.6f).Loop().Build());

    ClipBuilder land("SkyDiveLand");
    Key(land, 0, Crouched(30, 20));
    Key(land, 0.15f, Crouched(75, 0), Ease::EaseOut);
    Key(land, 0.8f, Stance{});
    // The landing events come early in the clip, so whatever they trigger does not wait for the
    // robot to stand up at 0.8 seconds.
    land.Event(0.05f, "OnSkyDiveLand").Event(0.05f, "DisableCustomObjects").Mark(0.06f, "Landed").Mark(0.1f, "Footstep");
    c->AddState("SkyDiveLand", land.Length(0.8f).Build());

    // This transition can fire from any state, so its conditions do the guarding: without the
    // HoverBoard test it would pull the robot out of the jump and glide, and without the grounded
    // test out of the landing.
    auto& dive = c->AddAnyStateTransition("SkyDive").If("SkyDive").IfNot("grounded").IfNot("HoverBoard").Duration(0.25f);
    // The conditions stay true for the whole fall, so the state would otherwise keep restarting
    // itself.
    dive.canTransitionToSelf = false;
    c->AddTransition("SkyDive", "HoverBoardJump").If("HoverBoard").Duration(0.15f);
    c->AddTransition("HoverBoardJump", "HoverBoardGlide").ExitTime(1.0f).Duration(0.2f);
    for (const char* air : {"SkyDive", "HoverBoardJump", "HoverBoardGlide"})
        c->AddTransition(air, "SkyDiveLand").If("grounded").Duration(0.05f);
    // Idle has to come from the base controller; none is added here.
    c->AddTransition("SkyDiveLand", "Idle").ExitTime(1.0f).Duration(0.15f);
    return c;
}

}  // namespace

std::shared_ptr<eng::AnimatorController> SkyDiveRobotController() {
    return SkyDiveRobotController(RobotClips::RobotController());
}

std::shared_ptr<eng::AnimatorController> SkyDiveRobotController(const std::shared_ptr<eng::AnimatorController>& base) {
    // Robots share a handful of controllers, so one dive controller per base is kept. The base is
    // held too, so its address cannot be reused by another controller while the entry stands.
    using Built = std::pair<std::shared_ptr<eng::AnimatorController>, std::shared_ptr<eng::AnimatorController>>;
    static std::map<const eng::AnimatorController*, Built> built;
    // A null base falls back to the standard robot controller. One that already has a SkyDive
    // state is returned as it is, so rigging a robot twice does not stack a second set of states.
    const std::shared_ptr<eng::AnimatorController> from = base ? base : RobotClips::RobotController();
    for (const auto& state : from->states())
        if (state.name == "SkyDive") return from;  // rigged already
    auto [it, fresh] = built.try_emplace(from.get());
    if (fresh) it->second = {from, MakeController(*from)};
    return it->second.second;
}

SkyDiveRobot RigForSkyDive(eng::GameObject& robot, int character, character::FollowCamera* camera) {
    SkyDiveRobot out;
    // On top of the controller the robot has: its power clips keep the events the powers are bound to.
    if (auto* anim = robot.GetComponent<eng::Animator>()) anim->SetController(SkyDiveRobotController(anim->controller()));

    // The board rides under the feet as a picture only: the world's hoverboard pickup is a
    // trigger with a body of its own, which must not travel with the robot.
    eng::GameObject& board = MakeHoverboard(character);
    board.tag = "Untagged";
    if (auto* box = board.GetComponent<eng::BoxCollider>()) eng::Destroy(*box);
    if (auto* body = board.GetComponent<eng::Rigidbody>()) eng::Destroy(*body);
    board.transform().SetParent(&robot.transform(), false);
    board.transform().SetLocalPosition({0, -0.85f, 0.2f});
    board.transform().SetLocalScale(Vec3(2.2f));
    board.SetActive(false);
    out.hoverboard = board;

    auto* controller = robot.GetComponent<character::ThirdPersonController>();
    character::Climbing* climbing = robot.GetComponent<character::Climbing>();
    // Climbing is added only beside a ThirdPersonController. With neither present, the reference
    // in the result stays unset.
    if (!climbing && controller) climbing = &robot.AddComponent<character::Climbing>();
    if (climbing) climbing->SetEnabled(false);
    out.climbing = climbing;

    game::PowersHandler* powers = robot.GetComponent<game::PowersHandler>();
    // A handler the robot already has is kept with its own settings, and `camera` is then not
    // used.
    if (!powers) {
        powers = &robot.AddComponent<game::PowersHandler>();
        powers->isRobot = true;
        powers->_thirdPersonController = controller;
        powers->_thirdPersonCamera = camera;
    }
    out.powers = powers;
    return out;
}

}  // namespace content
