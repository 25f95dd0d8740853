// The app's persistent routine host: one object that survives every scene load, so a routine
// started on it (the reverse playback of a timeline) is not cut off by the scene that asked.
// Created once at app start with EnsureCreated().
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"

namespace game {

class ExtentionObject final : public eng::Behaviour {
public:
    /// The host, or nullptr before Init / EnsureCreated has run (or after its engine went).
    static inline ExtentionObject* instance = nullptr;

    /// Creates a new host object; a second one removes itself and the first stays.
    static void Init() {
        // The object's name is spelt this way on purpose: diagnostics and saved scenes know it so.
        eng::GameObject::Create("ExtenitonObject").AddComponent<ExtentionObject>();
    }
    /// The host, created first when there is none yet. Call once at app start.
    static ExtentionObject& EnsureCreated() {
        if (!instance) Init();
        return *instance;
    }
    /// The host; nullptr when none was created.
    static ExtentionObject* Instance() { return instance; }

    void Awake() override {
        if (instance && instance != this) {
            eng::Log::Info("ExtentionObject: a host exists already; this copy removes itself");
            eng::Destroy(gameObject());
            return;
        }
        instance = this;
        eng::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
