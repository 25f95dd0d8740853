/*
 * Binds the game's power and attack calls to animation clips as timed events and builds the
 * animator controllers that play them. The clips carry marks (PowerStart, PowerHit, PowerEnd);
 * BoundPowerClip chooses the calls for a state, and WithEvents places them relative to those marks
 * on a copy of the clip. Rebuilt copies a whole controller while a callback swaps clips by state
 * name, and the robot, gunner and brawler controllers all come from it. Each public function
 * builds its controller on the first call and returns the same object afterwards, so a change made
 * through one pointer reaches all its users.
 */
#include "content/combat/PowerClips.h"

#include "content/bodies/RobotClips.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

namespace content::PowerClips {
namespace {

/// One event to add: at a fraction of the way marks of the original clip.
struct Bind {
    enum class At { Start, Hit, End } at;
    const char* op;
    // Kept with its exact type: the 1 passed for SuperSpinCollider stays an int, since std::any
    // converts nothing when read.
    std::any arg = {};
    float offset = 0.0f;  // seconds after the mark (negative: before)
};

/// Events fire in time order; bound events are appended, so the list is sorted again after.
void SortByTime(eng::AnimationClip& clip) {
    // The sort is stable, so events at the same time keep their order of insertion: the clip's own
    // first, then the binds as listed, EnableIsPerformingPower before PlayAudio.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const eng::AnimationEvent& a, const eng::AnimationEvent& b) { return a.time < b.time; });
}

float MarkTime(const eng::AnimationClip& clip, const char* mark, float fallback) {
    for (const auto& e : clip.events)
        if (e.functionName == mark) return e.time;
    return fallback;
}

eng::ClipPtr WithEvents(const eng::ClipPtr& original, const std::vector<Bind>& binds, bool loop = false) {
    auto clip = std::make_shared<eng::AnimationClip>(*original);
    clip->loop = loop || original->loop;
    // A clip without these marks falls back to its first moment, its middle and its last. Where a
    // mark occurs more than once, the first in the list counts.
    const float start = MarkTime(*clip, "PowerStart", 0.0f);
    const float hit = MarkTime(*clip, "PowerHit", clip->length * 0.5f);
    const float end = MarkTime(*clip, "PowerEnd", clip->length);
    for (const Bind& b : binds) {
        float t = b.at == Bind::At::Start ? start : b.at == Bind::At::Hit ? hit : end;
        // Offsets can't push an event outside the clip: with a length of 1.0 and no PowerEnd mark,
        // End plus 0.1 still lands at 1.0.
        t = std::clamp(t + b.offset, 0.0f, clip->length);
        clip->events.push_back({t, b.op, b.arg});
    }
    SortByTime(*clip);
    return clip;
}

/// Every hit mark of a clip (the spin strikes twice).
std::vector<Bind> OnEveryHit(const eng::AnimationClip& clip, const char* op) {
    std::vector<Bind> out;
    // A Bind knows only the first hit, so later ones are written as offsets from it: hits at 0.3
    // and 0.7 give offsets 0 and 0.4, which WithEvents turns back into 0.3 and 0.7. A clip without
    // hit marks yields an empty list.
    const float hit = MarkTime(clip, "PowerHit", 0.0f);
    for (const auto& e : clip.events)
        if (e.functionName == "PowerHit") out.push_back({Bind::At::Hit, op, {}, e.time - hit});
    return out;
}

using A = Bind::At;

/// The events each power clip calls, by state name.
eng::ClipPtr BoundPowerClip(const std::string& name) {
    eng::ClipPtr original = RobotClips::Clip(name);
    // Each bound clip gets this pair, even a name with no branch below. The pair stands first, so
    // at the end mark DisableIsPerformingPower fires before OnCompleteSuperKick.
    std::vector<Bind> b{{A::Start, "EnableIsPerformingPower"}, {A::End, "DisableIsPerformingPower"}};
    auto add = [&](std::initializer_list<Bind> more) { b.insert(b.end(), more); };
    if (name == "SpinAttack") {
        add({{A::Start, "PlayAudio"}, {A::Start, "SuperSpinCollider", 1}, {A::End, "SuperSpinCollider", 0}});
        for (const Bind& hit : OnEveryHit(*original, "SuperSpinCollider")) b.push_back(hit);
    } else if (name == "SuperFlyHit") {
        add({{A::Start, "PlayAudio"}, {A::Start, "EnableAura"}, {A::Hit, "SuperKickCollider"}, {A::End, "DisableAura"}});
    } else if (name == "newPower1" || name == "newPower3") {
        add({{A::Start, "PlayAudio"}, {A::Start, "hammerMagnet", {}, 0.05f}, {A::Hit, "HammerPowerCollider"},
             {A::End, "OnCompleteSuperKick"}});
    } else if (name == "newPower2") {
        add({{A::Start, "PlayAudio"}, {A::Start, "hammerMagnet_up", {}, 0.05f}, {A::Hit, "HammerPowerCollider"},
             {A::End, "OnCompleteSuperKick"}});
    } else if (name == "JumpAttack" || name == "SuperPower") {
        add({{A::Start, "DisableControlsOnJump"}, {A::Start, "ChangeCameraOnJump"}, {A::Start, "JumpEffect"},
             {A::Hit, "SuperJumpCollider"}, {A::End, "DisableCustomObjects"}, {A::End, "EnableControlsOnJump"},
             {A::End, "OnCompleteSuperKick"}});
    } else if (name == "Attack7") {
        add({{A::Start, "ActivateCharacterEffect"}, {A::Hit, "ActivateEffect"}, {A::Hit, "JudgementalSwordEffect"},
             {A::Hit, "SuperKickCollider"},
             {A::End, "OnCompleteSuperKick"}});
    } else if (name == "Attack20" || name == "AttackNew") {
        add({{A::Start, "ActivateCharacterEffect2"}, {A::Hit, "ActivateParticleWave"}, {A::Hit, "SuperJumpCollider"},
             {A::End, "OnCompleteSuperKick"}});
    }
    eng::ClipPtr bound = WithEvents(original, b);
    if (name == "JumpAttack") {
        // The kicking frames show the foot's volume, so the Kick limb pushes what it touches.
        auto clip = std::make_shared<eng::AnimationClip>(*bound);
        // For a hit at 0.6 s the keys read on at 0.45 s and off again at 0.9 s. The hit has to lie
        // later than 0.15 s to keep the keys in time order.
        const float hit = MarkTime(*clip, "PowerHit", clip->length * 0.5f);
        // The path must match the object EquipRobotPowers hangs on the right foot; if that is
        // renamed, this curve no longer reaches it.
        eng::ClipCurve curve{kKickVolume, eng::ClipProperty::Active, {}};
        curve.keys = {{0.0f, {0, 0, 0, 0}}, {hit - 0.15f, {1, 0, 0, 0}}, {hit + 0.3f, {0, 0, 0, 0}}};
        clip->curves.push_back(curve);
        bound = clip;
    }
    return bound;
}

/// A copy of `source` with its parameters, and each state's clip swapped by `swap`.
template <class Swap>
std::shared_ptr<eng::AnimatorController> Rebuilt(const eng::AnimatorController& source, const char* name, Swap swap) {
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = name;
    for (const auto& p : source.parameters()) {
        switch (p.type) {
            case eng::AnimatorParameterType::Float: c->AddFloat(p.name, p.defaultFloat); break;
            case eng::AnimatorParameterType::Int: c->AddInt(p.name, p.defaultInt); break;
            case eng::AnimatorParameterType::Bool: c->AddBool(p.name, p.defaultBool); break;
            case eng::AnimatorParameterType::Trigger: c->AddTrigger(p.name); break;
        }
    }
    for (const auto& s : source.states()) c->AddState(s.name, swap(s.name, s.clip), s.speed);
    c->entryState = source.entryState;
    for (const auto& t : source.transitions()) {
        // The call creates the transition, and the assignment then overwrites it with a copy of
        // the source's. An empty `from` means a transition from any state.
        if (t.from.empty()) c->AddAnyStateTransition(t.to) = t;
        else c->AddTransition(t.from, t.to) = t;
    }
    return c;
}

}  // namespace

std::shared_ptr<eng::AnimatorController> RobotController() {
    static const auto controller =
        Rebuilt(*RobotClips::RobotController(), "PoweredRobot", [](const std::string& state, const eng::ClipPtr& clip) {
            // A state named in either list gets a bound clip, fetched by its name and not taken
            // from the state; the others keep the source's clip.
            for (const char* t : RobotClips::kPowerTriggers)
                if (state == t) return BoundPowerClip(state);
            for (const char* p : RobotClips::kPlayedPowers)
                if (state == p) return BoundPowerClip(state);
            return clip;
        });
    return controller;
}

namespace {

/// The gunner's controller and the brawler's share everything but the "Shoot" state's clip.
std::shared_ptr<eng::AnimatorController> EnemyWith(const char* name, eng::ClipPtr shoot, bool reloads = true) {
    auto c = Rebuilt(*RobotClips::EnemyController(), name, [&](const std::string& state, const eng::ClipPtr& clip) {
        return state == "Shoot" ? shoot : clip;
    });
    if (!reloads) return c;
    // A short first state starts the reload rhythm once; the brain has one per robot.
    eng::AnimationClip wake;
    wake.name = "Wake";
    wake.length = 0.1f;
    // Fires at the very start of Wake and passes the 4 s as a float. The exit time of 1 below lets
    // the clip's 0.1 s run out before Idle.
    wake.events.push_back({0.0f, "reloadWeapon", kReloadEvery});
    c->AddState("Wake", std::make_shared<eng::AnimationClip>(wake));
    // Replaces the entry state copied by Rebuilt, which is where the steady gunner still begins.
    c->entryState = "Wake";
    c->AddTransition("Wake", "Idle").ExitTime(1.0f);
    return c;
}

eng::ClipPtr TwoGunShot() {
    eng::ClipPtr shoot = RobotClips::EnemyClip("Shoot");
    auto clip = std::make_shared<eng::AnimationClip>(*shoot);
    clip->events.push_back({0.08f, "ShootHandGunLeft", {}});
    // Just past the middle: in a 0.4 s clip the left gun fires at 0.08 s and the right at 0.22 s.
    clip->events.push_back({clip->length * 0.55f, "ShootHandGunRight", {}});
    SortByTime(*clip);
    return clip;
}

}  // namespace

std::shared_ptr<eng::AnimatorController> GunnerController() {
    static const auto controller = EnemyWith("EnemyGunner", TwoGunShot());
    return controller;
}

std::shared_ptr<eng::AnimatorController> SteadyGunnerController() {
    static const auto controller = EnemyWith("EnemySteadyGunner", TwoGunShot(), false);
    return controller;
}

std::shared_ptr<eng::AnimatorController> BrawlerController() {
    static const auto controller = [] {
        eng::ClipPtr punch = RobotClips::Clip("Melee");
        auto clip = std::make_shared<eng::AnimationClip>(*punch);
        // The punch repeats while the state lasts, and each pass calls Attack at the MeleeHit
        // mark, or halfway through if the clip has none.
        clip->loop = true;
        clip->events.push_back({MarkTime(*clip, "MeleeHit", clip->length * 0.5f), "Attack", {}});
        SortByTime(*clip);
        return EnemyWith("EnemyBrawler", clip);
    }();
    return controller;
}

}  // namespace content::PowerClips
