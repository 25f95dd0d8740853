// Which component classes each scene has held: every component attached while a scene is
// loaded is noted under that scene's name, whether the scene's builder made it or a template
// or a copy brought it in during play. Scenes are kept by name, so a census runs across loads
// and reloads. The engine keeps one (Engine::census()); a note is a set insert per attach.
//
//     eng::Engine::Get().census().ClassesOf("MAINMENU")   // {"MainMenuManager", "SpinWheel", ...}
#pragma once

#include "engine/core/Scene.h"

#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;

class SceneCensus {
public:
    /// Notes that a component of class `type` joined an object of `scene`.
    void Record(const Scene& scene, const std::type_info& type) {
        if (&scene != lastScene_ || scene.name() != *lastName_) Switch(scene);
        lastTypes_->try_emplace(std::type_index(type), &type);
    }
    /// Notes every component class in the tree under `root` (a tree that moved into `scene`).
    void RecordTree(const Scene& scene, const GameObject& root);

    /// The names of the scenes noted so far, sorted.
    std::vector<std::string> SceneNames() const;
    /// The readable class names noted for `sceneName`, sorted; empty for a scene never seen.
    std::set<std::string> ClassesOf(const std::string& sceneName) const;
    /// The classes noted for `sceneName`, as types (for questions about their bases).
    std::vector<const std::type_info*> TypesOf(const std::string& sceneName) const;
    /// Forgets everything noted.
    void Clear();

private:
    using Types = std::unordered_map<std::type_index, const std::type_info*>;
    void Switch(const Scene& scene);

    std::unordered_map<std::string, Types> byScene_;
    // The last scene noted: a load notes thousands of components into one scene in a row.
    const Scene* lastScene_ = nullptr;
    const std::string* lastName_ = nullptr;
    Types* lastTypes_ = nullptr;
};

/// The readable class names of the components in `scene`'s object trees as they stand,
/// inactive objects included, sorted. Transform, which every object has, is left out (as the
/// census leaves it out).
std::set<std::string> ClassesInScene(const Scene& scene);

}  // namespace eng
