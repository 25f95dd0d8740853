// What must hold in every frame of play, checked by the bot after each one: exactly one player
// body shows outside transformations, balances never go below zero nor jump by more than any
// reward pays (a wrapped counter), saved progress never goes back, the city's population stays
// within its spawner's limits and matches the objects that carry it, a scene's objects do not
// pile up, and the game never stands still (game time stopped, or a full-screen ad that does not
// close) for longer than a player would wait. The first broken rule is kept with the frame it
// broke in.
#pragma once

#include "engine/core/GameObject.h"

#include <array>
#include <map>
#include <string>

namespace app {

class BotInvariants {
public:
    /// Real seconds the game may stand still (time scale near 0: a result or pause panel, an
    /// ad) before the run counts as stuck; the bot itself leaves every panel within seconds.
    static constexpr double kStuckSeconds = 30;
    /// Real seconds one full-screen ad may stay up.
    static constexpr double kAdSeconds = 60;
    /// The most a balance may change in one frame: more than any reward or price of the game by
    /// far, so a bigger step is a counter that wrapped or a value written wrong.
    static constexpr long kLargestStep = 1'000'000;
    /// Objects a scene may gain over its count once settled (population, effects, wrecks, all
    /// come and go), and frames between two counts.
    static constexpr int kObjectGrowth = 1500;
    static constexpr long kCountEvery = 120;

    /// Reads the saved progress as it is now; later frames may only add to it.
    BotInvariants();
    /// Checks the frame just run. False once any rule has broken (see `problem`).
    bool Check(long frame);

    /// Which scene is running: the level's manager (new at every reload) or the active scene.
    static const void* SceneKey();

    /// The first broken rule and its frame; empty while everything holds.
    const std::string& problem() const { return problem_; }
    /// Coins added to the balance since the start (purchases do not take them back).
    long coinsEarned() const { return coinsEarned_; }
    /// Times a completion screen came up (or the tutorial was finished), and a failed screen.
    int levelsWon() const { return won_; }
    int levelsLost() const { return lost_; }
    /// Completion screens seen in `mode` (0..8).
    int levelsWonIn(int mode) const;
    /// The most objects any scene held at one count.
    int mostObjects() const { return mostObjects_; }

private:
    void Fail(long frame, std::string what);
    void CheckBodies(long frame);
    void CheckSaves(long frame);
    void CountResults();
    void CheckProgress(long frame);
    void CheckPopulation(long frame);
    void CheckObjects(long frame);

    std::string problem_;
    std::map<std::string, int> progress_;  // key -> highest value seen
    int cash_ = 0, diamonds_ = 0;
    std::array<int, 9> wonIn_{};
    eng::Ref<eng::GameObject> adScreen_;  // the demo ads' full screen, found once
    long adLookedFor_ = -1000;
    const void* scene_ = nullptr;         // the scene the object baseline belongs to
    long sceneFrames_ = 0;
    int baseline_ = -1, mostObjects_ = 0;
    long coinsEarned_ = 0;
    int won_ = 0, lost_ = 0;
    bool completedShown_ = false, failedShown_ = false, tutorialDone_ = false;
    double stoodStill_ = 0;  // real seconds in a row in which game time hardly moved
    double adShown_ = 0;     // real seconds in a row a full-screen ad has covered the game
};

}  // namespace app
