/*
 * Animates the hit glow as a coroutine, one step a frame, on a material that
 * ShareWorkingMaterial() has copied first, so that other objects using the source stay unchanged.
 */
#include "game/enemies/droids/DamageFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace game {

eng::Routine DamageFlash(eng::MaterialPtr material, float speed) {
    if (!material) co_return;
    if (!material->HasProperty("_DamageColor")) material->SetColor("_DamageColor", {1.0f, 0.1f, 0.05f, 0.0f});
    // Starting from the present alpha lets a restarted flash go on where the stopped one left off.
    // At speed 10 a full rise from 0 takes 0.1 s and the fall 0.2 s.
    eng::Color c = material->GetColor("_DamageColor");
    while (c.a < 1.0f) {
        c.a = std::min(1.0f, c.a + speed * eng::Time::deltaTime);
        material->SetColor("_DamageColor", c);
        co_await eng::NextFrame();
    }
    while (c.a > 0.0f) {
        c.a = std::max(0.0f, c.a - speed * 0.5f * eng::Time::deltaTime);
        material->SetColor("_DamageColor", c);
        co_await eng::NextFrame();
    }
}

eng::MaterialPtr ShareWorkingMaterial(eng::GameObject& root, const eng::MaterialPtr& from) {
    const auto meshes = root.GetComponentsInChildren<eng::MeshRenderer>(true);
    if (meshes.empty()) return nullptr;
    eng::MaterialPtr source = from ? from : meshes.front()->sharedMaterial();
    if (!source) return nullptr;
    eng::MaterialPtr copy = source->Copy();
    for (eng::MeshRenderer* m : meshes) {
        // Every slot gets the same copy, so one colour change reaches the whole mesh; differing
        // materials on one mesh are replaced too.
        std::vector<eng::MaterialPtr> list = m->materials();
        if (list.empty()) list.push_back(copy);
        else for (auto& slot : list) slot = copy;
        m->SetMaterials(std::move(list));
    }
    return copy;
}

}  // namespace game
