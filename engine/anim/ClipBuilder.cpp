/*
 * Collects keys and events into one clip through chained calls and hands out a finished copy. The
 * position, rotation, scale and active calls pack their value into a Vec4 and meet in AddKey,
 * which files it under the curve for that path and property; events and marks meet in AddEvent.
 * Both reject bad times on entry, so Build can sort by time and read the last key of a curve
 * without checking again. Keys and events stay in call order until Build sorts them and settles
 * the length.
 */
#include "engine/anim/ClipBuilder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Infinity passes the t >= 0 test, so the finite check is what stops it from becoming the clip's
// length in Build. NaN must stay out too, since it would break the ordering the sorts rely on.
bool ValidTime(float t) { return std::isfinite(t) && t >= 0; }
}  // namespace

ClipBuilder::ClipBuilder(std::string name) { clip_.name = std::move(name); }

ClipBuilder& ClipBuilder::Length(float seconds) {
    // A rejected value leaves length_ as it was. Zero is accepted and counts as a set length,
    // because Build treats just negative values as unset.
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Error("Clip '{}': length {} is not a time; using the last key instead", clip_.name, seconds);
        return *this;
    }
    length_ = seconds;
    return *this;
}

ClipBuilder& ClipBuilder::Loop(bool loop) {
    clip_.loop = loop;
    return *this;
}

ClipBuilder& ClipBuilder::Key(const std::string& path, float time, const Vec3& position, Ease ease) {
    return AddKey(path, ClipProperty::LocalPosition, time, Vec4(position, 0), ease);
}

ClipBuilder& ClipBuilder::KeyRotation(const std::string& path, float time, const Quat& rotation, Ease ease) {
    // Normalizing here lets callers pass a rotation of any non-zero length; KeyEuler comes through
    // here as well.
    return AddKey(path, ClipProperty::LocalRotation, time, PackQuat(glm::normalize(rotation)), ease);
}

ClipBuilder& ClipBuilder::KeyEuler(const std::string& path, float time, const Vec3& degrees, Ease ease) {
    return KeyRotation(path, time, QuatFromEuler(degrees), ease);
}

ClipBuilder& ClipBuilder::KeyScale(const std::string& path, float time, const Vec3& scale, Ease ease) {
    return AddKey(path, ClipProperty::LocalScale, time, Vec4(scale, 0), ease);
}

ClipBuilder& ClipBuilder::KeyActive(const std::string& path, float time, bool active) {
    // The flag travels as 1 or 0 in x. Step keeps it from being blended into a value between the
    // two before the next key.
    return AddKey(path, ClipProperty::Active, time, Vec4(active ? 1.0f : 0.0f, 0, 0, 0), Ease::Step);
}

ClipBuilder& ClipBuilder::Event(float time, std::string op) { return AddEvent(time, std::move(op), {}); }
ClipBuilder& ClipBuilder::Event(float time, std::string op, int arg) { return AddEvent(time, std::move(op), arg); }
ClipBuilder& ClipBuilder::Event(float time, std::string op, float arg) { return AddEvent(time, std::move(op), arg); }
ClipBuilder& ClipBuilder::Event(float time, std::string op, std::string arg) {
    return AddEvent(time, std::move(op), std::move(arg));
}

ClipBuilder& ClipBuilder::Mark(float time, std::string name) {
    const size_t before = clip_.events.size();
    AddEvent(time, std::move(name), {});
    // AddEvent may have dropped the mark, and then back() would be some earlier event, or nothing
    // at all in an empty list. The size tells whether the last event is the one just added.
    if (clip_.events.size() > before) clip_.events.back().needsReceiver = false;
    return *this;
}

ClipBuilder& ClipBuilder::AddKey(const std::string& path, ClipProperty property, float time, const Vec4& value,
                                 Ease ease) {
    // This test comes before the curve lookup so that a dropped key cannot leave an empty curve
    // behind; Build calls keys.back() on every curve.
    if (!ValidTime(time)) {
        Log::Error("Clip '{}': key on '{}' at time {} dropped; key times are seconds from 0", clip_.name, path, time);
        return *this;
    }
    auto it = std::find_if(clip_.curves.begin(), clip_.curves.end(),
                           [&](const ClipCurve& c) { return c.property == property && c.path == path; });
    if (it == clip_.curves.end()) {
        clip_.curves.push_back({path, property, {}});
        // push_back may move the curves, which invalidates the old iterator, so it is taken again
        // from the end.
        it = clip_.curves.end() - 1;
    }
    it->keys.push_back({time, value, ease});
    return *this;
}

ClipBuilder& ClipBuilder::AddEvent(float time, std::string op, std::any arg) {
    if (!ValidTime(time) || op.empty()) {
        Log::Error("Clip '{}': event '{}' at time {} dropped; it needs a name and a time from 0", clip_.name, op,
                   time);
        return *this;
    }
    clip_.events.push_back({time, std::move(op), std::move(arg)});
    return *this;
}

ClipPtr ClipBuilder::Build() {
    float last = 0;
    for (ClipCurve& c : clip_.curves) {
        // The stable sort keeps keys with equal times in the order they were added.
        std::stable_sort(c.keys.begin(), c.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        last = std::max(last, c.keys.back().time);
    }
    std::stable_sort(clip_.events.begin(), clip_.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const AnimationEvent& e : clip_.events) last = std::max(last, e.time);
    // With a last key at 0.5 and an event at 1.0, an unset length gives 1.0. Length(0.8) gives
    // 0.8, and the event at 1.0 stays in the clip but is warned about below.
    clip_.length = length_ >= 0 ? length_ : last;
    for (const AnimationEvent& e : clip_.events)
        if (e.time > clip_.length)
            Log::Warn("Clip '{}': event '{}' at {} s lies past the clip's end ({} s) and never fires", clip_.name,
                      e.functionName, e.time, clip_.length);
    // The clip is copied, so the builder can go on adding keys and build again without changing
    // the clip returned here.
    return std::make_shared<const AnimationClip>(clip_);
}

}  // namespace eng
