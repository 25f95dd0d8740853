// Builds an AnimationClip in code, the way content authors clips:
//
//   eng::ClipPtr wave = eng::ClipBuilder("Wave")
//       .Key("Arm", 0.0f, {0, 1, 0})
//       .KeyEuler("Arm/Hand", 0.5f, {0, 0, 45}, eng::Ease::EaseInOut)
//       .Event(1.0f, "OnWaveDone")
//       .Loop(true)
//       .Build();
//
// Keys may come in any order; Build sorts them. Bad keys (negative or non-finite times) are
// dropped with a log line, the rest of the clip is kept.
#pragma once

#include "engine/anim/AnimationClip.h"

#include <string>

namespace eng {

class ClipBuilder {
public:
    explicit ClipBuilder(std::string name = "Clip");

    /// Clip length in seconds; unset: the time of the last key or event.
    ClipBuilder& Length(float seconds);
    /// Wraps to the start at the end (default false: holds the last pose).
    ClipBuilder& Loop(bool loop = true);

    /// Local position of `path` at `time`.
    ClipBuilder& Key(const std::string& path, float time, const Vec3& position, Ease ease = Ease::Linear);
    /// Local rotation of `path` at `time` (slerped to the next key along the shorter way).
    ClipBuilder& KeyRotation(const std::string& path, float time, const Quat& rotation, Ease ease = Ease::Linear);
    /// Local rotation from Euler degrees; a turn of 180 degrees or more between keys needs a key in between.
    ClipBuilder& KeyEuler(const std::string& path, float time, const Vec3& degrees, Ease ease = Ease::Linear);
    /// Local scale of `path` at `time`.
    ClipBuilder& KeyScale(const std::string& path, float time, const Vec3& scale, Ease ease = Ease::Linear);
    /// Whether `path` is shown from `time` until the next key.
    ClipBuilder& KeyActive(const std::string& path, float time, bool active);

    /// Calls operation `op` on the animated object's behaviours when playback passes `time`.
    ClipBuilder& Event(float time, std::string op);
    ClipBuilder& Event(float time, std::string op, int arg);
    ClipBuilder& Event(float time, std::string op, float arg);
    ClipBuilder& Event(float time, std::string op, std::string arg);
    ClipBuilder& Event(float time, std::string op, const char* arg) { return Event(time, std::move(op), std::string(arg)); }
    /// A named moment of the clip (a footstep, a hit) sent like an event to whoever wants it;
    /// nobody answering it is fine.
    ClipBuilder& Mark(float time, std::string name);

    /// The finished clip, shared.
    ClipPtr Build();

private:
    ClipBuilder& AddKey(const std::string& path, ClipProperty property, float time, const Vec4& value, Ease ease);
    ClipBuilder& AddEvent(float time, std::string op, std::any arg);

    AnimationClip clip_;
    float length_ = -1;
};

}  // namespace eng
