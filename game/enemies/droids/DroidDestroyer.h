// The burning wreck left where a droid died: it takes the droid's pose part by part and its
// motion, falls loose, burns in, sheds its broken parts, fades out and goes. A player body
// leaving its trigger removes it at once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Material.h"

#include <vector>

namespace game {

class DroidDestroyer : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> effect;                      ///< switched on when burning starts (fire, smoke)
    std::vector<eng::Ref<eng::GameObject>> partsToDestroy; ///< switched off once burnt in
    std::vector<eng::Ref<eng::GameObject>> burnEffects;    ///< switched on once burnt in
    bool deactivateOnly = false;                           ///< hide instead of destroy at the end
    float destructionSpeed = 0.5f;                         ///< "_BurnLevel" gained per second
    bool addTorque = false;                                ///< spin the wreck off at random
    float torqueScale = 1.0f;                              ///< default 1
    eng::ForceMode mode = eng::ForceMode::Force;           ///< how that torque is applied
    eng::MaterialPtr burnMaterial;                         ///< used while fading out; optional
    eng::MaterialPtr material;                             ///< the wreck's working copy

    /// Seconds the wreck lies still before it starts to burn.
    static constexpr float kSettleTime = 1.0f;
    /// "_Visibility" lost per second while fading out.
    static constexpr float kFadeSpeed = 0.25f;

    void Start() override;
    void OnTriggerExit(eng::Collider& other) override;

    /// Takes the place of `target`: its pose part by part, its motion; hides it, shows the wreck.
    void SetTarget(eng::Transform& target);
    /// Every transform of `wreck` (hidden ones too) takes the world pose of the first transform
    /// of `target` with exactly the same name.
    static void AlignToTransform(eng::Transform& target, eng::Transform& wreck);

private:
    eng::Routine Burn();
    bool tornDown_ = false;  // the colliders are gone: the exit calls that follow are ours
};

}  // namespace game
