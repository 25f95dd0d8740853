/*
 * Gives a car three positional sound sources and drives them from its state. Waking builds the
 * sources under one child object; after that each frame sets the engine's pitch and volume and the
 * skid's volume, while collisions fire the crash clip on their own. The two loops are started once
 * and silenced by volume alone.
 */
#include "packages/vehicle/CarAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleSettings.h"

#include <cmath>

namespace vehicle {
namespace {

struct Clips {
    eng::AudioClipRef engine = eng::ClipSynth::EngineHum("CarEngine", 48.0f, 1.0f, 0.55f);
    eng::AudioClipRef skid = eng::ClipSynth::NoiseBurst("CarSkid", 1.0f, 0.85f, eng::Envelope{0.0f, 0.0f, 1.0f, 0.0f}, 0.5f, 11);
    eng::AudioClipRef crash = eng::ClipSynth::Explosion("CarCrash", 0.6f, 23);
};

// Built on the first call and kept for the program's life, so later cars reuse the same clips.
const Clips& SharedClips() {
    static const Clips clips;
    return clips;
}

eng::AudioSource& Source(eng::Transform& parent, const char* name, const eng::AudioClipRef& clip, bool loop) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    auto& s = go.AddComponent<eng::AudioSource>();
    s.clip = clip;
    s.loop = loop;
    s.playOnAwake = loop;
    s.spatialBlend = 1.0f;
    s.minDistance = 6.0f;
    s.volume = 0.0f;
    // Loops start at volume zero; Update changes their volume and pitch but never restarts them.
    if (loop) s.Play();
    return s;
}

}  // namespace

void CarAudio::Awake() {
    car_ = GetComponent<CarController>();
    eng::Transform* root = transform().Find(kRootName);
    if (!root) root = &eng::GameObject::Create(kRootName, transform()).transform();
    const Clips& clips = SharedClips();
    engine_ = &Source(*root, "Engine Sound", clips.engine, true);
    skid_ = &Source(*root, "Skid Sound", clips.skid, true);
    crash_ = &Source(*root, "Crash Sound", clips.crash, false);
}

void CarAudio::Update() {
    const CarController* car = car_.get();
    if (!car) return;
    const VehicleSettings& s = VehicleSettings::Of(*this);
    if (eng::AudioSource* e = engine_.get()) {
        const float load = car->engineLoad();
        e->pitch = eng::Mathf::Lerp(idlePitch, redLinePitch, load);
        // The factor is 0.45 at idle without gas, 1.0 at full gas, and 0.78 at the red line off
        // the gas (0.45 + 0.55 * 0.6).
        e->volume = engineVolume * (0.45f + 0.55f * std::max(car->throttleInput(), load * 0.6f));
    }
    float slip = 0.0f;
    if (const eng::Rigidbody* body = car->rigidbody()) slip = std::fabs(body->localVelocity().x);
    const bool hardStop = (car->brakeInput() > 0.5f || car->handbrakeInput()) && car->speed() > 25.0f && !car->isReversing();
    // With skidSlip 3, sliding at 4.5 m/s gives 0.5 and at 6 m/s or more gives 1; a hard stop asks
    // for 1 at once.
    const float target = eng::Mathf::Clamp01(std::max(hardStop ? 1.0f : 0.0f, (slip - skidSlip) / skidSlip));
    // A full swing takes a sixth of a second, so the squeal fades instead of jumping.
    skidAmount_ = eng::Mathf::MoveTowards(skidAmount_, target, 6.0f * eng::Time::deltaTime);
    if (eng::AudioSource* k = skid_.get()) k->volume = skidAmount_ * s.brakeVolume * 4.0f;
}

void CarAudio::OnCollisionEnter(const eng::Collision& collision) {
    const float impact = glm::length(collision.relativeVelocity);
    if (impact < crashSpeed) return;
    ++crashes_;
    if (eng::AudioSource* c = crash_.get()) {
        // With crashSpeed 4, the weakest crash gets a share of 0.25, and 16 m/s or more gets 1.
        const float share = eng::Mathf::Clamp01(impact / (crashSpeed * 4.0f));
        c->volume = VehicleSettings::Of(*this).crashVolume;
        c->PlayOneShot(c->clip, share);
    }
}

}  // namespace vehicle
