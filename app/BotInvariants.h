// What must hold in every frame of play, checked by the bot after each one: exactly one player
// body shows outside transformations, balances never go below zero, saved progress never goes
// back. The first broken rule is kept with the frame it broke in.
#pragma once

#include <map>
#include <string>

namespace app {

class BotInvariants {
public:
    /// Reads the saved progress as it is now; later frames may only add to it.
    BotInvariants();
    /// Checks the frame just run. False once any rule has broken (see `problem`).
    bool Check(long frame);

    /// The first broken rule and its frame; empty while everything holds.
    const std::string& problem() const { return problem_; }
    /// Coins added to the balance since the start (purchases do not take them back).
    long coinsEarned() const { return coinsEarned_; }
    /// Times a completion screen came up (or the tutorial was finished), and a failed screen.
    int levelsWon() const { return won_; }
    int levelsLost() const { return lost_; }

private:
    void Fail(long frame, std::string what);
    void CheckBodies(long frame);
    void CheckSaves(long frame);
    void CountResults();

    std::string problem_;
    std::map<std::string, int> progress_;  // key -> highest value seen
    int cash_ = 0;
    long coinsEarned_ = 0;
    int won_ = 0, lost_ = 0;
    bool completedShown_ = false, failedShown_ = false, tutorialDone_ = false;
};

}  // namespace app
