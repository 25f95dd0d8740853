/*
 * Replaces the enemy with a copy of a prefab when an event calls for it. Both events place the
 * copy through SpawnHere, which needs the enemy's transform, and then destroy the enemy, even if
 * the template was missing.
 */
#include "game/enemies/TransformEnemyToDog.h"

#include "engine/core/Log.h"

namespace game {

const eng::OpTable& TransformEnemyToDog::Ops() const {
    static const eng::OpTable table{
        eng::Op("SpawnTransformation", &TransformEnemyToDog::SpawnTransformation),
        eng::Op("SpawnDogTemplate", &TransformEnemyToDog::SpawnDogTemplate),
    };
    return table;
}

eng::GameObject* TransformEnemyToDog::SpawnHere(const eng::Prefab& prefab) {
    if (!prefab) {
        eng::Log::Error("TransformEnemyToDog on {}: a template is missing; set dogTemplate and transformationTemplate",
                        gameObject().path());
        return nullptr;
    }
    eng::GameObject& copy = eng::Instantiate(prefab, transform().position(), eng::Quaternion::identity);
    // Only the heading is taken over: an enemy tilted to (20, 90, 0) yields an upright copy turned
    // by 90 degrees.
    copy.transform().Rotate(eng::Vec3{0.0f, transform().eulerAngles().y, 0.0f}, eng::Space::World);
    return &copy;
}

void TransformEnemyToDog::SpawnTransformation() {
    eng::Log::Info("Transform is working");
    eng::GameObject* fx = SpawnHere(transformationTemplate);
    eng::Destroy(gameObject());
    if (fx) eng::Destroy(*fx, kEffectLifetime);
}

void TransformEnemyToDog::SpawnDogTemplate() {
    SpawnHere(dogTemplate);
    eng::Destroy(gameObject());
}

}  // namespace game
