#pragma once
// The frame loop. Once per frame, on the main thread, the steps of core/FrameSchedule.h in this order
// (* a module's slot: its hook runs there whenever the module was installed):
// frame-schedule-begin
//  1. events: Clocks, Platform*, Input*, UiEvents*, SdkPump*, MainThreadQueue, SceneOperations, Start
//  2. fixed step (repeated per 1/60 s of game time, at most 5): FixedUpdate, Physics*
//  3. update: Update, Routines, Tasks
//  4. animate: Tweens*, ColliderClicks*, Invokes, AudioGains*
//  5. late update: LateUpdate
//  6. destroy: Destruction
//  7. render: Render*
//  8. end of frame: EndOfFrameWaits, Quit
// frame-schedule-end
// While frozen, or in the background (Application::isPaused), only Platform, Input, SdkPump,
// MainThreadQueue, Render and Quit run: game time, physics, routines, tweens and updates stand still, and a
// quit asked meanwhile still ends the run.
#include <cstdint>
#include <string>
#include <vector>

#include "core/FrameSchedule.h"
#include "core/Lifecycle.h"

namespace engine {

// A module plugged into the frame loop at one step of the frame schedule (input, UI, physics, tweens,
// audio, rendering, the SDK stand-ins' pump). The engine calls the hook of that step's phase: PollEvents
// for an events step, FixedStep, Animate or Render. Not owned by the engine; one module per step.
class Subsystem {
public:
    explicit Subsystem(FrameStep step) : step_(step) {}
    virtual ~Subsystem() = default;
    FrameStep frameStep() const { return step_; }
    virtual void PollEvents() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Animate() {}
    virtual void Render() {}
    // The module's reset: back to its start, out of the frame. Engine::Shutdown calls it through the reset
    // that the first AddSubsystem at this step registered with StaticServices.
    virtual void Shutdown() {}

private:
    FrameStep step_;
};

struct EngineOptions {
    bool headless = false;
    uint32_t seed = 0;  // 0: seed from the clock
    std::string saveDir;
};

class Engine {
public:
    static void Init(const EngineOptions& options = {});
    // Runs what is posted to the main thread, then every reset registered with StaticServices, newest
    // first: the modules shut down, every scene and object is destroyed, routines, tasks, invocations and
    // assets are cleared, then the process-wide services reset. A fresh engine after Init.
    static void Shutdown();
    static bool initialized();

    // Puts `subsystem` at its step of the frame schedule. A second module at a taken step is refused
    // with an error line; adding the same one again does nothing.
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

    // Test side: called with every step as it runs (module steps only while their module is installed).
    // Null to stop.
    static void SetStepObserver(void (*observer)(FrameStep));

private:
    static void RegisterResets();
    static void RunStep(FrameStep step, float dt);
    static void RunFixedSteps();
};

}  // namespace engine

#include "core/Component.h"
