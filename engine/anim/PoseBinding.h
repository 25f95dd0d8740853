// Where a clip's curves land on one object tree: each (path, property) pair becomes a channel
// bound to a transform found by relative path. Paths are looked up once and again only after
// Retry() (a new state, a rebuilt timeline), so a missing child costs nothing per frame and is
// reported once.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Transform;

class PoseBinding {
public:
    /// Channel index of every curve of `clip`, in curve order (created on first use).
    const std::vector<int>& ChannelsOf(const AnimationClip& clip);
    int channelCount() const { return static_cast<int>(channels_.size()); }
    ClipProperty property(int channel) const { return channels_[channel].property; }
    bool IsRoot(int channel) const { return channels_[channel].path.empty(); }

    /// The transform of `channel` under `root`, or nullptr when the path finds nothing.
    Transform* Target(Transform& root, int channel);
    /// The value the channel's transform has now (zero when it has no transform).
    Vec4 Read(Transform& root, int channel);
    /// Writes `value` to the channel's transform, skipping values it already has.
    void Write(Transform& root, int channel, const Vec4& value);
    /// Looks missing paths up again on next use (children may have been added since).
    void Retry();
    /// Forgets every channel (a new controller or asset).
    void Clear();

    /// Mixes two values of a property: lerp, slerp for rotations, a switch at half way for the flag.
    static Vec4 Mix(ClipProperty property, const Vec4& a, const Vec4& b, float w);

private:
    struct Channel {
        std::string path;
        ClipProperty property;
        Ref<Transform> target;
        bool looked = false;
        bool warned = false;
    };
    std::vector<Channel> channels_;
    std::unordered_map<std::string, int> byKey_;
    std::unordered_map<const AnimationClip*, std::vector<int>> byClip_;
};

}  // namespace eng
