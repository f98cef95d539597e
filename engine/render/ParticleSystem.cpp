/*
 * Runs a particle emitter frame by frame and turns its live particles into one batch of textured
 * quads. Update hands the frame time to Simulate, which ages and moves particles, removes the
 * dead, emits new ones through Emit, rebuilds the bounds and last of all checks whether the stop
 * action is due. Play and Stop only set flags and counters; the visible work follows in the next
 * Simulate. Draw reads what Simulate left and changes none of it. Random values come from a
 * private generator seeded on its first draw.
 */
#include "render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Random.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "render/Draw.h"
#include "render/Painter.h"

namespace engine {

namespace {
// Each system's seed comes from the run's seed and the number of systems seeded since it was set.
uint32_t NextParticleSeed() {
    static uint32_t generation = 0;
    static uint64_t count = 0;
    if (generation != Random::seedGeneration()) generation = Random::seedGeneration(), count = 0;
    constexpr uint64_t kParticleStreams = 1ull << 40;
    // The low bit keeps the seed off 0, which Rand reads as not yet seeded and which its xor
    // shifts could never leave.
    return Random::DeriveSeed(kParticleStreams + ++count) | 1u;
}

std::shared_ptr<Texture> SoftDot() {
    static std::shared_ptr<Texture2D> dot = [] {
        auto t = Texture2D::Create(64, 64);
        Draw::RadialHighlight(*t, {32, 32}, 31, Color::white());
        Draw::FillCircle(*t, {32, 32}, 14, Color::white());
        t->name = "soft dot";
        t->Apply();
        return t;
    }();
    return dot;
}
}  // namespace

// Own small generator: effects must not take draws from the game's random source.
float ParticleSystem::Rand() {
    // Seeding waits for the first draw, so the order in which systems first emit decides which
    // seed each gets.
    if (seed_ == 0) seed_ = NextParticleSeed();
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and never reaches 1: a
    // state of 0x80000000 gives 0x800000 / 0x1000000 = 0.5.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Only the first enabling starts play; disabling and enabling the object again does not
    // restart the effect.
    if (!awoken_) {
        awoken_ = true;
        if (main.playOnAwake) Play(false);
    }
}

void ParticleSystem::Play(bool withChildren) {
    // A system still emitting keeps its place in the cycle. One that has stopped emitting starts a
    // new cycle beside its surviving particles, and its pending stop action is dropped.
    if (!playing_ || !emitting_) {
        playing_ = emitting_ = true;
        stopPending_ = false;
        cycleTime_ = 0;
        rateCarry_ = 0;
        nextBurst_ = 0;
        // Simulate walks the bursts with a single index and halts at the first one not yet due, so
        // they must be in time order. This reorders the public list itself.
        std::sort(emission.bursts.begin(), emission.bursts.end(),
                  [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    }
    if (!withChildren) return;
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren(all);
    for (ParticleSystem* p : all)
        if (p != this) p->Play(false);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    // Stopping a system that is not playing must not schedule its stop action again. Even with
    // clear, the action waits for the next Simulate.
    if (playing_) stopPending_ = true;
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
    if (withChildren) {
        std::vector<ParticleSystem*> all;
        gameObject().GetComponentsInChildren(all, true);
        for (ParticleSystem* p : all)
            if (p != this) p->Stop(false, clear);
    }
}

void ParticleSystem::Clear(bool withChildren) {
    particles_.clear();
    if (!withChildren) return;
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren(all, true);
    for (ParticleSystem* p : all) p->particles_.clear();
}

// Adds up to count particles and drops the rest at the limit: with 195 alive, a limit of 200 and a
// count of 10, five appear.
void ParticleSystem::Emit(int count) {
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = transform();
    const Quaternion rot = t.rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        Vector3 offset, dir;
        if (shape.shapeType == ParticleSystemShapeType::Circle) {
            // The square root spreads points evenly over the disc: a quarter of the draws fall
            // within half the radius, which holds a quarter of the area.
            const float a = Rand() * 2 * Mathf::PI, r = shape.radius * std::sqrt(Rand());
            dir = {std::cos(a), std::sin(a), 0};
            offset = dir * r;
        } else {
            const float spread = Rand() * shape.angle * Mathf::Deg2Rad, around = Rand() * 2 * Mathf::PI;
            dir = {std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around),
                   std::cos(spread)};
            const float a = Rand() * 2 * Mathf::PI, r = shape.radius * std::sqrt(Rand());
            offset = {std::cos(a) * r, std::sin(a) * r, 0};
        }
        Particle p;
        const float speed = Sample(main.startSpeed);
        if (world) {
            p.position = t.TransformPoint(offset);
            // Velocity is rotated but not scaled, so the object's scale leaves the start speed
            // alone.
            p.velocity = rot * dir * speed;
        } else {
            p.position = offset;
            p.velocity = dir * speed;
        }
        p.age = 0;
        // The floor keeps Draw from dividing age by a zero lifetime.
        p.lifetime = std::max(0.001f, Sample(main.startLifetime));
        p.size = Sample(main.startSize);
        p.rotation = Sample(main.startRotation);
        p.color = Color::Lerp(main.startColorMin, main.startColorMax, Rand());
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt > 0) {
        // Age and move what lives.
        Vector3 gravity{0, -9.81f * main.gravityModifier, 0};
        // Local particles move in the object's axes, so world down is turned into them: for an
        // object rolled 180 degrees about z it becomes local +y.
        if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
            gravity = transform().rotation().Inverse() * gravity;
        for (auto& p : particles_) {
            p.age += dt;
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
        }
        // The dead go before emission, so their places count as free under maxParticles, and new
        // particles are not aged in the frame they appear.
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

        if (emitting_) {
            const float from = cycleTime_;
            cycleTime_ += dt;
            while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= cycleTime_) {
                if (emission.bursts[nextBurst_].time >= from || from == 0)
                    Emit(emission.bursts[nextBurst_].count);
                ++nextBurst_;
            }
            // The fraction of a particle is carried over: at 10 per second and 0.016 s frames each
            // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
            rateCarry_ += emission.rateOverTime * (std::min(cycleTime_, main.duration) - from);
            const int n = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(n);
            if (n > 0) Emit(n);
            if (cycleTime_ >= main.duration) {
                if (main.loop) {
                    // The lower bound avoids fmod by zero, which would make the cycle time NaN.
                    cycleTime_ = std::fmod(cycleTime_, std::max(main.duration, 1e-3f));
                    nextBurst_ = 0;
                } else {
                    emitting_ = false;
                    stopPending_ = true;
                }
            }
        }
    }
    if (!emitting_ && playing_ && particles_.empty()) playing_ = false;

    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const float scale = std::fabs(transform().lossyScale().x);
    auto worldOf = [&](const Particle& p) {
        return local ? transform().TransformPoint(p.position) : p.position;
    };
    // The box starts at a real particle, since starting at the origin would stretch it there.
    bounds_ =
        Bounds(particles_.empty() ? transform().position() : worldOf(particles_.front()), Vector3::zero());
    for (auto& p : particles_) {
        const Vector3 w = worldOf(p);
        // A square's half diagonal is about 0.707 of its side, so 0.75 covers a quad of this size
        // at any rotation.
        const float h = p.size * scale * 0.75f;
        bounds_.Encapsulate(w - Vector3(h, h, 0));
        bounds_.Encapsulate(w + Vector3(h, h, 0));
    }
    // This stays last because the action may disable or destroy the object.
    if (stopPending_ && TreeDone()) RunStopAction();
}

