/*
 * Builds the robots' animation in code: small pose functions return whole-body joint angles, clip
 * makers key those poses over time with event marks, and two controllers arrange the clips into
 * state machines. Clips sit in two name-keyed maps, and the controllers find them there by state
 * name, so the names in the maps and in the header's lists have to match. Maps and controllers are
 * built on first use and then shared by every caller. The enemy map takes its idle clip from the
 * player map, so asking for an enemy clip builds the player clips too.
 */
#include "content/bodies/RobotClips.h"

#include "content/bodies/RobotRig.h"
#include "engine/anim/ClipBuilder.h"

#include <initializer_list>
#include <map>
#include <utility>

namespace content::RobotClips {
namespace {

using eng::ClipBuilder;
using eng::ClipPtr;
using eng::Ease;
using eng::Vec3;
namespace R = RobotRig;

/// Joint angles (Euler degrees) of a pose. Every key writes all joints, so a clip never keeps
/// the angle another clip left behind.
struct Stance {
    // Joints a pose leaves alone stay at zero and are still keyed, which returns them to their
    // unrotated angle.
    Vec3 pelvis{0}, torso{0}, head{0};
    Vec3 lUpper{0}, lFore{0}, rUpper{0}, rFore{0};
    Vec3 lThigh{0}, lShin{0}, rThigh{0}, rShin{0};
};

// Writes one pose at time `t`, with the same ease on all eleven joints. A joint added to Stance
// needs a line here as well, or its angle never reaches a clip. Hands and feet are not keyed; they
// follow their forearms and shins.
void Key(ClipBuilder& b, float t, const Stance& s, Ease e = Ease::EaseInOut) {
    b.KeyEuler(R::kPelvis, t, s.pelvis, e);
    b.KeyEuler(R::kTorso, t, s.torso, e);
    b.KeyEuler(R::kHead, t, s.head, e);
    b.KeyEuler(R::kLeftUpperArm, t, s.lUpper, e);
    b.KeyEuler(R::kLeftForearm, t, s.lFore, e);
    b.KeyEuler(R::kRightUpperArm, t, s.rUpper, e);
    b.KeyEuler(R::kRightForearm, t, s.rFore, e);
    b.KeyEuler(R::kLeftThigh, t, s.lThigh, e);
    b.KeyEuler(R::kLeftShin, t, s.lShin, e);
    b.KeyEuler(R::kRightThigh, t, s.rThigh, e);
    b.KeyEuler(R::kRightShin, t, s.rShin, e);
}

// The neutral standing pose that the other poses start from and most one-shot clips return to.
// Left and right arms mirror each other by the sign of z.
Stance Rest() {
    Stance s;
    s.lUpper = {0, 0, -6};
    s.rUpper = {0, 0, 6};
    s.lFore = s.rFore = {-10, 0, 0};
    return s;
}

/// A stride: thighs swing by `swing` degrees, arms counter-swing, torso leans forward.
Stance Stride(float swing, float lean, float phase) {
    Stance s = Rest();
    s.torso = {lean, 0, 0};
    // `phase` is +1 or -1 and picks the leading leg. Stride(25, 4, 1) puts the left thigh at -25
    // and the right at 25, with the left arm at 20 and the right at -20, so each arm opposes the
    // leg on its side.
    s.lThigh = {-swing * phase, 0, 0};
    s.rThigh = {swing * phase, 0, 0};
    // The knee on the side whose thigh swings to negative x bends most: at swing 25 that shin gets
    // 22.5 degrees and the other 5.
    s.lShin = {phase > 0 ? swing * 0.9f : swing * 0.2f, 0, 0};
    s.rShin = {phase < 0 ? swing * 0.9f : swing * 0.2f, 0, 0};
    s.lUpper = {swing * 0.8f * phase, 0, -8};
    s.rUpper = {-swing * 0.8f * phase, 0, 8};
    s.lFore = s.rFore = {-20.0f - swing * 0.5f, 0, 0};
    return s;
}

// One looping gait cycle: a stride, its mirror image at half time, then the first stride again so
// the loop closes without a jump. The footsteps fall midway between the extremes, as the legs pass
// each other; for a period of 1.1 s that is 0.275 s and 0.825 s.
ClipPtr Locomotion(const char* name, float period, float swing, float lean) {
    ClipBuilder b(name);
    Key(b, 0, Stride(swing, lean, 1));
    Key(b, period * 0.5f, Stride(swing, lean, -1));
    Key(b, period, Stride(swing, lean, 1));
    return b.Mark(period * 0.25f, "Footstep").Mark(period * 0.75f, "Footstep").Length(period).Loop().Build();
}

// Knees bent by `depth` degrees, with the other joints in proportion: depth 40 gives thighs -40,
// shins 72, pelvis -12 and torso 16. Only angles are set; the pelvis is not lowered.
Stance Crouch(float depth) {
    Stance s = Rest();
    s.torso = {depth * 0.4f, 0, 0};
    s.lThigh = s.rThigh = {-depth, 0, 0};
    s.lShin = s.rShin = {depth * 1.8f, 0, 0};
    s.pelvis = {-depth * 0.3f, 0, 0};
    return s;
}

// Arms raised sideways to 150 degrees plus `spread`: 30 brings them to 180, and a negative spread
// lowers them, so -30 gives 120.
Stance ArmsUp(float spread) {
    Stance s = Rest();
    s.lUpper = {0, 0, -150 - spread};
    s.rUpper = {0, 0, 150 + spread};
    return s;
}

// A punch with either arm, where `reach` runs from 0 (drawn back) to 1 (extended). At 0.2 the
// upper arm is at -18 and the forearm folded to -74; at 1 they are at -90 and -10. The torso
// twists with the reach, in opposite directions for the two arms.
Stance Punch(bool right, float reach) {
    Stance s = Rest();
    s.torso = {10, right ? -25.0f * reach : 25.0f * reach, 0};
    // References into `s`, so the assignments below change the pose that is returned.
    Vec3& upper = right ? s.rUpper : s.lUpper;
    Vec3& fore = right ? s.rFore : s.lFore;
    upper = {-90 * reach, 0, 0};
    fore = {-10 + (1 - reach) * -80, 0, 0};
    s.lThigh = {-20, 0, 0};
    s.rShin = {25, 0, 0};
    return s;
}

// Both arms held out to the front, with the forearms straightened from Rest's slight bend.
Stance Aim() {
    Stance s = Rest();
    s.rUpper = {-90, 0, 0};
    s.lUpper = {-85, 0, -10};
    s.rFore = s.lFore = {0, 0, 0};
    return s;
}

/// A power: wind-up, strike and recovery, with its three events.
ClipPtr Power(const char* name, float length, float hitAt, const Stance& windUp, const Stance& strike) {
    ClipBuilder b(name);
    Key(b, 0, Rest());
    // The keys stay in time order only while `hitAt` lies between 0 and `length`. With length 1.6
    // and hitAt 0.7, the wind-up is reached at 0.42 s, the strike at 0.7 s and held until 1.06 s,
    // and rest at 1.6 s.
    Key(b, hitAt * 0.6f, windUp);
    Key(b, hitAt, strike, Ease::Linear);
    Key(b, hitAt + (length - hitAt) * 0.4f, strike);
    Key(b, length, Rest());
    return b.Mark(0, "PowerStart").Mark(hitAt, "PowerHit").Mark(length, "PowerEnd").Length(length).Build();
}

// Arms out, two full turns of the pelvis, then back to rest. The turning keys run from 0.4 s to
// 1.4 s, and the two hits at 0.6 s and 1.2 s fall on the keys at 240 and 600 degrees.
ClipPtr SpinAttack() {
    ClipBuilder b("SpinAttack");
    Stance arms = Rest();
    arms.lUpper = {0, 0, -90};
    arms.rUpper = {0, 0, 90};
    Key(b, 0, Rest());
    for (int i = 1; i <= 6; ++i) {
        Stance s = arms;
        s.pelvis = {0, static_cast<float>(i) * 120.0f, 0};  // two turns, in thirds so each key turns the short way
        Key(b, 0.2f + static_cast<float>(i) * 0.2f, s, Ease::Linear);
    }
    // The last turning key, 720 degrees, faces the same way as Rest, so the recovery adds no
    // further turn.
    Key(b, 1.8f, Rest());
    return b.Mark(0, "PowerStart").Mark(0.6f, "PowerHit").Mark(1.2f, "PowerHit").Mark(1.8f, "PowerEnd").Length(1.8f).Build();
}

// Loops through `moves`, one every `beat` seconds, and ends on the first pose again so the loop is
// seamless. Two moves at 0.5 s make a 1 s clip. `moves` must not be empty, because its first
// element is read.
ClipPtr Dance(const char* name, float beat, const std::vector<Stance>& moves) {
    ClipBuilder b(name);
    float t = 0;
    for (const Stance& s : moves) {
        Key(b, t, s);
        t += beat;
    }
    Key(b, t, moves.front());
    return b.Length(t).Loop().Build();
}

// The map keys are the controller's state names; a state whose name has no entry here gets a null
// clip.
std::map<std::string, ClipPtr> MakePlayerClips() {
    std::map<std::string, ClipPtr> c;
    {
        ClipBuilder b("Idle");
        Stance in = Rest(), out = Rest();
        out.torso = {3, 0, 0};
        // The head hangs from the torso, so the opposite angle keeps it level while the chest
        // tips.
        out.head = {-3, 0, 0};
        Key(b, 0, in);
        Key(b, 1.2f, out);
        Key(b, 2.4f, in);
        c["Idle"] = b.Length(2.4f).Loop().Build();
    }
    // Faster gaits pair a shorter period with a wider swing and more lean; steps go from about 1.8
    // a second at a walk to 4 at a sprint.
    c["Walk"] = Locomotion("Walk", 1.1f, 25, 4);
    c["Run"] = Locomotion("Run", 0.7f, 42, 12);
    c["Sprint"] = Locomotion("Sprint", 0.5f, 55, 22);
    {
        ClipBuilder b("Jump");
        Key(b, 0, Rest());
        Key(b, 0.18f, Crouch(35));
        Key(b, 0.3f, ArmsUp(0), Ease::EaseOut);
        Key(b, 0.6f, ArmsUp(10));
        c["Jump"] = b.Mark(0.25f, "JumpTakeOff").Length(0.6f).Build();
    }
    {
        Stance a = ArmsUp(20), z = ArmsUp(-20);
        a.lThigh = {-30, 0, 0};
        z.rThigh = {-30, 0, 0};
        // Falling lasts until the ground is reached, so it needs a looping clip, and Dance builds
        // one from two flailing poses.
        c["Fall"] = Dance("Fall", 0.5f, {a, z});
    }
    {
        ClipBuilder b("Land");
        Key(b, 0, Crouch(10));
        Key(b, 0.12f, Crouch(45), Ease::EaseOut);
        Key(b, 0.55f, Rest());
        c["Land"] = b.Mark(0.08f, "Landed").Mark(0.1f, "Footstep").Length(0.55f).Build();
    }
    {
        ClipBuilder b("Shoot");
        Key(b, 0, Aim());
        Stance kick = Aim();
        kick.rUpper = {-100, 0, 0};
        Key(b, 0.1f, kick, Ease::EaseOut);
        Key(b, 0.45f, Aim());
        c["Shoot"] = b.Mark(0.08f, "Shoot").Length(0.45f).Build();
    }
    {
        ClipBuilder b("Melee");
        Key(b, 0, Rest());
        Key(b, 0.25f, Punch(true, 0.2f));
        Key(b, 0.38f, Punch(true, 1.0f), Ease::Linear);
        Key(b, 0.8f, Rest());
        c["Melee"] = b.Mark(0.38f, "MeleeHit").Length(0.8f).Build();
    }
    c["SpinAttack"] = SpinAttack();
    {
        Stance fly = ArmsUp(0);
        fly.torso = {40, 0, 0};
        // Replaces the sideways raise of ArmsUp on this arm with a forward one, so only the left
        // arm stays out to the side.
        fly.rUpper = {-170, 0, 0};
        Stance hit = Punch(true, 1.0f);
        hit.torso = {30, 0, 0};
        c["SuperFlyHit"] = Power("SuperFlyHit", 2.2f, 1.2f, fly, hit);
    }
    c["newPower1"] = Power("newPower1", 1.6f, 0.7f, Crouch(30), ArmsUp(30));      // ground slam
    c["newPower2"] = Power("newPower2", 1.8f, 0.9f, Punch(false, 0.2f), Aim());   // two-hand blast
    c["newPower3"] = Power("newPower3", 2.0f, 1.0f, ArmsUp(-30), Crouch(40));     // hammer drop
    {
        Stance air = ArmsUp(10);
        air.lThigh = air.rThigh = {-60, 0, 0};
        air.lShin = air.rShin = {90, 0, 0};
        c["JumpAttack"] = Power("JumpAttack", 1.6f, 0.9f, air, Crouch(50));
    }
    c["SuperPower"] = Power("SuperPower", 2.6f, 1.5f, Crouch(20), ArmsUp(40));
    c["Attack7"] = Power("Attack7", 1.2f, 0.5f, Punch(false, 0.3f), Punch(false, 1.0f));
    c["Attack20"] = Power("Attack20", 1.4f, 0.6f, Punch(true, 0.3f), Punch(true, 1.0f));
    c["AttackNew"] = Power("AttackNew", 1.5f, 0.7f, ArmsUp(0), Crouch(35));
    {
        Stance a = Crouch(15), b = Crouch(5);
        a.lUpper = {-60, 0, -30};
        b.rUpper = {-60, 0, 30};
        a.head = {10, 0, 0};
        c["HipHop"] = Dance("HipHop", 0.5f, {a, b});
    }
    {
        Stance a = Rest(), b = Rest();
        a.pelvis = {0, 15, 0};
        a.lUpper = {-40, 0, -60};
        a.lThigh = {-15, 0, 0};
        b.pelvis = {0, -15, 0};
        b.rUpper = {-40, 0, 60};
        b.rThigh = {-15, 0, 0};
        c["Salsa"] = Dance("Salsa", 0.42f, {a, b});
    }
    {
        Stance a = Crouch(20), b = Crouch(20);
        a.pelvis = {-6, 30, 0};
        // The torso is a child of the pelvis, so -50 against the hips' 30 leaves the chest about
        // 20 degrees to the other side.
        a.torso = {8, -50, 0};
        b.pelvis = {-6, -30, 0};
        b.torso = {8, 50, 0};
        c["Twist"] = Dance("Twist", 0.35f, {a, b});
    }
    return c;
}

// Built on the first call and kept for the rest of the run, so callers share the same clip
// objects.
const std::map<std::string, ClipPtr>& PlayerClips() {
    static const auto clips = MakePlayerClips();
    return clips;
}

const std::map<std::string, ClipPtr>& EnemyClips() {
    static const std::map<std::string, ClipPtr> clips = [] {
        std::map<std::string, ClipPtr> c;
        c["Idle"] = PlayerClips().at("Idle");
        c["Run"] = Locomotion("Run", 0.75f, 40, 12);
        ClipBuilder b("Shoot");
        Key(b, 0, Aim());
        Stance kick = Aim();
        kick.rUpper = kick.lUpper = {-100, 0, 0};
        Key(b, 0.1f, kick, Ease::EaseOut);
        Key(b, 0.6f, Aim());
        // Looped, unlike the player's shot, so the mark fires every 0.6 s for as long as the state
        // lasts.
        c["Shoot"] = b.Mark(0.08f, "Shoot").Length(0.6f).Loop().Build();
        return c;
    }();
    return clips;
}

// --- Board riding: the robot's stances on the skateboard and the hoverboard ---

/// Sideways on a board, knees bent by `depth`, arms out for balance, turned `yaw` at the hips.
Stance Riding(float depth, float yaw, float lean) {
    Stance s = Crouch(depth);
    // Torso and head undo most of the hip turn, so the rider looks ahead: yaw 60 becomes 60 - 30 -
    // 24, about 6 degrees at the head. The torso's opposite lean likewise keeps the chest upright.
    s.pelvis = {-depth * 0.2f, yaw, lean};
    s.torso = {depth * 0.35f, -yaw * 0.5f, -lean};
    s.head = {-8, -yaw * 0.4f, 0};
    s.lUpper = {-15, 0, -60};
    s.rUpper = {-15, 0, 60};
    s.lFore = s.rFore = {-30, 0, 0};
    return s;
}

// Keys the poses in the order given and takes the last time as the clip's length, so times must
// ascend. A looping clip should repeat its first pose at the end.
ClipPtr BoardClip(const char* name, std::initializer_list<std::pair<float, Stance>> keys, bool loop) {
    ClipBuilder b(name);
    float end = 0;
    for (const auto& [t, s] : keys) {
        Key(b, t, s);
        end = t;
    }
    b.Length(end);
    if (loop) b.Loop();
    return b.Build();
}

/// The board states of the player robot's controller and their bools "Skateboard", "Hoverboard".
void AddBoardStates(eng::AnimatorController& c) {
    c.AddBool("Skateboard");
    c.AddBool("Hoverboard");
    // No transition leads into the enter, jump and exit states, so they have to be played by name.
    // None leaves the two ride loops either, apart from the any-state triggers, whose states lead
    // back to Idle on foot.
    c.AddState("SkateBoardEnter",
               BoardClip("SkateBoardEnter", {{0, Rest()}, {0.2f, Crouch(40)}, {0.45f, Riding(30, 60, 0)}}, false));
    c.AddState("SkateBoardSprint", BoardClip("SkateBoardSprint",
                                             {{0, Riding(30, 60, 4)}, {0.6f, Riding(38, 55, -4)}, {1.2f, Riding(30, 60, 4)}},
                                             true));
    c.AddState("SkateBoardJump", BoardClip("SkateBoardJump",
                                           {{0, Riding(55, 60, 0)}, {0.25f, Riding(10, 70, 0)}, {0.7f, Riding(70, 80, 8)},
                                            {1.4f, Riding(35, 60, 0)}},
                                           false));
    c.AddState("SkateExit", BoardClip("SkateExit", {{0, Riding(30, 60, 0)}, {0.25f, Crouch(25)}, {0.5f, Rest()}}, false));
    c.AddState("HoverboardEnter",
               BoardClip("HoverboardEnter", {{0, Rest()}, {0.25f, Crouch(45)}, {0.5f, Riding(35, 40, 0)}}, false));
    c.AddState("HoverBoardSprint", BoardClip("HoverBoardSprint",
                                             {{0, Riding(35, 40, 6)}, {0.9f, Riding(28, 45, -6)}, {1.8f, Riding(35, 40, 6)}},
                                             true));
    c.AddState("HoverboardExit",
               BoardClip("HoverboardExit", {{0, Riding(35, 40, 0)}, {0.25f, Crouch(25)}, {0.5f, Rest()}}, false));
    // Mounting settles into the ride; a trick lands back in it; stepping off ends on foot.
    c.AddTransition("SkateBoardEnter", "SkateBoardSprint").ExitTime(1.0f).Duration(0.15f);
    c.AddTransition("HoverboardEnter", "HoverBoardSprint").ExitTime(1.0f).Duration(0.15f);
    // Both boards share this trick, and the bool that is set when it ends picks the ride. With
    // neither set, no exit matches and the robot stays in the trick's state.
    c.AddTransition("SkateBoardJump", "SkateBoardSprint").If("Skateboard").ExitTime(1.0f).Duration(0.2f);
    c.AddTransition("SkateBoardJump", "HoverBoardSprint").If("Hoverboard").ExitTime(1.0f).Duration(0.2f);
    for (const char* off : {"SkateExit", "HoverboardExit"}) c.AddTransition(off, "Idle").ExitTime(1.0f).Duration(0.15f);
}

}  // namespace

ClipPtr Clip(const std::string& name) {
    auto it = PlayerClips().find(name);
    return it == PlayerClips().end() ? nullptr : it->second;
}

// Follows the map's order, which compares characters: "Attack20" comes before "Attack7", and the
// "newPower" clips come after all the capitalised names.
const std::vector<ClipPtr>& All() {
    static const std::vector<ClipPtr> all = [] {
        std::vector<ClipPtr> v;
        for (const auto& [name, clip] : PlayerClips()) v.push_back(clip);
        return v;
    }();
    return all;
}

std::shared_ptr<eng::AnimatorController> RobotController() {
    // One controller object serves every player robot, so a change made through the returned
    // pointer reaches all of them.
    static const std::shared_ptr<eng::AnimatorController> controller = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        c->name = "Robot";
        c->AddFloat("speed");
        // Starts true, so unless the game clears it during a jump, Fall passes straight on to
        // Land.
        c->AddBool("grounded", true);
        for (const char* t : {"Jump", "Shoot", "Melee"}) c->AddTrigger(t);
        for (const char* t : kPowerTriggers) c->AddTrigger(t);
        for (const char* s : kMoves) c->AddState(s, Clip(s));
        for (const char* s : kPowerTriggers) c->AddState(s, Clip(s));
        for (const char* s : kPlayedPowers) c->AddState(s, Clip(s));
        // The dances have no transitions of their own: they loop until another state is played or
        // an any-state trigger fires.
        for (const char* s : kDances) c->AddState(s, Clip(s));
        AddBoardStates(*c);
        c->entryState = "Idle";
        // Locomotion by speed.
        c->AddTransition("Idle", "Walk").Greater("speed", 0.1f).Duration(0.2f);
        c->AddTransition("Walk", "Idle").Less("speed", 0.1f).Duration(0.2f);
        // The thresholds up and down differ by 0.05 so that a speed hovering near one does not
        // flicker between gaits: at 0.52 a walking robot keeps walking and a running one keeps
        // running.
        c->AddTransition("Walk", "Run").Greater("speed", 0.55f).Duration(0.2f);
        c->AddTransition("Run", "Walk").Less("speed", 0.5f).Duration(0.2f);
        c->AddTransition("Run", "Sprint").Greater("speed", 0.9f).Duration(0.2f);
        c->AddTransition("Sprint", "Run").Less("speed", 0.85f).Duration(0.2f);
        // Air.
        c->AddAnyStateTransition("Jump").If("Jump").Duration(0.1f);
        c->AddTransition("Jump", "Fall").ExitTime(1.0f).Duration(0.2f);
        c->AddTransition("Fall", "Land").If("grounded").Duration(0.05f);
        // Landing leads to Idle even at speed; the locomotion transitions then climb back through
        // Walk one gait at a time.
        c->AddTransition("Land", "Idle").ExitTime(1.0f).Duration(0.15f);
        // Actions and powers come from anywhere and go back to idle at their end.
        for (const char* t : {"Shoot", "Melee"}) {
            c->AddAnyStateTransition(t).If(t).Duration(0.05f);
            c->AddTransition(t, "Idle").ExitTime(1.0f).Duration(0.15f);
        }
        for (const char* t : kPowerTriggers) {
            // Each name serves as both trigger and state, so the two must stay spelled alike.
            c->AddAnyStateTransition(t).If(t).Duration(0.1f);
            c->AddTransition(t, "Idle").ExitTime(1.0f).Duration(0.2f);
        }
        for (const char* s : kPlayedPowers) c->AddTransition(s, "Idle").ExitTime(1.0f).Duration(0.2f);
        return c;
    }();
    return controller;
}

