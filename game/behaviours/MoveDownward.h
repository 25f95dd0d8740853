// Keeps an object level with the spaceship, ten units under where it was placed: a backdrop of
// the space climb that rises with the ship while staying where it is across the ground.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/transform/TransformHandler.h"

namespace game {

class MoveDownward final : public eng::Behaviour {
public:
    static constexpr float kDrop = 10.0f;
    eng::Ref<eng::Transform> player;

    void Start() override {
        if (TransformHandler* th = TransformHandler::instance; th && th->spaceShip) player = &th->spaceShip->transform();
        eng::Vec3 p = transform().position();
        p.y -= kDrop;
        transform().SetPosition(p);
    }
    void LateUpdate() override {
        if (!player) return;
        eng::Vec3 p = transform().position();
        p.y = player->position().y;
        transform().SetPosition(p);
    }
};

}  // namespace game
