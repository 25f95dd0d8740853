// Base of everything that lives in a scene, and the weak reference that tests false once its
// target is destroyed. A Ref<T> is 24 bytes: the target pointer and a std::weak_ptr to the
// target's life token (pointer plus control block); copying it touches the weak count, testing
// it reads the use count. No lookups.
#pragma once

#include "engine/core/Check.h"

#include <memory>
#include <type_traits>

namespace eng {

class Object {
public:
    Object() : token_(std::make_shared<char>(0)) {}
    /// Copies get an identity of their own: a copy is never the same object.
    Object(const Object&) : token_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    /// False once the object has been destroyed (its Refs already test false then).
    bool IsAlive() const { return token_ != nullptr; }
    const std::shared_ptr<char>& LifeToken() const { return token_; }

protected:
    /// Called by the engine when destruction takes effect; every Ref goes null at once.
    void KillToken() { token_.reset(); }
    friend class Engine;

private:
    std::shared_ptr<char> token_;
};

/// Weak handle to a scene object or component; use it for any reference kept across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p && p->LifeToken()) token_ = p->LifeToken();
        else ptr_ = nullptr;
    }
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    /// The target, or nullptr once it is destroyed.
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        ENG_CHECK(p, "Ref used after its target was destroyed or never set: test it first");
        return p;
    }
    T& operator*() const { return *operator->(); }
    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { ptr_ = nullptr; token_.reset(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};
static_assert(sizeof(Ref<Object>) == sizeof(void*) * 3, "Ref is a pointer and a weak_ptr; the file's note says so");

}  // namespace eng
