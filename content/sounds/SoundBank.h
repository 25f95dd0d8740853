// Every sound of the game, synthesised once at start and shared by name: the form music loops
// and the effects. Sources take their clips from here (`SoundBank::Get().Clip("Coin")`).
#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class SoundBank {
public:
    /// The bank, synthesised on first use (about a tenth of a second of work), or made by Prepare.
    static const SoundBank& Get();
    /// Starts synthesising the bank on a worker thread, once per process, so that the first Get
    /// (the menu's wheel and reward sounds) finds it made instead of making it in a frame. The
    /// synthesis is plain arithmetic on sample buffers: nothing of the engine or the game sees
    /// the thread, and Get waits for it to finish.
    static void Prepare();

    /// The clip called `name`; nullptr, with one warning per name and engine, when there is none.
    eng::AudioClipRef Clip(std::string_view name) const;
    /// Names of every clip, sorted.
    std::vector<std::string> Names() const;

    // The names, so callers do not spell them.
    static constexpr const char* kRobotMusic = "RobotMusic";          ///< robot form loop
    static constexpr const char* kCarMusic = "CarMusic";              ///< car form loop
    static constexpr const char* kBusMusic = "BusMusic";              ///< bus form loop
    static constexpr const char* kSpaceShipMusic = "SpaceShipMusic";  ///< spaceship form loop
    static constexpr const char* kExplosion = "Explosion";
    static constexpr const char* kLaser = "Laser";
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kDiamond = "Diamond";
    static constexpr const char* kWhoosh = "Whoosh";
    static constexpr const char* kFootstep = "Footstep";
    static constexpr const char* kEngine = "Engine";                  ///< seamless loop
    static constexpr const char* kBrakeSkid = "BrakeSkid";
    static constexpr const char* kNitro = "Nitro";                    ///< the boost's roar
    static constexpr const char* kUiClick = "UiClick";
    static constexpr const char* kTypingTick = "TypingTick";
    static constexpr const char* kGunshot = "Gunshot";
    static constexpr const char* kMiniGun = "MiniGun";                ///< seamless loop
    static constexpr const char* kPowerUp = "PowerUp";
    static constexpr const char* kWheelSpin = "WheelSpin";            ///< seamless ratchet loop
    static constexpr const char* kPrizeWon = "PrizeWon";
    static constexpr const char* kRewardClaim = "RewardClaim";

private:
    SoundBank();
    std::map<std::string, eng::AudioClipRef, std::less<>> clips_;
};

}  // namespace content
