// Scenes, their registry and loading. A scene is made by a builder function; builders split
// their work into steps so that a background load really advances over several frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    /// Root objects in creation order.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

private:
    friend class Engine;
    friend class SceneLoader;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    bool building_ = false;
    std::vector<GameObject*> roots_;
};

/// What a scene builder receives: the scene and a way to split the work into steps.
class SceneBuild {
public:
    explicit SceneBuild(Scene& s) : scene_(s) {}
    Scene& scene() { return scene_; }
    /// Adds a step; steps run in order, and a loading bar moves between them.
    void Step(std::function<void()> step) { steps_.push_back(std::move(step)); }

private:
    friend class SceneLoader;
    Scene& scene_;
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

/// A background load in progress.
struct AsyncOperation {
    float progress = 0.0f;            ///< 0..1; reaches 1 when the scene is active
    bool isDone = false;              ///< the new scene is active
    bool allowSceneActivation = true; ///< false holds the built scene back (progress stays below 1)
    std::string error;                ///< why the load failed (isDone at once, progress stays 0); empty: none
};

namespace SceneManager {

/// Registers a scene under its name and build index.
void RegisterScene(std::string name, int buildIndex, SceneBuilder builder);
bool HasScene(const std::string& name);
/// Loads at the start of the next frame; everything of the current scene ends then. A background
/// load of the same scene held back by allowSceneActivation = false is finished and activated
/// instead of building the scene anew (a splash builds the menu ahead this way).
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);
/// Builds a few steps a frame, then swaps scenes; poll the operation for a loading bar.
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
Scene& GetActiveScene();
/// Real seconds of building per frame during a background load (0: one step a frame).
void SetBackgroundBudget(double seconds);

}  // namespace SceneManager

}  // namespace eng
