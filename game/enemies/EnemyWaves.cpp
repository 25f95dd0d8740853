/*
 * Sends groups of robots at the player in order, each once all groups sent before it are down.
 * Update() waits for PlayStarted(), sends the first group, then on each call wakes groups
 * disturbed early and advances the line. Start() must run first and the waves must keep their size
 * afterwards, because joined_ and startHp_ are indexed in step with them.
 */
#include "game/enemies/EnemyWaves.h"

#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyTargeting.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/GameEnable.h"
#include "game/levelflow/MainManager.h"

namespace game {
namespace {

const DamageManager* Receiver(const eng::Ref<eng::GameObject>& robot) {
    return robot ? robot->GetComponent<DamageManager>() : nullptr;
}

bool Standing(const eng::Ref<eng::GameObject>& robot) {
    const DamageManager* d = Receiver(robot);
    // An empty slot, a hidden robot or one without a receiver counts as down, so none of them can
    // hold up the next group.
    return robot && robot->activeInHierarchy() && d && !d->isDead && d->HP > 0;
}

}  // namespace

void EnemyWaves::Start() {
    if (!startWindow && MainManager::instance) startWindow = MainManager::instance->objectivePanel;
    joined_.assign(waves.size(), false);
    startHp_.clear();
    for (const Group& g : waves) {
        std::vector<int> hp;
        // A robot without a receiver gets a 0 to keep the indexes aligned with its group.
        for (const auto& robot : g) hp.push_back(Receiver(robot) ? Receiver(robot)->HP : 0);
        startHp_.push_back(std::move(hp));
    }
}

bool EnemyWaves::PlayStarted() {
    if (GameEnable::TutorialPending()) return false;  // the city's robots sit the tutorial out
    if (!startWindow) return true;
    // The window must be seen open once before its closing counts; otherwise a window that has not
    // opened yet would look like one already closed.
    if (startWindow->activeInHierarchy()) windowSeenOpen_ = true;
    return windowSeenOpen_ && !startWindow->activeInHierarchy();
}

void EnemyWaves::SendWave(int index) {
    if (index < 0 || index >= static_cast<int>(waves.size())) return;
    if (index < static_cast<int>(joined_.size())) joined_[static_cast<size_t>(index)] = true;
    for (const auto& robot : waves[static_cast<size_t>(index)])
        if (robot) EnemyTargeting::EngageAllUnder(robot->transform());
}

bool EnemyWaves::IsDown(int index) const {
    // An index outside the list counts as down.
    if (index < 0 || index >= static_cast<int>(waves.size())) return true;
    for (const auto& robot : waves[static_cast<size_t>(index)])
        if (Standing(robot)) return false;
    return true;
}

bool EnemyWaves::Hurt(int index) const {
    const Group& g = waves[static_cast<size_t>(index)];
    // Compares with the hit points noted in Start(), so damage from any source wakes the group,
    // even when no brain has engaged.
    for (size_t i = 0; i < g.size(); ++i)
        if (const DamageManager* d = Receiver(g[i]); d && d->HP < startHp_[static_cast<size_t>(index)][i]) return true;
    return false;
}

bool EnemyWaves::AnyEngaged(int index) const {
    for (const auto& robot : waves[static_cast<size_t>(index)]) {
        if (!robot) continue;
        if (auto* a = robot->GetComponent<RobotEnemyAI>(); a && a->engagement.engaged) return true;
        if (auto* c = robot->GetComponent<RobotEnemyAICustom>(); c && c->engagement.engaged) return true;
    }
    return false;
}

void EnemyWaves::Update() {
    if (!begun_) {
        if (!PlayStarted()) return;
        begun_ = true;
        if (!waves.empty()) {
            SendWave(0);
            sent_ = 1;
        }
    }
    // Groups woken before their turn bring their whole group along.
    for (int i = 0; i < static_cast<int>(waves.size()); ++i)
        if (!joined_[static_cast<size_t>(i)] && (AnyEngaged(i) || Hurt(i))) SendWave(i);
    // The next group in line goes once everything sent so far is down.
    while (sent_ < static_cast<int>(waves.size())) {
        // A group woken early does not advance sent_. With three groups, if the second was woken
        // and beaten while the first still stood, the first one's fall sends the second again,
        // finds it down and sends the third in the same Update().
        bool clear = true;
        for (int i = 0; i < sent_ && clear; ++i) clear = IsDown(i);
        if (!clear) break;
        SendWave(sent_);
        ++sent_;
    }
}

}  // namespace game
