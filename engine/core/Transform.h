// Position, rotation and scale of a scene object, and its place in the hierarchy. World values
// are cached and recomputed lazily after a change anywhere above.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

enum class Space { Self, World };

class Transform;

/// What a watched transform went through.
enum class TransformChange : std::uint8_t {
    Pose,    ///< its world pose may have changed (it or something above moved)
    Parent,  ///< it or something above was re-parented
};

/// A system that mirrors poses (physics) and keeps a list of what moved instead of walking
/// everything it mirrors. Told once per growth of the change stamp: a transform whose matrix is
/// not read again is not announced again (its subtree is dirty already), so a watcher reads the
/// matrix of every transform it is told about.
class TransformWatcher {
public:
    virtual void TransformChanged(Transform& t, TransformChange change) = 0;
    /// The transform is being destroyed; forget it.
    virtual void TransformGone(Transform& t) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(QuatFromEuler(deg)); }

    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& deg) { SetRotation(QuatFromEuler(deg)); }
    /// World scale, ignoring skew.
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * Vector3::forward; }
    Vec3 right() const { return rotation() * Vector3::right; }
    Vec3 up() const { return rotation() * Vector3::up; }
    /// Turns the object so its forward points along `dir` (world).
    void SetForward(const Vec3& dir) { SetRotation(LookRotation(dir, Vector3::up)); }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }
    Vec3 TransformVector(const Vec3& v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0)); }

    /// Moves by `d`, in the object's own axes (Self) or world axes.
    void Translate(const Vec3& d, Space space = Space::Self);
    /// Rotates by Euler degrees about own or world axes.
    void Rotate(const Vec3& eulerDeg, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /// Points forward at the target, tilting when heights differ.
    void LookAt(const Vec3& target, const Vec3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vec3& worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, else the local pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Child by name or relative path ("Arm/Hand"), inactive ones included; nullptr if none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    void DetachChildren();

    /// Grows whenever this transform's world pose may have changed since its matrix was last read.
    /// A system that mirrors poses (physics) reads the matrix, keeps the stamp, and can skip the
    /// transform for as long as the stamp stays the same.
    std::uint64_t changeStamp() const { return changeStamp_; }
    /// The one system told of this transform's changes; nullptr (the default) for none.
    TransformWatcher* watcher() const { return watcher_; }
    void SetWatcher(TransformWatcher* w) { watcher_ = w; }

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void UpdateWorld() const;
    void AnnounceReparent();

    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Mat4 localToWorld_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    std::uint64_t changeStamp_ = 0;
    TransformWatcher* watcher_ = nullptr;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace eng
