// Keyframed animation data: curves on the local pose of child transforms, found by relative path
// ("Arm/Hand"; "" is the animated object itself), and events at set times that call a named
// operation. Clips are shared, immutable once built (see ClipBuilder), and cheap to sample.
#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The part of a transform a curve drives. A clip writes only the properties it keys.
enum class ClipProperty : unsigned char { LocalPosition, LocalRotation, LocalScale, Active };

/// One key. Positions and scales use xyz; rotations keep the quaternion as (x, y, z, w);
/// the active flag is x >= 0.5.
struct ClipKey {
    float time = 0;            ///< seconds from the clip's start
    Vec4 value{0, 0, 0, 0};
    Ease ease = Ease::Linear;  ///< shape of the change from this key to the next
};

/// The keys of one property of one transform, sorted by time.
struct ClipCurve {
    std::string path;  ///< relative to the animated object; "" is the object itself
    ClipProperty property = ClipProperty::LocalPosition;
    std::vector<ClipKey> keys;

    /// The value at `time` (held before the first key and after the last); rotations slerp.
    Vec4 Sample(float time) const;
};

/// A named operation to call when playback passes `time`, with an optional int, float or text.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::any argument;  ///< empty, int, float or std::string
    /// False for a mark a game may bind or leave alone (a footstep, a hit frame): no warning when
    /// nothing on the object answers it.
    bool needsReceiver = true;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;   ///< seconds
    bool loop = false;  ///< wraps to 0 at the end instead of holding the last pose
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  ///< sorted by time

    /// Appends the events a pass from `from` to `to` goes over, in the order it meets them.
    /// Forward (from <= to): from < t <= to; backward: to <= t < from. `includeFrom` adds t == from.
    void EventsBetween(double from, double to, bool includeFrom, std::vector<const AnimationEvent*>& out) const;
    /// The curve of `property` at `path`, or nullptr.
    const ClipCurve* FindCurve(std::string_view path, ClipProperty property) const;
    /// True when the clip keys the animated object's own position or rotation.
    bool AnimatesRoot() const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline Vec4 PackQuat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat UnpackQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }

}  // namespace eng
