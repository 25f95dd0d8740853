// A piece of a scene object. Behaviours (Behaviour.h) add an enabled flag and lifecycle calls.
#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    /// A copy belongs to no object until the engine attaches it.
    Component(const Component& o) : Object(o) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    /// False for a component not (yet) on an object, such as a fresh copy.
    bool attached() const { return gameObject_ != nullptr; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;

    /// A copy of this component for Instantiate(existingObject); nullptr means "not copied".
    /// Derive from Cloneable<T, Base> to get the member-wise copy.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    GameObject* gameObject_ = nullptr;
    bool pendingDestroy_ = false;
};

/// Member-wise Clone for a component type T deriving from Base.
template <class T, class Base>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

}  // namespace eng
