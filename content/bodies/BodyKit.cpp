/*
 * Makes the shared paint sets of the bodies and puts together the object trees that wear them.
 * Each set is built on first request and then kept, so bodies of one character hold the same
 * material pointers and a change to one shows on them all. Trees grow from the root downwards:
 * Part and Point copy the parent's layer as they are created, so a parent needs its final layer
 * before children are hung on it.
 */
#include "content/bodies/BodyKit.h"

#include "content/bodies/CharacterSkins.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <array>

namespace content {

namespace {

SkinMaterials MakeSkin(const std::string& who, eng::Color primary, eng::Color secondary, eng::Color accent, eng::Color glow) {
    SkinMaterials m;
    m.primary = eng::Material::Create(primary, who + "Primary");
    m.secondary = eng::Material::Create(secondary, who + "Secondary");
    m.accent = eng::Material::Create(accent, who + "Accent");
    m.glow = eng::Material::Create(glow, who + "Glow");
    m.glow->emission = glow;
    m.glow->castsShadows = false;
    m.dark = eng::Material::Create({0.10f, 0.10f, 0.12f}, who + "Dark");
    m.glass = eng::Material::Create({0.55f, 0.75f, 0.95f, 0.9f}, who + "Glass");  // 0.9: the chase-view alpha
    return m;
}

}  // namespace

const SkinMaterials& SkinMaterialsOf(int character) {
    static const std::array<SkinMaterials, kCharacterCount> all = [] {
        std::array<SkinMaterials, kCharacterCount> a;
        for (int i = 0; i < kCharacterCount; ++i) {
            const CharacterSkin& s = kCharacterSkins[static_cast<size_t>(i)];
            a[static_cast<size_t>(i)] = MakeSkin(s.name, s.primary, s.secondary, s.accent, s.glow);
        }
        return a;
    }();
    // SkinOf clamps its argument and returns a reference into kCharacterSkins, so the distance
    // from the table's start is the clamped index: with the assert off, character 7 gets the last
    // skin and so set 4. This holds only while SkinOf returns an element of that very array, not a
    // copy.
    return all[static_cast<size_t>(&SkinOf(character) - kCharacterSkins.data())];
}

const SkinMaterials& NeutralMaterials() {
    static const SkinMaterials m = MakeSkin("Neutral", {0.45f, 0.45f, 0.48f}, {0.25f, 0.25f, 0.28f}, {0.80f, 0.10f, 0.10f},
                                            {1.0f, 0.25f, 0.15f});
    return m;
}

namespace BodyKit {

// A null mesh gives a plain node: no renderer is added and the materials are dropped.
eng::GameObject& Part(const std::string& name, eng::Transform& parent, eng::MeshPtr mesh, std::vector<eng::MaterialPtr> materials,
                      const eng::Vec3& localPosition) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    go.layer = parent.gameObject().layer;
    go.transform().SetLocalPosition(localPosition);
    if (mesh) {
        auto& r = go.AddComponent<eng::MeshRenderer>();
        r.mesh = std::move(mesh);
        r.SetMaterials(std::move(materials));
    }
    return go;
}

eng::GameObject& Point(const std::string& name, eng::Transform& parent, const eng::Vec3& localPosition, const eng::Vec3& localEuler) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    go.layer = parent.gameObject().layer;
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalEulerAngles(localEuler);
    return go;
}

eng::GameObject& Root(const std::string& name, const char* tag, int layer) {
    eng::GameObject& go = eng::GameObject::Create(name);
    go.tag = tag;
    go.layer = layer;
    return go;
}

// Overwrites layers set by hand further down, such as a trigger child on a layer of its own.
void SetLayerRecursive(eng::GameObject& root, int layer) {
    root.layer = layer;
    for (eng::Transform* c : root.transform().children()) SetLayerRecursive(c->gameObject(), layer);
}

// Resets the tag of the root alone; tags on children stay as they were.
eng::GameObject& Puppet(eng::GameObject& body, eng::Transform& parent) {
    for (auto* c : body.GetComponentsInChildren<eng::Collider>(true)) eng::Destroy(*c);
    for (auto* b : body.GetComponentsInChildren<eng::Rigidbody>(true)) eng::Destroy(*b);
    body.tag = "Untagged";
    body.transform().SetParent(&parent, false);
    return body;
}

}  // namespace BodyKit
}  // namespace content
