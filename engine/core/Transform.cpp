/*
 * Keeps the local pose as the source of truth and derives the cached world matrix and rotation
 * from it on demand. Pose setters, the world-space ones included, end by storing a local value and
 * calling MarkDirty, which flags the subtree and tells watchers; the next world read runs
 * UpdateWorld, which refreshes the ancestors first. Marking can stop early because everything
 * below a dirty transform is dirty too. Hierarchy edits must keep parent_, children_ and the
 * scene's list of roots in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->tag == tag; }

Transform::~Transform() {
    if (watcher_) watcher_->TransformGone(*this);
}

void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's subtree is dirty already
    dirty_ = true;
    // The counter is shared by all transforms, so a new stamp is unique, but the difference
    // between two stamps does not count this transform's own changes.
    changeStamp_ = ++changes_;
    if (watcher_) watcher_->TransformChanged(*this, TransformChange::Pose);
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::AnnounceReparent() {
    // Walks the whole subtree even where it is dirty: a new chain of parents can change who owns
    // a collider far below without changing its pose.
    if (watcher_) watcher_->TransformChanged(*this, TransformChange::Parent);
    for (Transform* c : children_) c->AnnounceReparent();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    if (parent_) {
        // The parent has to be current before its matrix is used. This also means a clean
        // transform has only clean ancestors, which the early return in MarkDirty relies on.
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Normalizing keeps rounding errors from building up along a deep chain.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vec3& p) {
    // Stored in the parent's space: under an unrotated, unscaled parent at x = 10, a world x of 12
    // is kept as a local x of 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent * local, so the local part is the parent's inverse times q.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplies scales axis by axis and leaves out the rotations between the levels.
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1)); }

void Transform::Translate(const Vec3& d, Space space) {
    // TransformDirection only rotates, so the object's scale does not change the distance moved.
    SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vec3& eulerDeg, Space space) {
    const Quat q = QuatFromEuler(eulerDeg);
    // Multiplying on the right turns about the object's own axes, on the left about world axes.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat q = AngleAxis(degrees, axis);
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = AngleAxis(degrees, axis);
    // Turns the offset from the pivot: half a turn about y around the origin takes (1, 0, 0) to
    // (-1, 0, 0). The object's own rotation follows by the same q.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 d = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (glm::dot(d, d) < 1e-12f) return;
    SetRotation(LookRotation(d, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild({}) on \"{}\" which has {} children", index, gameObject().name, childCount());
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (Scene* s = gameObject().scene_) {
        auto it = std::find(s->roots_.begin(), s->roots_.end(), &gameObject());
        return static_cast<int>(it - s->roots_.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& vec, auto* item) {
        auto it = std::find(vec.begin(), vec.end(), item);
        if (it == vec.end()) return;
        vec.erase(it);
        // The index counts in the list without the item: moving A to 1 in A, B, C gives B, A, C.
        // Clamping turns negative values into first place and large ones into last.
        const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(vec.size())));
        vec.insert(vec.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (parent_) move(parent_->children_, this);
    else if (Scene* s = gameObject().scene_) move(s->roots_, &gameObject());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name == part) {
                // Among children of the same name, the first in sibling order wins.
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path never leaves the start and gives null, while "Arm/" ends with nothing left to
    // look up and gives Arm.
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, which would upset a loop running over that list itself.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts the transform itself, so this refuses self-parenting as well. A cycle would
    // make the walks up parent_ endless.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: \"{}\" cannot go under its own descendant \"{}\"", gameObject().name,
                   newParent->gameObject().name);
        return;
    }
    if (const detail::EngineCore* e = detail::TryCore(); e && !e->MayReparent(gameObject(), newParent)) return;
    // The world pose and the scene are read before any link changes, as they depend on the old
    // chain of parents.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    GameObject& go = gameObject();
    Scene* scene = go.scene();

    if (parent_) std::erase(parent_->children_, this);
    else if (go.scene_) std::erase(go.scene_->roots_, &go);

    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // Only a root keeps a scene_ pointer here; a detached object gets back the scene read
        // above.
        go.scene_ = nullptr;
    } else {
        go.scene_ = scene;
        if (scene) scene->roots_.push_back(&go);
    }
    dirty_ = false;  // force the subtree to be marked
    MarkDirty();
    AnnounceReparent();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes 3. An
        // axis where the parent's scale is 0 takes the world value instead of dividing by zero.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        SetLocalScale(Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
    }
    if (detail::EngineCore* e = detail::TryCore()) e->RefreshActive(go);
}

}  // namespace eng
