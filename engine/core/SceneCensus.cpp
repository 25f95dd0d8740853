/*
 * Keeps the component types seen under each scene name, and walks object trees to collect them.
 * RecordTree passes what the walk finds to Record, which calls Switch when the scene or its name
 * differs from the last; the queries then read that map. ClassesInScene shares the walk but leaves
 * the stored notes untouched.
 */
#include "engine/core/SceneCensus.h"

#include "engine/core/ClassName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {
namespace {

template <class F>
void ForEachComponent(const GameObject& root, F&& visit) {
    // An explicit stack, so a deep hierarchy uses heap rather than call stack.
    std::vector<const GameObject*> todo{&root};
    while (!todo.empty()) {
        const GameObject* go = todo.back();
        todo.pop_back();
        // Every object has a Transform; the census is about the classes that set objects apart.
        for (const auto& c : go->components())
            if (!dynamic_cast<const Transform*>(c.get())) visit(*c);
        for (const Transform* child : go->transform().children()) todo.push_back(&child->gameObject());
    }
}

}  // namespace

void SceneCensus::Switch(const Scene& scene) {
    // A reloaded scene name finds its existing entry, so earlier notes stay.
    auto it = byScene_.try_emplace(scene.name()).first;
    lastScene_ = &scene;
    // Pointers to unordered_map elements survive later inserts, even a rehash.
    lastName_ = &it->first;
    lastTypes_ = &it->second;
}

void SceneCensus::RecordTree(const Scene& scene, const GameObject& root) {
    ForEachComponent(root, [&](const Component& c) { Record(scene, typeid(c)); });
}

std::vector<std::string> SceneCensus::SceneNames() const {
    std::vector<std::string> out;
    for (const auto& [name, types] : byScene_) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

std::set<std::string> SceneCensus::ClassesOf(const std::string& sceneName) const {
    std::set<std::string> out;
    // Types that share a readable name merge into one entry here.
    for (const std::type_info* t : TypesOf(sceneName)) out.insert(ReadableClassName(*t));
    return out;
}

std::vector<const std::type_info*> SceneCensus::TypesOf(const std::string& sceneName) const {
    std::vector<const std::type_info*> out;
    auto it = byScene_.find(sceneName);
    if (it != byScene_.end())
        for (const auto& [index, type] : it->second) out.push_back(type);
    return out;
}

void SceneCensus::Clear() {
    byScene_.clear();
    // The null scene makes the next Record call Switch before it dereferences lastName_ or
    // lastTypes_, whose targets were just erased.
    lastScene_ = nullptr;
    lastName_ = nullptr;
    lastTypes_ = nullptr;
}

std::set<std::string> ClassesInScene(const Scene& scene) {
    std::set<std::string> out;
    for (const GameObject* root : scene.GetRootGameObjects())
        ForEachComponent(*root, [&](const Component& c) { out.insert(ClassNameOf(c)); });
    return out;
}

}  // namespace eng
