/*
 * Turns clip curves into numbered channels, then reads and writes their values on an object tree.
 * ChannelsOf gives a clip its channel indices, Target resolves a channel to a transform, and Read
 * and Write go through Target. Clips that animate the same path and property share a channel, so a
 * transform found for one serves the others. A found target is reused without looking at `root`
 * again, so one binding belongs to one root until Clear.
 */
#include "engine/anim/PoseBinding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

const std::vector<int>& PoseBinding::ChannelsOf(const AnimationClip& clip) {
    auto it = byClip_.find(&clip);
    // The size check guards against a freed clip whose address a new one reuses.
    if (it != byClip_.end() && it->second.size() == clip.curves.size()) return it->second;
    std::vector<int> out;
    out.reserve(clip.curves.size());
    for (const ClipCurve& c : clip.curves) {
        std::string key = c.path;
        // The separator keeps path and property apart: path "Arm" with property value 1 gives
        // "Arm", \x1f, "1".
        key.push_back('\x1f');
        key.push_back(static_cast<char>('0' + static_cast<int>(c.property)));
        // The size before the push is the new channel's index; for a known key emplace changes
        // nothing and yields the existing index.
        auto [at, added] = byKey_.emplace(std::move(key), static_cast<int>(channels_.size()));
        if (added) channels_.push_back({c.path, c.property, {}, false, false});
        out.push_back(at->second);
    }
    // Map entries stay put when the map grows, so the returned reference survives later calls for
    // other clips.
    return byClip_[&clip] = std::move(out);
}

Transform* PoseBinding::Target(Transform& root, int channel) {
    Channel& ch = channels_[channel];
    if (ch.path.empty()) return &root;
    if (Transform* t = ch.target.get()) return t;
    if (ch.looked) return nullptr;
    // Set before the search, so a failed lookup is not repeated until Retry clears it.
    ch.looked = true;
    Transform* found = root.Find(ch.path);
    ch.target = found;
    if (!found && !ch.warned) {
        ch.warned = true;
        Log::Warn("Animation on '{}': no child at path '{}'; its curves are skipped", root.gameObject().path(),
                  ch.path);
    }
    return found;
}

Vec4 PoseBinding::Read(Transform& root, int channel) {
    Transform* t = Target(root, channel);
    if (!t) return {0, 0, 0, 0};
    switch (channels_[channel].property) {
        case ClipProperty::LocalPosition: return Vec4(t->localPosition(), 0);
        case ClipProperty::LocalRotation: return PackQuat(t->localRotation());
        case ClipProperty::LocalScale: return Vec4(t->localScale(), 0);
        case ClipProperty::Active: return Vec4(t->gameObject().activeSelf() ? 1.0f : 0.0f, 0, 0, 0);
    }
    return {0, 0, 0, 0};
}

void PoseBinding::Write(Transform& root, int channel, const Vec4& value) {
    Transform* t = Target(root, channel);
    if (!t) return;
    switch (channels_[channel].property) {
        case ClipProperty::LocalPosition:
            if (t->localPosition() != Vec3(value)) t->SetLocalPosition(Vec3(value));
            break;
        case ClipProperty::LocalRotation: {
            const Quat q = UnpackQuat(value);
            if (t->localRotation() != q) t->SetLocalRotation(q);
            break;
        }
        case ClipProperty::LocalScale:
            if (t->localScale() != Vec3(value)) t->SetLocalScale(Vec3(value));
            break;
        case ClipProperty::Active: t->gameObject().SetActive(value.x >= 0.5f); break;
    }
}

// Leaves `warned` set, so a path that is still missing is searched again without a second log
// line.
void PoseBinding::Retry() {
    for (Channel& ch : channels_)
        if (!ch.target) ch.looked = false;
}

void PoseBinding::Clear() {
    // All three go together: both maps hold indices into `channels_`.
    channels_.clear();
    byKey_.clear();
    byClip_.clear();
}

// For a plain value, a = 2, b = 6 and w = 0.25 give 3; `w` is not clamped here. The flag takes `b`
// from exactly 0.5 on.
Vec4 PoseBinding::Mix(ClipProperty property, const Vec4& a, const Vec4& b, float w) {
    switch (property) {
        case ClipProperty::LocalRotation:
            return PackQuat(glm::normalize(glm::slerp(UnpackQuat(a), UnpackQuat(b), w)));
        case ClipProperty::Active: return w < 0.5f ? a : b;
        default: return a + (b - a) * w;
    }
}

}  // namespace eng
