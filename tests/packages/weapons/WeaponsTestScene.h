// Small scenes for the weapons tests: static and loose boxes, and a receiver that records the
// damage packs it is sent the way a game's damage receiver would declare them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "packages/weapons/DamagePack.h"

#include <vector>

namespace weapons::test {

struct DamageLog final : eng::Behaviour {
    std::vector<DamagePack> packs;
    void ApplyDamage(DamagePack p) { packs.push_back(p); }
    int total() const {
        int t = 0;
        for (const auto& p : packs) t += p.Damage;
        return t;
    }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op<DamagePack>("ApplyDamage", &DamageLog::ApplyDamage)};
        return table;
    }
};

inline eng::GameObject& Box(const char* name, const eng::Vec3& at, const eng::Vec3& size, float mass = 0.0f,
                            eng::Transform* parent = nullptr) {
    eng::GameObject& go = parent ? eng::GameObject::Create(name, *parent) : eng::GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
    if (mass > 0.0f) go.AddComponent<eng::Rigidbody>().SetMass(mass);
    return go;
}

}  // namespace weapons::test
