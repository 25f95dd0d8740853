// Removes a spawned pedestrian, traffic car or dragon once it is far from the player and off
// every screen, removes pedestrians while the player flies, and keeps the traffic manager's live
// counts true when it goes, whatever removed it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/enemies/AIContoller.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>

namespace game {

class DistanceCleanup : public eng::Cloneable<DistanceCleanup, eng::Behaviour> {
public:
    float clearDistance = 150.0f;        ///< metres from the player beyond which it goes; default 150
    eng::Ref<eng::GameObject> myRoot;    ///< what is removed; this object when unset
    eng::Ref<eng::MeshRenderer> myBody;  ///< seen by a camera, it stays however far; unset: never seen
    bool human = false, vehicle = false, dragon = false;  ///< which live count it belongs to

    void Update() override {
        AIContoller* m = AIContoller::manager;
        if (m && m->player && eng::Distance(transform().position(), m->player->position()) > clearDistance && !Seen())
            eng::Destroy(Root());
        // Pedestrians are cleared while the player flies.
        if (human && TransformHandler::instance) {
            const playerstate form = TransformHandler::instance->currentState;
            if (form == playerstate::flyingcar || form == playerstate::heli) {
                eng::Log::Warn("DESTROYED");
                eng::Destroy(Root());
            }
        }
    }
    void OnDestroy() override {
        AIContoller* m = AIContoller::manager;
        if (!m) return;
        // Never below zero: an object placed by hand that carries this must not open room for
        // more than the limits allow.
        if (human) m->currentHumans = std::max(0, m->currentHumans - 1);
        if (vehicle) m->currentVehicles = std::max(0, m->currentVehicles - 1);
        if (dragon) m->currentDragons = std::max(0, m->currentDragons - 1);
    }
    eng::GameObject& Root() const { return myRoot ? *myRoot : gameObject(); }
    /// Within the view of any camera.
    bool Seen() const { return myBody && eng::Renderer::IsVisibleToAnyCamera(*myBody); }
};

}  // namespace game
