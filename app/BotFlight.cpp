// The bot in the air: the spaceship of the space war climbs to the level's jets and shoots them
// down; the helicopter of the heli strike crosses the city high over the roofs and comes down
// over the enemy robots to fire at them. Keys fly (W ahead, S back, T up, Space down, Ctrl fire)
// and the mouse turns the nose, as a player flies. An air form the mode did not ask for is
// turned back into the robot.
#include "app/BotPlayer.h"

#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/GameModes.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/LevelController.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/transform/TransformHandler.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using game::MainManager;
using game::playerstate;
using game::TransformHandler;

eng::Vec3 Flat(eng::Vec3 v) {
    v.y = 0;
    const float len = glm::length(v);
    return len > 1e-4f ? v / len : eng::Vec3{0, 0, 0};
}

float FlatDistance(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// The nearest jet of the level being played still in the air.
eng::GameObject* NearestJet(const MainManager& mm, eng::Vec3 at) {
    const int level = game::MainMenuManager::LevelNum;
    if (level < 0 || level >= static_cast<int>(mm.airPlanes.size()) || !mm.airPlanes[level]) return nullptr;
    const auto* waves = mm.airPlanes[level]->GetComponent<game::LevelController>();
    if (!waves) return nullptr;
    eng::GameObject* best = nullptr;
    float bestDistance = 1e30f;
    for (const auto& jet : waves->enemyWaves) {
        if (!jet || !jet->activeInHierarchy()) continue;
        const float d = glm::length(jet->transform().position() - at);
        if (d < bestDistance) bestDistance = d, best = jet.get();
    }
    return best;
}

}  // namespace

void BotPlayer::PlayAir(double dt) {
    MainManager& mm = *MainManager::instance;
    TransformHandler& th = *TransformHandler::instance;
    eng::GameObject* body = th.BodyOf(th.currentState);
    if (!body || !body->activeInHierarchy()) return;  // the transformation effect is still playing
    const int mode = game::MainMenuManager::modeIndex;
    const bool jets = mode == game::GameModes::SpaceShipWars && th.currentState == playerstate::spaceShip;
    const bool heli = mode == game::GameModes::Heli && th.currentState == playerstate::heli;
    if (!jets && !heli) {
        ReleaseAll();
        for (const char* back : {"HeliCanvas/ToRobot", "SpaceShipCanvas/ToRobot", "FlyingCarCanvas/ToRobot",
                                 "FlyingBusCanvas/ToRobot"})
            if (TapIfShown(back)) break;
        return;
    }

    const eng::Vec3 at = body->transform().position();
    retarget_ -= dt;
    if (retarget_ <= 0 || !target_ || !target_->activeInHierarchy()) {
        if (jets) {
            eng::GameObject* jet = NearestJet(mm, at);
            target_ = jet ? eng::Ref<eng::GameObject>(*jet) : eng::Ref<eng::GameObject>();
        } else {
            FindTarget(true);
        }
        retarget_ = 0.5;
    }
    if (!target_) {
        HoldOnly({});
        return;
    }
    const eng::Vec3 goal = target_->transform().position();
    const float distance = FlatDistance(goal, at);
    // The spaceship meets the jets at their height and stands off; the helicopter stays high over
    // the roofs on the way and comes down over the plaza to fight.
    const float above = jets ? 0.0f : (distance > 90.0f ? 70.0f : 16.0f);
    const float standOff = jets ? 60.0f : 24.0f;
    const bool fire = jets || distance < 60.0f;

    const eng::Vec3 ahead = Flat(body->transform().forward());
    const eng::Vec3 to = Flat(goal - at);
    // atan2 of (ahead x to).y: positive when the goal is to the left, where a turn is negative.
    const float turn = glm::degrees(std::atan2(ahead.x * to.z - ahead.z * to.x, glm::dot(ahead, to)));
    if (std::fabs(turn) > 2.0f) eng::Input::InjectMouseMotion({std::clamp(-turn * 1.2f, -40.0f, 40.0f), 0});
    std::set<std::string, std::less<>> keys;
    const float climb = goal.y + above - at.y;
    if (climb > 3.0f) keys.insert("t");
    if (climb < -3.0f) keys.insert("space");
    if (std::fabs(turn) < 30.0f && distance > standOff) keys.insert("w");
    if (distance < standOff * 0.5f) keys.insert("s");
    if (fire) keys.insert("left ctrl");
    HoldOnly(keys);
}

}  // namespace app
