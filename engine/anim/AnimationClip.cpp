/*
 * Turns a clip's keys into values and its event marks into ordered lists. Nothing here changes the
 * clip, so several animators can share one and keep their own times. The key search and the event
 * order both rely on the vectors being sorted by time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

Vec4 ClipCurve::Sample(float time) const {
    if (keys.empty()) return {0, 0, 0, 0};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // First key after `time`; the span is [i-1, i].
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& a = *(it - 1);
    const ClipKey& b = *it;
    const float span = b.time - a.time;
    // Keys at 1 s and 3 s sampled at 1.5 s give 0.25 before easing.
    const float f = ApplyEase(a.ease, span > 0 ? (time - a.time) / span : 1.0f);
    switch (property) {
        case ClipProperty::LocalRotation:
            return PackQuat(glm::normalize(glm::slerp(UnpackQuat(a.value), UnpackQuat(b.value), f)));
        // A flag has no in-between, so the earlier key holds until the next is reached.
        case ClipProperty::Active: return f >= 1.0f ? b.value : a.value;
        default: return a.value + (b.value - a.value) * f;
    }
}

void AnimationClip::EventsBetween(double from, double to, bool includeFrom,
                                  std::vector<const AnimationEvent*>& out) const {
    // Leaving out the start keeps adjoining passes from reporting a shared boundary twice.
    if (from <= to) {
        for (const AnimationEvent& e : events)
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) out.push_back(&e);
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((it->time < from || (includeFrom && it->time == from)) && it->time >= to) out.push_back(&*it);
    }
}

const ClipCurve* AnimationClip::FindCurve(std::string_view path, ClipProperty property) const {
    for (const ClipCurve& c : curves)
        if (c.property == property && c.path == path) return &c;
    return nullptr;
}

bool AnimationClip::AnimatesRoot() const {
    return FindCurve("", ClipProperty::LocalPosition) || FindCurve("", ClipProperty::LocalRotation);
}

}  // namespace eng
