/*
 * Spawns, moves and draws the particles of one emitter. Restart resets its clock; Simulate then
 * moves the live particles and hands slices of the remaining time to EmitOver, which pays out
 * bursts and the steady rate through EmitOne. Hits found while moving wait in hits_ until TakeHits
 * collects them. emitting_ tells whether the clock still brings new particles and state_ whether
 * the system plays, is paused or is stopped; they are separate, so particles live on after
 * emission ends. Positions are in the emitter's space or the world's, as main.simulationSpace
 * says.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleRunner.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.01f;  // keeps a zero duration from spinning the loop
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// Copies the settings only. Live particles, waiting hits, the clock and the random state stay
// behind, so a clone does not carry on the original's run.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Cloneable(o),
      main(o.main),
      emission(o.emission),
      shape(o.shape),
      colorOverLifetime(o.colorOverLifetime),
      sizeOverLifetime(o.sizeOverLifetime),
      collision(o.collision),
      renderer(o.renderer) {}

float ParticleSystem::NextRandom() {
    // xorshift32: each emitter has its own stream, so effects never shift the game's random numbers.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits divided by 2^24 give a value from 0 up to but not including 1. A float holds
    // 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren || !attached()) {
        f(*this);
        return;
    }
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*s);
}

// The seed starts at 1 because xorshift stays at zero forever once its state is zero.
void ParticleSystem::Awake() { rng_ = static_cast<uint32_t>(Random::Range(1, INT_MAX)); }

void ParticleSystem::OnEnable() {
    ParticleRunner::Get().Add(*this);
    // Applies each time the system is enabled, not just the first, and starts from an empty list.
    if (main.playOnAwake) {
        particles_.clear();
        Restart();
    }
}

void ParticleSystem::OnDisable() {
    // TryGet, so that disabling during shutdown does not install a new runner.
    if (ParticleRunner* r = ParticleRunner::TryGet()) r->Remove(*this);
    particles_.clear();
    hits_.clear();
    emitting_ = false;
    state_ = State::Stopped;
}

// Leaves particles_ alone: those of an earlier run that are still alive fly on beside the new
// ones.
void ParticleSystem::Restart() {
    time_ = 0.0f;
    delayLeft_ = std::max(0.0f, main.startDelay);
    emitDebt_ = 0.0f;
    emitting_ = true;
    state_ = State::Playing;
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (!s.isActiveAndEnabled()) return;  // hidden systems start when shown, if at all
        // A paused system resumes where its clock stood, a stopped one starts over, and one
        // already playing is left as it is.
        if (s.state_ == State::Paused) s.state_ = State::Playing;
        else if (s.state_ == State::Stopped) s.Restart();
    });
}

// Without the clearing option the remaining particles still move and age out, because Simulate
// skips only paused systems.
void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior how) {
    ForEachSystem(withChildren, [how](ParticleSystem& s) {
        s.emitting_ = false;
        s.state_ = State::Stopped;
        if (how == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

// Works in any state and needs no Play. Particles beyond main.maxParticles are dropped by EmitOne,
// not kept for later.
void ParticleSystem::Emit(int count) {
    if (count < 0) {
        Log::Warn("ParticleSystem on '{}': Emit({}) ignored; the count must not be negative",
                  attached() ? gameObject().name : "?", count);
        return;
    }
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A system waiting out its start delay counts as alive, because Restart sets emitting_ at
    // once.
    auto alive = [](const ParticleSystem& s) { return s.emitting_ || !s.particles_.empty(); };
    if (!withChildren || !attached()) return alive(*this);
    for (const ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(false))
        if (alive(*s)) return true;
    return false;
}

void ParticleSystem::SetLoopRecursive(bool loop) {
    ForEachSystem(true, [loop](ParticleSystem& s) { s.main.looping = loop; });
}

void ParticleSystem::SetLoopRecursive(GameObject& root, bool loop) {
    for (ParticleSystem* s : root.GetComponentsInChildren<ParticleSystem>(true)) s->main.looping = loop;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSpace::Local ? transform().TransformPoint(p.position) : p.position;
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    // Point and Box keep this +z direction; the other shapes set their own.
    Vec3 pos(0, 0, 0), dir(0, 0, 1);
    if (shape.enabled) {
        switch (shape.shape) {
            case ParticleShape::Point: break;
            case ParticleShape::Sphere:
            case ParticleShape::Hemisphere: {
                // An even z together with an even angle spreads directions evenly over the sphere.
                // The ring is the circle's radius at that height: z = 0.6 gives 0.8.
                const float z = 2.0f * NextRandom() - 1.0f;
                const float phi = 2.0f * Mathf::PI * NextRandom();
                const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
                dir = Vec3(ring * std::cos(phi), ring * std::sin(phi), z);
                if (shape.shape == ParticleShape::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root keeps the density even through the volume. Half the radius holds
                // an eighth of the space, so a draw of 0.125 lands at 0.5.
                pos = dir * (shape.radius * std::cbrt(NextRandom()));
                break;
            }
            case ParticleShape::Cone: {
                // Farther from the axis leans further out, up to the angle at the rim.
                const float r = std::sqrt(NextRandom());
                const float theta = 2.0f * Mathf::PI * NextRandom();
                const Vec2 out(std::cos(theta), std::sin(theta));
                pos = Vec3(out * (r * shape.radius), 0.0f);
                const float lean = shape.angle * r * Mathf::Deg2Rad;
                dir = Vec3(out * std::sin(lean), std::cos(lean));
                break;
            }
            case ParticleShape::Box:
                pos = Vec3(NextRandom() - 0.5f, NextRandom() - 0.5f, NextRandom() - 0.5f) * shape.boxSize;
                break;
        }
    }
    Particle p;
    // The lower limit keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(0.001f, main.startLifetime.Evaluate(NextRandom()));
    p.size = main.startSize.Evaluate(NextRandom());
    p.rotation = main.startRotation.Evaluate(NextRandom());
    p.color = main.startColor.Evaluate(NextRandom());
    const float speed = main.startSpeed.Evaluate(NextRandom());
    // World particles are converted once, here, and then ignore the emitter's movement. Local ones
    // keep the emitter's space and follow it, being converted when cast or drawn.
    if (main.simulationSpace == ParticleSpace::World && attached()) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::EmitOver(float from, float to, float dt) {
    if (!emission.enabled) return;
    // The range includes its start but not its end, so a burst on the border between two steps
    // fires once, in the later one.
    for (const ParticleBurst& b : emission.bursts)
        if (b.time >= from && b.time < to) Emit(std::max(0, b.count));
    // Fractions carry over between steps. At 10 per second and steps of 0.016 the debt grows by
    // 0.16, so the seventh step reaches 1.12, emits one particle and keeps 0.12.
    emitDebt_ += std::max(0.0f, emission.rateOverTime.Evaluate(NextRandom())) * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::StepParticles(float dt) {
    const bool local = main.simulationSpace == ParticleSpace::Local;
    Vec3 gravity(0.0f, -kGravity * main.gravityModifier, 0.0f);
    // Local velocities live in the emitter's axes, so gravity is turned into them; otherwise a
    // tilted emitter would tilt its pull.
    if (local) gravity = transform().InverseTransformDirection(gravity);
    const ParticleRunner* runner = collision.enabled ? &ParticleRunner::Get() : nullptr;  // looked up once, not per particle
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        bool dead = p.age >= p.lifetime;
        if (!dead) {
            const Vec3 before = p.position;
            // Velocity changes first and the new velocity moves the particle. The cast below then
            // sweeps from the old position to the new one in world space.
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            ParticleHit hit;
            if (runner && runner->Cast(local ? transform().TransformPoint(before) : before, WorldPosition(p),
                                       collision.radius, collision.collidesWith, hit)) {
                if (!p.collided && collision.sendCollisionMessages && hit.object) hits_.emplace_back(hit.object);
                p.collided = true;  // one report per particle, however often it bounces
                if (collision.response == ParticleCollisionResponse::Kill) {
                    dead = true;
                } else {
                    Vec3 v = local ? transform().TransformDirection(p.velocity) : p.velocity;
                    // The bounce is worked out in world space because the hit normal is given
                    // there. A velocity of (1, -4, 0) on level ground with bounce 0.5 becomes
                    // (0.5, 2, 0).
                    v = glm::reflect(v, hit.normal) * collision.bounce;
                    // The small extra gap leaves the particle just clear of the surface, so the
                    // next sweep does not start in contact.
                    const Vec3 at = hit.point + hit.normal * (collision.radius + 1e-3f);
                    p.velocity = local ? transform().InverseTransformDirection(v) : v;
                    p.position = local ? transform().InverseTransformPoint(at) : at;
                }
            }
        }
        if (dead) {
            // The last particle fills the gap and i stays put, so the moved one is stepped next.
            // This changes the order of the list.
            particles_[i] = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused) return;
    dt *= std::max(0.0f, main.simulationSpeed);
    if (!(dt > 0.0f)) return;
    // Runs before emission, so a new particle is not aged or moved in the step that creates it.
    StepParticles(dt);
    if (emitting_) {
        float left = dt;
        // The start delay uses up only its share of the step: with 0.01 left and a step of 0.016,
        // emission gets 0.006.
        const float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
        const float duration = std::max(kShortestCycle, main.duration);
        // A long step is cut where cycles end, so bursts fire in each cycle it covers. With a
        // duration of 1, the clock at 0.9 and 0.3 left, a looping system emits over 0.9 to 1 and
        // then 0 to 0.2.
        while (left > 0.0f && emitting_) {
            const float step = std::min(left, duration - time_);
            EmitOver(time_, time_ + step, step);
            time_ += step;
            left -= step;
            if (time_ >= duration) {
                if (main.looping) {
                    time_ = 0.0f;
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
    }
    // A finished system becomes Stopped only after its last particle dies; from then on Play
    // starts it over.
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Draw(std::vector<Billboard>& scratch) const {
    if (!renderer.enabled || particles_.empty()) return;
    // The buffer is shared by the systems drawn in turn; clearing it keeps its memory for the next
    // one.
    scratch.clear();
    scratch.reserve(particles_.size());
    for (const Particle& p : particles_) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        Billboard b;
        b.position = WorldPosition(p);
        b.size = p.size * (sizeOverLifetime.enabled ? Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t) : 1.0f);
        b.rotation = p.rotation;
        b.color = colorOverLifetime.enabled
                      ? Multiply(p.color, Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t))
                      : p.color;
        scratch.push_back(b);
    }
    SubmitBillboards(scratch, renderer.blend, gameObject().layer);
}

std::vector<Ref<GameObject>> ParticleSystem::TakeHits() {
    std::vector<Ref<GameObject>> out;
    // The swap leaves hits_ empty, so each hit is handed out once.
    out.swap(hits_);
    return out;
}

}  // namespace eng
