// Sends a level's enemy robots at the player group by group. Every group stands guard on its
// post until play starts (the objective window has been closed); then the first group is sent in,
// and each next one once every robot of the one before is down. A group the player walks up to,
// or one of whose robots is hurt, joins the fight as a whole. A tutorial run sends nobody.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace game {

class EnemyWaves : public eng::Behaviour {
public:
    using Group = std::vector<eng::Ref<eng::GameObject>>;
    /// The groups in the order they are sent; each entry an enemy robot with a brain and a damage receiver.
    std::vector<Group> waves;
    /// The window whose closing starts play; taken from the level manager at start when empty.
    /// Without one the first group goes at once.
    eng::Ref<eng::GameObject> startWindow;

    void Start() override;
    void Update() override;

    /// True once play has started and the first group was sent.
    bool begun() const { return begun_; }
    /// Groups sent so far (a group that joined by itself counts once it is the next in line).
    int wavesSent() const { return sent_; }
    /// Sends group `index` in, whatever the distance.
    void SendWave(int index);
    /// True when no robot of group `index` is left standing.
    bool IsDown(int index) const;

private:
    bool PlayStarted();
    bool Hurt(int index) const;
    bool AnyEngaged(int index) const;

    bool windowSeenOpen_ = false;
    bool begun_ = false;
    int sent_ = 0;                         // groups 0..sent_-1 have been sent in order
    std::vector<bool> joined_;             // sent, in order or by themselves
    std::vector<std::vector<int>> startHp_;
};

}  // namespace game
