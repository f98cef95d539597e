#pragma once
// A small particle emitter: bursts and a rate over time, lifetime, start speed, size, colour and rotation
// (each a fixed value or a random range), gravity, size and colour over lifetime, a circle or cone
// shape, local or world simulation. Simulated in Update with the scaled frame time; drawn as textured
// quads (a soft dot by default) under the sorting rules of Renderer.
//
// Play and Stop act on the child systems too unless told otherwise. A system is done when it has
// stopped emitting (Stop, or the end of a non-looping duration) and neither it nor any child system
// has a live particle; then its stop action runs once: disable or destroy its object, or call
// OnParticleSystemStopped on the components of its object that implement ParticleSystemStoppedHandler.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "render/Renderer.h"
#include "render/Texture.h"

namespace engine {

// A value drawn between min and max (equal for a constant).
struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemSimulationSpace { Local, World };
// Circle: from a disc in the XY plane, outwards in any direction. Cone: along the object's local +z
// (effects point it up with a (-90, 0, 0) rotation), spread up to `angle` degrees.
enum class ParticleSystemShapeType { Circle, Cone };

struct ParticleBurst {
    float time = 0;  // seconds after the start of each cycle
    int count = 10;
};

// Implemented by a component on the system's object to hear the Callback stop action.
class ParticleSystemStoppedHandler {
public:
    virtual ~ParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem final : public Renderer {
public:
    struct Main {
        float duration = 1.0f;
        bool loop = false;
        bool playOnAwake = true;
        MinMax startLifetime{1.0f};
        MinMax startSpeed{3.0f};
        MinMax startSize{0.3f};
        MinMax startRotation{0.0f};  // degrees
        Color startColorMin = Color::white();
        Color startColorMax = Color::white();  // a random mix between the two
        float gravityModifier = 0;             // times 9.81 units/s² downwards
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 200;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    } main;
    struct Emission {
        float rateOverTime = 0;  // particles per second while emitting
        std::vector<ParticleBurst> bursts;
    } emission;
    struct Shape {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Circle;
        float radius = 0.1f;
        float angle = 25.0f;
    } shape;
    // Multipliers from birth to death, linear.
    struct OverLifetime {
        bool enabled = false;
        float start = 1, end = 0;
    } sizeOverLifetime;
    struct ColorOverLifetime {
        bool enabled = false;
        Color start = Color::white(), end = Color::white().WithAlpha(0);
    } colorOverLifetime;
    // What each particle shows (a shared soft dot when null).
    std::shared_ptr<Texture> texture;

    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives (or vanish at once with `clear`).
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    Bounds bounds() const override;
    void Draw(Painter& painter, const WorldView& view) override;

    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position, velocity;  // world or local, as the simulation space says
        float age, lifetime, size, rotation;
        Color color;
    };
    void Simulate(float dt);
    void Emit(int count);
    float Rand();
    float Sample(MinMax range) { return range.min + (range.max - range.min) * Rand(); }
    bool TreeDone() const;
    void RunStopAction();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool stopPending_ = false;  // the stop action waits for the last particle
    bool awoken_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;
    size_t nextBurst_ = 0;
    uint32_t seed_ = 0;
    Bounds bounds_;
};

}  // namespace engine
