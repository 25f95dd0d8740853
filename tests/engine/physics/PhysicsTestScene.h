// Small building blocks for the physics tests: a behaviour that writes down every contact call
// it hears, and one-line makers for boxes, balls and bodies.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <string>
#include <vector>

namespace eng::test {

/// Writes "TriggerEnter:<other object>" and the like, in order.
class ContactLog : public Behaviour {
public:
    std::vector<std::string> calls;
    Collision lastCollision;
    Rigidbody* lastTriggerBody = nullptr;

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    int CountPrefix(const std::string& prefix) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }

    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o), lastTriggerBody = o.attachedRigidbody(); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override { NoteHit("CollisionEnter", c); }
    void OnCollisionExit(const Collision& c) override { NoteHit("CollisionExit", c); }
    void OnCollisionStay(const Collision& c) override { lastCollision = c; }

private:
    void Note(const char* what, Collider& o) { calls.push_back(std::string(what) + ":" + o.gameObject().name); }
    void NoteHit(const char* what, const Collision& c) {
        calls.push_back(std::string(what) + ":" + c.collider->gameObject().name);
        lastCollision = c;
    }
};

/// A static box (no rigid body).
inline GameObject& StaticBox(const std::string& name, const Vec3& at, const Vec3& size, bool trigger = false) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return go;
}

/// A dynamic unit box or ball of `mass` kilograms.
inline GameObject& DynamicBox(const std::string& name, const Vec3& at, float mass = 1.0f) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>();
    go.AddComponent<Rigidbody>().SetMass(mass);
    return go;
}

inline GameObject& DynamicBall(const std::string& name, const Vec3& at, float radius = 0.5f) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<SphereCollider>().SetRadius(radius);
    go.AddComponent<Rigidbody>();
    return go;
}

}  // namespace eng::test
