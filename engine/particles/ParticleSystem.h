// An emitter of camera-facing particles: sparks, smoke, wind, confetti, exhaust. Settings are
// grouped as the effect artist thinks of them (main, emission, shape, over-lifetime, collision,
// renderer). Simulated in step 7 of the frame in scaled time and drawn as billboards. An emitter
// with playOnAwake starts again from nothing each time its object is shown.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleValues.h"
#include "engine/render/Billboards.h"

#include <cstdint>
#include <vector>

namespace eng {

class GameObject;

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Box };
enum class ParticleSpace { Local, World };
enum class ParticleCollisionResponse { Kill, Bounce };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// One live particle. Positions and velocities are in the system's simulation space.
struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0.0f;       ///< seconds lived
    float lifetime = 1.0f;  ///< seconds it lives in all
    float size = 1.0f;      ///< start size, world units
    float rotation = 0.0f;  ///< degrees about the view axis
    Color color;            ///< start colour
    bool collided = false;  ///< has already reported a collision
};

class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
public:
    struct MainModule {
        float duration = 5.0f;                    ///< seconds per cycle
        bool looping = true;                      ///< starts a new cycle at the end of each one
        bool playOnAwake = true;                  ///< plays from nothing whenever its object is shown
        float startDelay = 0.0f;                  ///< seconds before the first emission
        MinMaxFloat startLifetime{5.0f};          ///< seconds
        MinMaxFloat startSpeed{5.0f};             ///< metres per second along the shape's direction
        MinMaxFloat startSize{1.0f};              ///< world units
        MinMaxFloat startRotation{0.0f};          ///< degrees
        MinMaxColor startColor{Color::White()};
        float gravityModifier = 0.0f;             ///< multiple of 9.81 m/s² downward
        ParticleSpace simulationSpace = ParticleSpace::Local;  ///< Local particles move with the emitter
        float simulationSpeed = 1.0f;             ///< multiplies the frame time
        bool useUnscaledTime = false;             ///< runs on while the time scale is 0 (menus)
        int maxParticles = 1000;                  ///< emission pauses at this many
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxFloat rateOverTime{10.0f};          ///< particles per second (random between min and max per second)
        std::vector<ParticleBurst> bursts;        ///< extra particles at set times of each cycle
    };
    struct ShapeModule {
        bool enabled = true;                      ///< off: from the emitter's origin along +Z
        ParticleShape shape = ParticleShape::Cone;
        float radius = 1.0f;                      ///< sphere, hemisphere and cone base radius
        float angle = 25.0f;                      ///< cone half-angle in degrees at the rim
        Vec3 boxSize{1, 1, 1};                    ///< box edges; box and point emit along +Z
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::White();             ///< multiplies the start colour at birth ...
        Color end = Color::White();               ///< ... fading to this at death
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.0f;                       ///< multiplies the start size at birth ...
        float end = 1.0f;                         ///< ... going linearly to this at death
    };
    struct CollisionModule {
        bool enabled = false;
        ParticleCollisionResponse response = ParticleCollisionResponse::Kill;
        float bounce = 0.5f;                      ///< share of speed kept by a bounce
        float radius = 0.05f;                     ///< metres
        uint32_t collidesWith = 0xFFFFFFFFu;      ///< layer mask
        bool sendCollisionMessages = true;        ///< OnParticleCollision on the emitter's behaviours
    };
    struct RendererModule {
        bool enabled = true;
        BillboardBlend blend = BillboardBlend::Alpha;  ///< Additive for fire, sparks and glows
    };

    ParticleSystem() = default;
    /// A copy takes the settings, not the particles.
    ParticleSystem(const ParticleSystem& o);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    CollisionModule collision;
    RendererModule renderer;

    /// Starts (or resumes) emitting; already playing systems go on undisturbed.
    void Play(bool withChildren = true);
    /// Stops emitting; existing particles live out their lifetime unless told to clear.
    void Stop(bool withChildren = true, ParticleStopBehavior how = ParticleStopBehavior::StopEmitting);
    /// Holds every particle where it is until Play.
    void Pause(bool withChildren = true);
    /// Removes every particle at once (emission state unchanged).
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    /// Still emitting this cycle (or looping).
    bool isEmitting() const { return emitting_; }
    /// Particles alive now.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    /// A particle's position in world space.
    Vec3 WorldPosition(const Particle& p) const;

    /// Emitting or with particles left; with children, any system below counts too.
    bool IsAlive(bool withChildren = true) const;
    /// Sets the loop flag on this system and every system below it, hidden ones included.
    void SetLoopRecursive(bool loop);
    /// Same for every system at or below `root`.
    static void SetLoopRecursive(GameObject& root, bool loop);

    /// Advances the system by `dt` seconds of its clock; the particle runner calls it in step 7.
    void Simulate(float dt);
    /// Gives this frame's billboards to the renderer.
    void Draw(std::vector<Billboard>& scratch) const;
    /// Objects hit since the last call, one per particle that collided (the runner dispatches them).
    std::vector<Ref<GameObject>> TakeHits();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    void Restart();
    void EmitOne();
    void EmitOver(float from, float to, float dt);
    void StepParticles(float dt);
    float NextRandom();

    std::vector<Particle> particles_;
    std::vector<Ref<GameObject>> hits_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
    uint32_t rng_ = 0x2545F491u;
};

}  // namespace eng
