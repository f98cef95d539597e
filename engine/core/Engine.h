#pragma once
// The frame loop. Once per frame, on the main thread:
//  1. platform events (input, focus → pause, quit); main-thread queue drained; scene operations advanced
//  2. Start of every component enabled since the last frame
//  3. fixed steps (1/60 s of scaled time, at most 5): FixedUpdate, then each subsystem's FixedStep
//     (physics steps and dispatches its contacts)
//  4. Update; routines resumed; tasks resumed; subsystems' Animate (tweens); delayed invocations
//  5. LateUpdate
//  6. destruction requested during the frame (OnDisable, OnDestroy, children first)
//  7. subsystems' Render; end-of-frame waits resumed
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;
class Component;

// A module plugged into the frame loop (physics, tweens, rendering, input, audio, SDK overlays).
// Subsystems are called in the order installed. Not owned by the engine.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void PollEvents() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Animate() {}
    virtual void Render() {}
    virtual void Shutdown() {}
};

struct EngineOptions {
    bool headless = false;
    uint32_t seed = 0;  // 0: seed from the clock
    std::string saveDir;
};

class Engine {
public:
    static void Init(const EngineOptions& options = {});
    // Shuts the subsystems down, destroys every scene and object, clears routines, tasks, invocations and
    // assets, then runs every reset registered with StaticServices: a fresh engine after Init.
    static void Shutdown();
    static bool initialized();

    static void AddSubsystem(Subsystem* subsystem);
    static void RemoveSubsystem(Subsystem* subsystem);

    // Runs one frame with `dt` seconds of real time passed.
    static void Step(float dt);
    // Runs frames until Application::Quit or `maxFrames` (0: no limit). Headless runs step 1/60 s
    // without sleeping; windowed runs follow the real clock, paced to the target frame rate.
    static void Run(long long maxFrames = 0);

    // While frozen (a full-screen ad over the game) frames only poll events, drain the main-thread queue
    // and render: game time, input and updates stand still.
    static void SetFrozen(bool frozen);
    static bool frozen();

    // Object bookkeeping used by Object / GameObject / Component.
    static void RequestDestroy(Object* obj, float delay);
    static void DestroyNow(Object* obj);
    static void ComponentEnabled(Component* c);
    static void ComponentDisabled(Component* c);
    // Lifecycle calls made while a template or scene is being built wait for the end of the build.
    static void BeginBuild();
    static void EndBuild();
    static bool building();
    static void QueueAwake(Component* c);

    // Calls a component hook, logging an exception with the object's name.
    template <class F>
    static void Guard(Component* c, const char* hook, F&& f);
    static void ReportException(Component* c, const char* hook, const char* what);

    // Every component that has had OnEnable and not OnDisable, in enabling order.
    static void ForEachEnabled(void (*fn)(Component&, void*), void* ctx);

private:
    template <class Hook>
    static void ForEachStarted(const char* name, Hook hook);
    static void RunPendingStarts();
    static void ProcessDestruction();
    static void CompactEnabled();
};

}  // namespace engine

#include "core/Component.h"

namespace engine {
template <class F>
void Engine::Guard(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportException(c, hook, e.what());
    } catch (...) {
        ReportException(c, hook, "unknown exception");
    }
}
}  // namespace engine
