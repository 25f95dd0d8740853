#include "content/sounds/SoundBank.h"

#include "content/sounds/MusicLoops.h"
#include "content/sounds/WeaponSounds.h"
#include "content/sounds/RewardSounds.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <set>

namespace content {
namespace {

using eng::ClipSynth::Sweep;
using eng::ClipSynth::Tone;

/// Names asked for and missing, remembered by the running engine: the bank outlives engines,
/// but each engine (each test, each run of the game) hears about a missing clip once.
struct MissingClips final : eng::EngineSystem {
    static constexpr int kOrder = -100000;  // no hooks
    std::set<std::string, std::less<>> warned;
};

/// True the first time the running engine asks for `name`; always true without an engine.
bool FirstMiss(std::string_view name) {
    eng::Engine* engine = eng::Engine::TryGet();
    if (!engine) return true;
    MissingClips* missing = engine->GetSystem<MissingClips>();
    if (!missing) missing = &engine->AddSystem(std::make_unique<MissingClips>(), MissingClips::kOrder);
    return missing->warned.insert(std::string(name)).second;
}

/// Two rising chimes: the coin's "ting-ting".
eng::AudioClipRef Chime(std::string name, float first, float second, float seconds) {
    const int rate = eng::AudioClip::kDefaultFrequency;
    std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float half = seconds * 0.35f;
        const float hz = t < half ? first : second;
        const float local = t < half ? t : t - half;
        const float env = std::exp(-local * 9.0f) * std::min(1.0f, local * 400.0f) * std::min(1.0f, (seconds - t) * 50.0f);
        s[i] = (std::sin(6.2831853f * hz * t) + 0.3f * std::sin(6.2831853f * hz * 2.0f * t)) * 0.45f * env;
    }
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

/// Filtered noise whose brightness sweeps up then down: air rushing past.
eng::AudioClipRef Whoosh(std::string name, float seconds) {
    const int rate = eng::AudioClip::kDefaultFrequency;
    std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    float lp = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(s.size());
        const float swell = std::sin(3.14159265f * x);
        lp += (u(rng) - lp) * (0.02f + 0.25f * swell);
        s[i] = lp * swell * 1.2f;
    }
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

/// A tyre squeal: a wavering high tone over hiss.
eng::AudioClipRef Skid(std::string name, float seconds) {
    const int rate = eng::AudioClip::kDefaultFrequency;
    std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        phase += (1150.0f + 90.0f * std::sin(t * 37.0f)) / static_cast<float>(rate);
        const float env = std::min(1.0f, t * 30.0f) * std::min(1.0f, (seconds - t) * 6.0f);
        s[i] = (0.35f * std::sin(6.2831853f * phase) + 0.15f * u(rng)) * env;
    }
    return eng::AudioClip::FromFloat(std::move(name), std::move(s));
}

}  // namespace

namespace {
/// The one bank of the process, made on a worker (Prepare) or by the first Get, whichever comes first.
struct BankMaker {
    std::once_flag started;
    std::shared_future<void> made;
    std::unique_ptr<SoundBank> bank;
};
BankMaker& Maker() {
    static BankMaker maker;
    return maker;
}
}  // namespace

void SoundBank::Prepare() {
    BankMaker& m = Maker();
    std::call_once(m.started, [&m] {
        m.made = std::async(std::launch::async, [&m] { m.bank.reset(new SoundBank()); }).share();
    });
}

const SoundBank& SoundBank::Get() {
    BankMaker& m = Maker();
    std::call_once(m.started, [&m] { m.bank.reset(new SoundBank()); });
    if (m.made.valid()) m.made.wait();
    return *m.bank;
}

SoundBank::SoundBank() {
    auto add = [this](eng::AudioClipRef clip) {
        if (clip) clips_[clip->name()] = std::move(clip);
    };
    using MusicLoops::Groove;
    // Robot: heavy and mid-tempo; car: fast and bright; bus: a steady shuffle; spaceship: wide and slow.
    add(MusicLoops::Render(kRobotMusic, Groove{110, 4, {0, 0, 3, 5}, true, 0.4f, 0}, 11));
    add(MusicLoops::Render(kCarMusic, Groove{140, 4, {5, 3, 0, 7}, true, 0.9f, 1}, 12));
    add(MusicLoops::Render(kBusMusic, Groove{120, 4, {0, 5, 7, 5}, false, 0.6f, 2}, 13));
    add(MusicLoops::Render(kSpaceShipMusic, Groove{96, 4, {0, 8, 3, 10}, true, 0.3f, 1}, 14));
    add(eng::ClipSynth::Explosion(kExplosion));
    add(eng::ClipSynth::LaserZap(kLaser));
    add(Chime(kCoin, 988.0f, 1319.0f, 0.35f));
    add(Sweep(kDiamond, 1200.0f, 2600.0f, 0.5f, eng::Wave::Triangle, {0.005f, 0.1f, 0.6f, 0.25f}, 0.5f));
    add(Whoosh(kWhoosh, 0.6f));
    add(eng::ClipSynth::Footstep(kFootstep));
    add(eng::ClipSynth::EngineHum(kEngine, 48.0f, 1.0f));
    add(Skid(kBrakeSkid, 0.9f));
    add(Whoosh(kNitro, 1.4f));
    add(eng::ClipSynth::Click(kUiClick));
    add(Tone(kTypingTick, 2200.0f, 0.025f, eng::Wave::Square, {0.001f, 0.01f, 0.3f, 0.01f}, 0.25f));
    add(WeaponSounds::Gunshot(kGunshot));
    add(WeaponSounds::MiniGunLoop(kMiniGun));
    add(WeaponSounds::PowerUp(kPowerUp));
    add(RewardSounds::WheelRatchet(kWheelSpin));
    add(RewardSounds::Fanfare(kPrizeWon));
    add(RewardSounds::ClaimBell(kRewardClaim));
}

eng::AudioClipRef SoundBank::Clip(std::string_view name) const {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (FirstMiss(name)) eng::Log::Warn("SoundBank: no clip named \"{}\"", name);
    return nullptr;
}

std::vector<std::string> SoundBank::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace content
