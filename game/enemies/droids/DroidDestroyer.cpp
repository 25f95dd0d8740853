/*
 * Swaps a dead droid for its wreck and then plays the wreck's end. SetTarget() copies pose and
 * motion, hides the droid and shows the wreck. Start() launches Burn(), which raises "_BurnLevel",
 * swaps the parts, strips the physics and lowers "_Visibility" before the object goes. Burn() and
 * OnTriggerExit() share tornDown_, so that stripping the colliders does not count as the player
 * leaving.
 */
#include "game/enemies/droids/DroidDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/droids/DamageFlash.h"

#include <functional>

namespace game {
namespace {

// Searches depth first and tests the root before its children, so of several equal names the first
// in hierarchy order wins.
eng::Transform* FindByName(eng::Transform& root, const std::string& name) {
    if (root.gameObject().name == name) return &root;
    for (eng::Transform* child : root.children())
        if (eng::Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}

void ForEachTransform(eng::Transform& root, const std::function<void(eng::Transform&)>& f) {
    f(root);
    // The child list is copied first, so the loop keeps its own list if f changes the parent's
    // children.
    for (eng::Transform* child : std::vector<eng::Transform*>(root.children())) ForEachTransform(*child, f);
}

void ShowAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool on) {
    for (const auto& go : list)
        if (go) go->SetActive(on);
}

}  // namespace

void DroidDestroyer::AlignToTransform(eng::Transform& target, eng::Transform& wreck) {
    // Parents are posed before their children; the other way round, moving a parent would carry an
    // already placed child off again.
    ForEachTransform(wreck, [&](eng::Transform& part) {
        if (eng::Transform* same = FindByName(target, part.gameObject().name))
            part.SetPositionAndRotation(same->position(), same->rotation());
    });
}

void DroidDestroyer::SetTarget(eng::Transform& target) {
    gameObject().SetActive(false);
    AlignToTransform(target, transform());
    // Motion is read while the droid is still active, because hiding it takes its body out of the
    // physics world.
    auto* from = target.gameObject().GetComponent<eng::Rigidbody>();
    const eng::Vec3 velocity = from ? from->velocity() : eng::Vector3::zero;
    const eng::Vec3 spin = from ? from->angularVelocity() : eng::Vector3::zero;
    target.gameObject().SetActive(false);
    gameObject().SetActive(true);
    // The body only takes velocities once it is back in the world, so they are set after showing.
    if (auto* body = GetComponent<eng::Rigidbody>(); body && !body->isKinematic()) {
        body->SetVelocity(velocity);
        if (addTorque) body->AddRelativeTorque(eng::Random::onUnitSphere() * torqueScale, mode);
        else body->SetAngularVelocity(spin);
    }
}

void DroidDestroyer::Start() { StartCoroutine(Burn()); }

eng::Routine DroidDestroyer::Burn() {
    co_await eng::WaitForSeconds(kSettleTime);
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetKinematic(false);
    material = ShareWorkingMaterial(gameObject());
    if (effect) effect->SetActive(true);
    if (material) {
        float burn = material->HasProperty("_BurnLevel") ? material->GetFloat("_BurnLevel") : 0.0f;
        while (burn < 1.0f) {
            // At the default 0.5 a second a burn from 0 takes 2 s; the cap at 1 ends the loop on
            // an exact value.
            burn = std::min(1.0f, burn + destructionSpeed * eng::Time::deltaTime);
            material->SetFloat("_BurnLevel", burn);
            co_await eng::NextFrame();
        }
    }
    ShowAll(partsToDestroy, false);
    ShowAll(burnEffects, true);
    if (burnMaterial) material = ShareWorkingMaterial(gameObject(), burnMaterial);
    // Must be set before the colliders go, or their removal could reach OnTriggerExit() and
    // destroy the wreck before it fades.
    tornDown_ = true;
    for (eng::Collider* c : gameObject().GetComponentsInChildren<eng::Collider>(true)) eng::Destroy(*c);
    for (eng::Rigidbody* b : gameObject().GetComponentsInChildren<eng::Rigidbody>(true)) eng::Destroy(*b);
    if (material) {
        float visibility = material->HasProperty("_Visibility") ? material->GetFloat("_Visibility") : 1.0f;
        while (visibility > 0.0f) {
            // From full visibility the fade lasts 4 s at 0.25 a second.
            visibility = std::max(0.0f, visibility - kFadeSpeed * eng::Time::deltaTime);
            material->SetFloat("_Visibility", visibility);
            co_await eng::NextFrame();
        }
    }
    co_await eng::WaitForSeconds(1);
    if (deactivateOnly) gameObject().SetActive(false);
    else eng::Destroy(gameObject());
}

void DroidDestroyer::OnTriggerExit(eng::Collider& other) {
    if (!tornDown_ && other.CompareTag("Player")) eng::Destroy(gameObject());
}

}  // namespace game