bool ParticleSystem::TreeDone() const {
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren(all, true);
    // playing_ would not do here: Stop clears it while particles are still alive.
    for (ParticleSystem* p : all)
        if (p->emitting_ || !p->particles_.empty()) return false;
    return true;
}

void ParticleSystem::RunStopAction() {
    // The flags are cleared before the action, so a handler that calls Play is not undone
    // afterwards.
    stopPending_ = false;
    playing_ = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(&gameObject());
            break;
        case ParticleSystemStopAction::Callback: {
            std::vector<Component*> handlers;
            // Handlers are gathered first, so one that adds or removes components does not disturb
            // this walk.
            for (auto& c : gameObject().components())
                if (dynamic_cast<ParticleSystemStoppedHandler*>(c.get())) handlers.push_back(c.get());
            for (Component* c : handlers) {
                Handle<Component> alive(c);
                if (!alive) continue;
                Lifecycle::Guard(c, "OnParticleSystemStopped", [c] {
                    dynamic_cast<ParticleSystemStoppedHandler*>(c)->OnParticleSystemStopped();
                });
            }
            break;
        }
    }
}

// The box dates from the last Simulate; Clear or a moved object shows in it only after the next
// one.
Bounds ParticleSystem::bounds() const { return bounds_; }

void ParticleSystem::Draw(Painter& painter, const WorldView& view) {
    if (particles_.empty()) return;
    std::shared_ptr<Texture> tex = texture ? texture : SoftDot();
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform& t = transform();
    const float scale = std::fabs(t.lossyScale().x);
    std::vector<PaintVertex> v;
    std::vector<int> idx;
    v.reserve(particles_.size() * 4);
    idx.reserve(particles_.size() * 6);
    for (const auto& p : particles_) {
        const float k = p.age / p.lifetime;
        float size = p.size * scale;
        if (sizeOverLifetime.enabled) size *= Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, k);
        Color c = p.color;
        if (colorOverLifetime.enabled) c = c * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, k);
        if (size <= 0 || c.a <= 0) continue;
        const Vector2 center = view.ToPixels(local ? t.TransformPoint(p.position) : p.position);
        const float h = size * 0.5f * view.unitsToPixels, a = p.rotation * Mathf::Deg2Rad;
        // ay is ax turned a quarter counterclockwise. At 90 degrees ax is (0, h) and ay is (-h,
        // 0), so the first corner lands at the lower right.
        const Vector2 ax{std::cos(a) * h, std::sin(a) * h}, ay{-ax.y, ax.x};
        // Taken from the vertices written so far, as skipped particles add none; the second quad
        // drawn uses 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(v.size());
        v.push_back({center - ax - ay, c, {0, 0}});
        v.push_back({center + ax - ay, c, {1, 0}});
        v.push_back({center + ax + ay, c, {1, 1}});
        v.push_back({center - ax + ay, c, {0, 1}});
        for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
    }
    painter.DrawTriangles(sharedMaterial().get(), tex.get(), v, idx);
}

}  // namespace engine
