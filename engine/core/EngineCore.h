// What the core's own classes (GameObject, Transform, Behaviour, Prefab, SceneManager) and a few
// engine modules ask of the running engine. Not for game code: game code calls those classes.
// Kept apart from Engine.h so the engine's public face is only what a game needs.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Behaviour;
class Component;
class GameObject;
class Transform;

namespace detail {

class EngineCore {
public:
    virtual GameObject& CreateObject(std::string name, Transform* parent) = 0;
    virtual void OnComponentAttached(GameObject& go, Component& c, Behaviour* b) = 0;
    virtual void AttachClone(GameObject& go, std::unique_ptr<Component> c, const Behaviour* original) = 0;
    virtual void RefreshActive(GameObject& go) = 0;
    virtual void RefreshBehaviour(Behaviour& b) = 0;
    /// False (and a failed check) when moving `go` under `newParent` would break a walk in progress.
    virtual bool MayReparent(const GameObject& go, const Transform* newParent) const = 0;
    virtual void QueueDestroy(GameObject& go, float delay) = 0;
    virtual void QueueDestroy(Component& c, float delay) = 0;
    /// DestroyImmediate: at once outside the frame's walks; deferred (after a failed check) inside.
    virtual void DestroyImmediate(GameObject& go) = 0;
    virtual void MoveToPersistent(GameObject& root) = 0;
    virtual Coroutine StartRoutine(Behaviour& owner, Routine r) = 0;
    virtual void StopRoutine(Behaviour& owner, Coroutine c) = 0;
    virtual void StopRoutines(Behaviour& owner) = 0;
    virtual void AddInvoke(Behaviour& b, std::string name, float delay, float every) = 0;
    virtual void CancelInvokes(Behaviour& b, std::string_view name, bool all) = 0;
    virtual bool HasInvoke(const Behaviour& b, std::string_view name, bool any) const = 0;
    /// Objects created between these sleep until the outermost End, then wake in creation order.
    virtual void BeginConstruction() = 0;
    virtual void EndConstruction(GameObject* root) = 0;
    /// The scene a new root object goes into (the one being built, else the active one).
    virtual Scene& SceneForNewObjects() = 0;
    /// The roots of every loaded scene (persistent scene last).
    virtual std::vector<GameObject*> LoadedRoots() const = 0;
    virtual void RequestLoad(const std::string& name, std::shared_ptr<AsyncOperation> op, bool background) = 0;
    virtual void RegisterScene(std::string name, int buildIndex, SceneBuilder builder) = 0;
    virtual const std::string* SceneNameAt(int buildIndex) const = 0;
    virtual bool HasScene(const std::string& name) const = 0;
    virtual void SetBackgroundBudget(double seconds) = 0;

protected:
    ~EngineCore() = default;
};

/// The running engine's core side. Programmer error (a failed check) when there is none.
EngineCore& Core();
/// As Core, or null when no engine runs.
EngineCore* TryCore();

}  // namespace detail
}  // namespace eng
