// The calls the game makes, typed and keyed, turned into TweenStates for the TweenSystem.
#include "packages/tween/Tween.h"

#include "engine/core/Log.h"
#include "packages/tween/TweenSystem.h"

#include <cctype>

namespace tween {

using eng::GameObject;
using eng::Vec3;

// Compares lowercased characters, and if one key is a prefix of the other the shorter comes first,
// so "time" sorts before "timeScale". "easeType" and "EASETYPE" each fail to sort before the
// other, which makes them the same key to the map. Taking views lets lookups skip building a
// std::string.
bool KeyLess::operator()(std::string_view a, std::string_view b) const {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

namespace {

// Shared last step of the transform tweens. The fallback space applies only when the options leave
// space unset, so each call can have its own default while an explicit choice wins.
TweenHandle Start(GameObject& go, TweenKind kind, const Vec3& goal, const TweenOptions& options, eng::Space fallback) {
    TweenState s;
    s.kind = kind;
    s.target = &go;
    s.options = options;
    s.space = options.space.value_or(fallback);
    s.goal = goal;
    return TweenSystem::Get().Add(std::move(s));
}

// Packs the positional arguments into options. Space stays as TweenOptions sets it by default, so
// Start can still apply the call's fallback.
TweenOptions Quick(float time, Ease ease, float delay) {
    TweenOptions o;
    o.time = time;
    o.ease = ease;
    o.delay = delay;
    return o;
}

/// Reads a Hash for one call; what it cannot use it logs once, naming the call and the key.
class HashReader {
public:
    // Keeps the pointer and the reference rather than copies, so the reader must not outlive the
    // Hash it reads.
    HashReader(const char* call, const Hash& args) : call_(call), args_(args) {}

    /// The goal vector: `whole` as a vector (or, for `numberFills`, a number for all three),
    /// then "x"/"y"/"z" overriding single axes of `base`.
    Vec3 Goal(const char* whole, Vec3 base, bool numberFills = false) {
        // With "position" as (1, 2, 3) and "y" as 5 the result is (1, 5, 3). A value of the wrong
        // kind is logged and leaves base as it was.
        if (auto it = Find(whole)) {
            if (auto v = std::get_if<Vec3>(&it->value())) base = *v;
            else if (auto f = std::get_if<float>(&it->value()); f && numberFills) base = Vec3(*f);
            else WrongKind(whole, numberFills ? "a vector or a number" : "a vector");
        }
        const char* axes[3] = {"x", "y", "z"};
        // Runs after the whole vector so that single axes win: "scale" 2 with "y" 3 gives (2, 3,
        // 2) where numbers may fill.
        for (int i = 0; i < 3; ++i)
            if (auto f = Number(axes[i])) base[i] = *f;
        return base;
    }

    // Keys that are absent or of the wrong kind leave the TweenOptions defaults in place.
    TweenOptions Options() {
        TweenOptions o;
        if (auto f = Number("time")) o.time = *f;
        if (auto f = Number("delay")) o.delay = *f;
        if (auto it = Find("easeType")) {
            if (auto e = std::get_if<Ease>(&it->value())) o.ease = *e;
            else if (auto t = std::get_if<std::string>(&it->value())) o.ease = EaseFromName(*t);
            else WrongKind("easeType", "an ease name");
        }
        if (auto b = Flag("ignoreTimeScale")) o.ignoreTimeScale = *b;
        // If neither this key nor "space" sets a space, it stays unset and Start uses the call's
        // own default.
        if (auto b = Flag("isLocal")) o.space = *b ? eng::Space::Self : eng::Space::World;
        // Read after "isLocal", so a valid "space" wins when both are given.
        if (auto t = Text("space")) {
            if (EqualsNoCase(*t, "self") || EqualsNoCase(*t, "local")) o.space = eng::Space::Self;
            else if (EqualsNoCase(*t, "world")) o.space = eng::Space::World;
            else eng::Log::Warn("tween {}: space \"{}\" is neither \"self\" nor \"world\"; ignored", call_, *t);
        }
        if (auto t = Text("loopType")) {
            if (EqualsNoCase(*t, "loop")) o.loop = LoopType::Loop;
            else if (EqualsNoCase(*t, "pingPong")) o.loop = LoopType::PingPong;
            else if (!EqualsNoCase(*t, "none"))
                eng::Log::Warn("tween {}: loopType \"{}\" is not none, loop or pingPong; ignored", call_, *t);
        }
        if (auto it = Find("onComplete")) {
            if (auto f = std::get_if<std::function<void()>>(&it->value())) o.onComplete = *f;
            else WrongKind("onComplete", "a callback");
        }
        // Written as a negation so that NaN is caught along with negative times; both become 0.
        if (!(o.time >= 0.0f)) {
            eng::Log::Warn("tween {}: time {} is not a duration; using 0", call_, o.time);
            o.time = 0.0f;
        }
        return o;
    }

    /// Logs the keys nothing asked for (a typo such as "delya" should not pass in silence).
    void Finish() const {
        // Must run after Options and Goal, because a key counts as known only once something has
        // looked it up. Calling it earlier would report valid keys as unknown.
        for (const auto& [key, value] : args_)
            if (!used_.count(key)) eng::Log::Warn("tween {}: unknown key \"{}\" ignored", call_, key);
    }

private:
    const HashValue* Find(const char* key) {
        auto it = args_.find(std::string_view(key));
        if (it == args_.end()) return nullptr;
        // Marked before the caller checks the kind, so a known key with a bad value gets its own
        // warning and is not also reported as unknown.
        used_[it->first] = true;
        return &it->second;
    }
    // HashValue stores int and double as float, so 1, 1.0 and 1.0f all pass here. A bool is a
    // separate kind and is refused.
    std::optional<float> Number(const char* key) {
        const HashValue* v = Find(key);
        if (!v) return std::nullopt;
        if (auto f = std::get_if<float>(&v->value())) return *f;
        WrongKind(key, "a number");
        return std::nullopt;
    }
    // Accepts a real bool only; the number 1 is logged and ignored rather than read as true.
    std::optional<bool> Flag(const char* key) {
        const HashValue* v = Find(key);
        if (!v) return std::nullopt;
        if (auto b = std::get_if<bool>(&v->value())) return *b;
        WrongKind(key, "true or false");
        return std::nullopt;
    }
    std::optional<std::string> Text(const char* key) {
        const HashValue* v = Find(key);
        if (!v) return std::nullopt;
        if (auto t = std::get_if<std::string>(&v->value())) return *t;
        WrongKind(key, "a text");
        return std::nullopt;
    }
    void WrongKind(const char* key, const char* wanted) {
        eng::Log::Warn("tween {}: key \"{}\" wants {}; ignored", call_, key, wanted);
    }
    // Two texts are equal when neither sorts before the other, which keeps this test in line with
    // how the keys are matched.
    static bool EqualsNoCase(std::string_view a, std::string_view b) { return !KeyLess{}(a, b) && !KeyLess{}(b, a); }

    const char* call_;
    const Hash& args_;
    // Uses the same ordering as Hash, so a key found under another spelling is still recognised in
    // Finish.
    std::map<std::string, bool, KeyLess> used_;
};

}  // namespace

// The positional forms only pack their arguments and forward to the TweenOptions overloads, so
// defaults live in one place.
TweenHandle Tween::MoveTo(GameObject& go, const Vec3& position, float time, Ease ease, float delay) {
    return MoveTo(go, position, Quick(time, ease, delay));
}
TweenHandle Tween::MoveBy(GameObject& go, const Vec3& offset, float time, Ease ease, float delay) {
    return MoveBy(go, offset, Quick(time, ease, delay));
}
TweenHandle Tween::ScaleTo(GameObject& go, const Vec3& scale, float time, Ease ease, float delay) {
    return ScaleTo(go, scale, Quick(time, ease, delay));
}
TweenHandle Tween::RotateTo(GameObject& go, const Vec3& degrees, float time, Ease ease, float delay) {
    return RotateTo(go, degrees, Quick(time, ease, delay));
}
TweenHandle Tween::RotateBy(GameObject& go, const Vec3& turns, float time, Ease ease, float delay) {
    return RotateBy(go, turns, Quick(time, ease, delay));
}

// Absolute moves and rotations default to world space, while offsets, turns and scale default to
// the object's own space.
TweenHandle Tween::MoveTo(GameObject& go, const Vec3& position, const TweenOptions& options) {
    return Start(go, TweenKind::MoveTo, position, options, eng::Space::World);
}
TweenHandle Tween::MoveBy(GameObject& go, const Vec3& offset, const TweenOptions& options) {
    return Start(go, TweenKind::MoveBy, offset, options, eng::Space::Self);
}
TweenHandle Tween::ScaleTo(GameObject& go, const Vec3& scale, const TweenOptions& options) {
    return Start(go, TweenKind::ScaleTo, scale, options, eng::Space::Self);
}
TweenHandle Tween::RotateTo(GameObject& go, const Vec3& degrees, const TweenOptions& options) {
    return Start(go, TweenKind::RotateTo, degrees, options, eng::Space::World);
}
// The turns are passed on unconverted; this kind's goal is in whole turns, whereas RotateTo's is
// in degrees.
TweenHandle Tween::RotateBy(GameObject& go, const Vec3& turns, const TweenOptions& options) {
    return Start(go, TweenKind::RotateBy, turns, options, eng::Space::Self);
}

// Fills the state itself instead of using Start, since it has two numbers and a callback in place
// of a goal and a space. The owner takes the target slot that the moved object fills in the other
// kinds.
TweenHandle Tween::Value(GameObject& owner, float from, float to, const TweenOptions& options,
                         std::function<void(float)> onUpdate) {
    TweenState s;
    s.kind = TweenKind::Value;
    s.target = &owner;
    s.options = options;
    s.from = from;
    s.to = to;
    s.onUpdate = std::move(onUpdate);
    return TweenSystem::Get().Add(std::move(s));
}

// Hash forms: the absolute ones start from the object's current values so that a key left out
// leaves that axis where it is.
TweenHandle Tween::MoveTo(GameObject& go, const Hash& args) {
    HashReader r("MoveTo", args);
    // Options come first because the space decides which current position fills the missing axes.
    TweenOptions o = r.Options();
    // An unset space counts as world here, matching the fallback in the overload called below.
    // Change one and the other must follow, or the filled-in axes would be in the wrong space.
    const bool local = o.space == eng::Space::Self;
    const Vec3 goal = r.Goal("position", local ? go.transform().localPosition() : go.transform().position());
    r.Finish();
    return MoveTo(go, goal, o);
}
TweenHandle Tween::MoveBy(GameObject& go, const Hash& args) {
    HashReader r("MoveBy", args);
    const TweenOptions o = r.Options();
    // Starts from zero because the goal is an offset: a lone "y" of 2 moves by (0, 2, 0).
    const Vec3 goal = r.Goal("amount", eng::Vector3::zero);
    r.Finish();
    return MoveBy(go, goal, o);
}
TweenHandle Tween::ScaleTo(GameObject& go, const Hash& args) {
    HashReader r("ScaleTo", args);
    const TweenOptions o = r.Options();
    // The flag lets one number stand for a uniform scale, so "scale" 2 means (2, 2, 2).
    const Vec3 goal = r.Goal("scale", go.transform().localScale(), true);
    r.Finish();
    return ScaleTo(go, goal, o);
}
TweenHandle Tween::RotateTo(GameObject& go, const Hash& args) {
    HashReader r("RotateTo", args);
    const TweenOptions o = r.Options();
    const bool local = o.space == eng::Space::Self;
    // Missing axes take the current Euler angles, read in the same space the goal will be applied
    // in.
    const Vec3 goal = r.Goal("rotation", local ? go.transform().localEulerAngles() : go.transform().eulerAngles());
    r.Finish();
    return RotateTo(go, goal, o);
}
TweenHandle Tween::RotateBy(GameObject& go, const Hash& args) {
    HashReader r("RotateBy", args);
    const TweenOptions o = r.Options();
    // A lone "z" of 0.5 gives (0, 0, 0.5), half a turn about z.
    const Vec3 goal = r.Goal("amount", eng::Vector3::zero);
    r.Finish();
    return RotateBy(go, goal, o);
}

// This and the calls below look the system up and check for null, so without a TweenSystem
// stopping does nothing.
void Tween::Stop(GameObject& go, bool includeChildren) {
    if (TweenSystem* s = eng::Engine::Get().GetSystem<TweenSystem>()) s->Stop(go, includeChildren);
}
void Tween::Stop(TweenHandle handle) {
    if (TweenSystem* s = eng::Engine::Get().GetSystem<TweenSystem>()) s->Stop(handle.id);
}
bool Tween::IsRunning(TweenHandle handle) {
    const TweenSystem* s = eng::Engine::Get().GetSystem<TweenSystem>();
    // Without a system the answer is false, the same as for a tween that is not running.
    return s && s->IsRunning(handle.id);
}
int Tween::Count(const GameObject& go) {
    const TweenSystem* s = eng::Engine::Get().GetSystem<TweenSystem>();
    // Without a system there are no tweens to count, hence 0.
    return s ? s->Count(go) : 0;
}

}  // namespace tween
