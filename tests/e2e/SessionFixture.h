// A player's session on the real scenes, headless: the splash, menu and level scenes registered,
// saved progress in a real store in the test's data folder, no ad ever filling, and the hands a
// player has — taps by path, keys, the stick and the mouse.
#pragma once

#include "support/GameFixture.h"

#include <functional>
#include <memory>
#include <string>

namespace ads {
class ScriptedAdNetwork;
}
namespace eng {
class GameObject;
}

namespace game {
class DamageManager;
}

namespace e2e {

class SessionTest : public eng::test::GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Closes the store and the engine and opens both again on the same folder, as a relaunch does.
    void Relaunch();
    /// Ticks until `done` holds, at most `seconds` of frames; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Taps the object at `path` (a test failure when it cannot be reached) and lets it land.
    void Tap(const std::string& path);
    /// Presses and releases `key` over two frames.
    void PressKey(const std::string& key);
    static bool Active(const std::string& path);
    static std::string SceneName();

    /// From the menu's main screen to a level of mode 0 with the character shown first: PLAY,
    /// CONTINUE, SELECT, PLAY on the level grid (the next level comes up selected).
    void StartNextLevelFromMenu();
    /// Waits through the level's opening (story cutscene, aeroplane, dive, landing) until the
    /// objective window shows, then taps its START; false when it never showed.
    bool StartPlay(double seconds = 60.0);
    /// Plays the controls tutorial with the stick, the mouse and the fire key until the menu is back.
    bool PlayTutorial();
    /// Walks the robot to the nearest enemy robot and uses its powers until it falls; false when
    /// none fell within `seconds`.
    bool FightNearestEnemy(double seconds);
    /// Fights until the completion screen shows; false when it never did within `seconds`.
    bool FightUntilWon(double seconds);
    /// The nearest enemy robot still standing, or nullptr.
    static eng::GameObject* NearestEnemy();
    /// An enemy a player on foot can fight: the dragons and jets over the city do not count.
    static bool IsGroundEnemy(const game::DamageManager& d);

    std::shared_ptr<ads::ScriptedAdNetwork> net;
};

}  // namespace e2e
