// Removes a spawned pedestrian, traffic car or dragon once it is far from the player, and keeps
// the traffic manager's live counts true when it goes.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/enemies/AIContoller.h"

namespace game {

class DistanceCleanup : public eng::Behaviour {
public:
    float clearDistance = 150.0f;        ///< metres from the player beyond which it goes; default 150
    eng::Ref<eng::GameObject> myRoot;    ///< what is removed; this object when unset
    bool human = false, vehicle = false, dragon = false;  ///< which live count it belongs to

    void Update() override {
        AIContoller* m = AIContoller::manager;
        if (!m || !m->player) return;
        if (eng::Distance(transform().position(), m->player->position()) > clearDistance) eng::Destroy(Root());
    }
    void OnDestroy() override {
        AIContoller* m = AIContoller::manager;
        if (!m) return;
        if (human) --m->currentHumans;
        if (vehicle) --m->currentVehicles;
        if (dragon) --m->currentDragons;
    }
    eng::GameObject& Root() const { return myRoot ? *myRoot : gameObject(); }
};

}  // namespace game