ClipPtr EnemyClip(const std::string& name) {
    auto it = EnemyClips().find(name);
    return it == EnemyClips().end() ? nullptr : it->second;
}

std::shared_ptr<eng::AnimatorController> EnemyController() {
    static const std::shared_ptr<eng::AnimatorController> controller = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        c->name = "EnemyRobot";
        c->AddBool("run");
        c->AddBool("shoot");
        for (const char* s : {"Idle", "Run", "Shoot"}) c->AddState(s, EnemyClip(s));
        c->entryState = "Idle";
        // "shoot" is a bool that stays true while firing; if the state could enter itself, the
        // transition would keep matching and restart the clip.
        c->AddAnyStateTransition("Shoot").If("shoot").Duration(0.1f).canTransitionToSelf = false;
        // Firing takes priority over running, and once "shoot" clears, "run" alone decides between
        // this exit and the next, so exactly one of them matches.
        c->AddTransition("Shoot", "Run").IfNot("shoot").If("run").Duration(0.15f);
        c->AddTransition("Shoot", "Idle").IfNot("shoot").IfNot("run").Duration(0.15f);
        c->AddTransition("Idle", "Run").If("run").Duration(0.15f);
        c->AddTransition("Run", "Idle").IfNot("run").Duration(0.15f);
        return c;
    }();
    return controller;
}

}  // namespace content::RobotClips
