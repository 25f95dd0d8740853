// A player's session by real input: the real-input hands (RealInput.h) plus what a player does
// with them again and again — click through the menu into a level, wait out the opening and
// click START, walk by WASD read against the camera, steer a vehicle by A/D, switch form by
// key, and fight an enemy robot with the power keys and the power buttons.
#pragma once

#include "RealInput.h"

#include "engine/core/Math.h"
#include "game/transform/TransformHandler.h"

#include <functional>
#include <set>
#include <string>

namespace game {
class DamageManager;
}

namespace e2e {

class RealSessionTest : public RealInputTest {
protected:
    /// Which damage receivers a fight goes for.
    using TargetTest = std::function<bool(const game::DamageManager&)>;

    void TearDown() override;

    /// A player who has done the tutorial, in the menu.
    void OpenMenuAsReturningPlayer();
    /// PLAY, NEXT, SELECT and PLAY on the level grid, each clicked where it is drawn, until the
    /// level's manager is up.
    void ClickIntoNextLevel();
    /// A returning player's level opened straight at the landing plaza (no opening, nothing drawn),
    /// START clicked and the robot's controls up. The caller puts `content::skipLevelOpening` back.
    void OpenLevelAtTheLanding();
    /// Waits through the opening (aeroplane, dive, landing) for the objective window and clicks
    /// its START where it is drawn.
    void ClickStartAfterLanding(double seconds = 120.0);
    /// All three: from the menu to play at the spot where the level puts the player.
    void ReachPlay();

    /// Holds exactly `keys`, pressing and releasing only what changed, as fingers on keys do.
    void HoldOnly(const std::set<std::string>& keys);
    /// The WASD keys that walk the robot toward `target`, read against the camera as a player
    /// reads them off the screen: eight directions, a key for each half-axis past 22.5 degrees.
    static std::set<std::string> WalkKeysToward(eng::Vec3 target);
    /// A or D to turn a vehicle at `from` facing `forward` toward `goal`; none within ~10 degrees.
    static std::set<std::string> SteerKeysToward(eng::Vec3 from, eng::Vec3 forward, eng::Vec3 goal);
    /// Walks the robot by WASD (Shift held) toward `target` until `done`; false when `seconds` pass
    /// first. A player who stops against a planter or a post steps sideways and hops, then walks on;
    /// one who crosses a board stand on the way declines its ride.
    bool WalkUntil(const eng::Vec3& target, const std::function<bool()>& done, double seconds);
    /// The same toward a target that moves: `target` is read every frame.
    bool WalkUntil(const std::function<eng::Vec3()>& target, const std::function<bool()>& done, double seconds);
    /// Runs (WASD read against the camera, Shift held) toward `target` until `done` or `seconds`;
    /// the keys are let go after. False when `done` never held.
    bool RunTo(eng::Vec3 target, const std::function<bool()>& done, double seconds);
    /// Switches by `key` ("c", "b", "r") to `form` and waits until the switch shows its controls.
    void SwitchTo(const std::string& key, game::playerstate form);

    /// Walks to the nearest enemy robot by WASD and uses the shown powers on it in turn, one by
    /// its number key and the next by a click on its button, until it falls; false when it did
    /// not within `seconds` (or the level ended first).
    bool FightNearestByHand(double seconds);
    /// The same for the nearest standing target that `isTarget` picks (mummies, a boss).
    bool FightNearestByHand(double seconds, const TargetTest& isTarget);
    /// The nearest enemy robot still standing, or nullptr.
    static eng::GameObject* NearestEnemyTo(eng::Vec3 at);
    /// The nearest standing target `isTarget` picks, or nullptr.
    static eng::GameObject* NearestEnemyTo(eng::Vec3 at, const TargetTest& isTarget);
    /// The text of the tutorial hint showing now, lower case; empty when none shows.
    static std::string ShownTutorialHint();

    /// What FightNearestByHand did: powers used by key and by click, and how many of them had
    /// started a power by the frame after.
    struct PowerUse {
        int byKey = 0, byClick = 0, started = 0;
        int total() const { return byKey + byClick; }
    } powersUsed;
    /// FightNearestByHand runs (Shift held) to its target instead of walking.
    bool sprintToTargets = false;

    static eng::Vec3 Flat(eng::Vec3 v);
    static float FlatDistance(eng::Vec3 a, eng::Vec3 b);

private:
    std::set<std::string> held_;
};

}  // namespace e2e
