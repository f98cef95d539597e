/*
 * Drives the frame by walking the schedule table and turning each step into an engine call or a
 * hook of the module in that step's slot. Step handles one frame, RunFixedSteps repeats the fixed
 * phase inside it, and RunStep dispatches a single step. The slots, the frozen and quit flags and
 * the fixed-step remainder sit in one shared state, while the clocks are written straight into
 * Time. Init registers the resets that Shutdown later runs, so a restart passes through both.
 */
#include "core/Engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/Application.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/Scheduler.h"
#include "core/StaticServices.h"
#include "core/Time.h"

namespace engine {

void RunDueInvokes();  // Component.cpp
void ClearInvokes();

namespace {
struct State {
    bool initialized = false;
    bool frozen = false;
    bool quitSent = false;
    // Indexed by FrameStep value; the entries for the engine's own steps stay null unless a module
    // names such a step.
    std::array<Subsystem*, FrameSchedule::kStepCount> modules{};
    double fixedAccumulator = 0;
    // Not touched by the engine's reset, so an observer stays set across Shutdown until it is
    // replaced.
    void (*observer)(FrameStep) = nullptr;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

bool Engine::initialized() { return S().initialized; }

void Engine::RegisterResets() {
    // Registered in the order the state is made, so the resets run the other way round: the scenes go
    // first (their objects, and the routines and tasks they host), then the assets (templates are objects
    // too), the component bookkeeping, what was posted to the main thread meanwhile (dropped: its scenes
    // are gone), the object slots, and last the clocks and the frame's own state.
    StaticServices::Register("engine::Engine", [] {
        auto& s = S();
        s.modules.fill(nullptr);
        s.fixedAccumulator = 0;
        s.frozen = false;
        s.quitSent = false;
        s.initialized = false;
    });
    StaticServices::Register("engine::Time", &Time::Reset);
    StaticServices::Register("engine::ObjectRegistry", &ObjectRegistry::Reset);
    StaticServices::Register("engine::MainThreadQueue", &MainThreadQueue::Clear);
    StaticServices::Register("engine::Lifecycle", &Lifecycle::Reset);
    StaticServices::Register("engine::Resources", &Resources::Clear);
    StaticServices::Register("engine::Invokes", &ClearInvokes);
    StaticServices::Register("engine::Tasks", [] { Tasks().Clear(); });
    StaticServices::Register("engine::Routines", [] { Routines().Clear(); });
    StaticServices::Register("engine::SceneManager", &SceneManager::Reset);
}

void Engine::Init(const EngineOptions& options) {
    // Init on a running engine tears the old state down first, before the resets are registered
    // again.
    if (S().initialized) Shutdown();
    RegisterResets();
    auto& s = S();
    s.initialized = true;
    Application::SetHeadless(options.headless);
    if (!options.saveDir.empty()) Application::SetPersistentDataPath(options.saveDir);
    Random::InitState(options.seed != 0 ? options.seed
                                        : static_cast<uint32_t>(
                                              std::chrono::steady_clock::now().time_since_epoch().count()));
}

void Engine::Shutdown() {
    // What the last frames posted runs while its scenes still exist; then every piece of process state
    // returns to its start (see StaticServices.h for the order).
    MainThreadQueue::Drain();
    StaticServices::ResetAll();
}

void Engine::AddSubsystem(Subsystem* subsystem) {
    Subsystem*& slot = S().modules[static_cast<size_t>(subsystem->frameStep())];
    if (slot && slot != subsystem) {
        Log::Error(std::string("the frame step ") + FrameSchedule::Info(subsystem->frameStep()).name +
                   " has a module already; another one is not added");
        return;
    }
    slot = subsystem;
    // One reset per step, whichever module holds it then: the module shuts down and leaves its slot.
    const FrameStep step = subsystem->frameStep();
    StaticServices::Register(std::string("engine::FrameStep::") + FrameSchedule::Info(step).name, [step] {
        Subsystem*& held = S().modules[static_cast<size_t>(step)];
        Subsystem* module = held;
        // Emptied before the call, so a RemoveSubsystem made from within Shutdown finds nothing
        // left to clear.
        held = nullptr;
        if (module) module->Shutdown();
    });
}

// Just empties the slot, without calling Shutdown. The slots hold raw pointers, so a module must
// leave before it is deleted.
void Engine::RemoveSubsystem(Subsystem* subsystem) {
    for (Subsystem*& slot : S().modules)
        if (slot == subsystem) slot = nullptr;
}

void Engine::SetFrozen(bool frozen) { S().frozen = frozen; }
bool Engine::frozen() { return S().frozen; }
void Engine::SetStepObserver(void (*observer)(FrameStep)) { S().observer = observer; }

void Engine::Step(float dt) {
    auto& s = S();
    if (dt < 0) dt = 0;
    ++Time::frameCount_;
    Time::realDeltaTime_ = dt;
    // In the background (focus lost, minimised) the game stands still as under a full-screen ad.
    const bool still = s.frozen || Application::isPaused();
    Time::unscaledDeltaTime_ = still ? 0 : dt;
    // The Clocks step that normally writes this is skipped while still, so without the zero,
    // Render would see the last moving frame's value.
    if (still) Time::deltaTime_ = 0;
    bool fixedDone = false;
    for (const FrameStepInfo& info : FrameSchedule::steps()) {
        if (still && !info.whileFrozen) continue;
        if (info.phase == Phase::FixedStep) {
            // The first row of the phase runs the whole loop and the later rows are passed over.
            // Two fixed steps therefore run as FixedUpdate, Physics, FixedUpdate, Physics, not as
            // two of each in turn.
            if (!fixedDone) RunFixedSteps();  // the whole phase, once per fixed step
            fixedDone = true;
            continue;
        }
        RunStep(info.step, dt);
    }
}

void Engine::RunFixedSteps() {
    auto& s = S();
    // Scaled game time, already set by Clocks this frame. With a 1/60 s step, a frame of 0.04 s
    // runs two steps and leaves about 0.0067 s for the next frame.
    s.fixedAccumulator += Time::deltaTime_;
    int steps = 0;
    // The small tolerance keeps rounding error from pushing a step that is due into the next
    // frame; the remainder may then be slightly negative.
    while (s.fixedAccumulator >= Time::fixedDeltaTime_ - 1e-7 && steps < Time::kMaxFixedStepsPerFrame) {
        Time::inFixedStep_ = true;
        for (const FrameStepInfo& info : FrameSchedule::steps())
            if (info.phase == Phase::FixedStep) RunStep(info.step, Time::fixedDeltaTime_);
        Time::inFixedStep_ = false;
        // Advanced after the step, so its hooks see the fixed time at which the step began.
        Time::fixedTime_ += Time::fixedDeltaTime_;
        s.fixedAccumulator -= Time::fixedDeltaTime_;
        ++steps;
    }
    // A remainder of one step or less is kept. With 0.3 s of game time, a 1/60 s step and a limit
    // of five, the remaining 0.217 s or so is dropped.
    if (steps == Time::kMaxFixedStepsPerFrame && s.fixedAccumulator > Time::fixedDeltaTime_)
        s.fixedAccumulator = 0;  // too far behind: drop the backlog rather than spiral
}

// Here dt is the frame's real time, or the fixed step's length for steps of the fixed phase.
void Engine::RunStep(FrameStep step, float dt) {
    auto& s = S();
    const FrameStepInfo& info = FrameSchedule::Info(step);
    if (info.module) {
        Subsystem* module = s.modules[static_cast<size_t>(step)];
        // An empty slot returns before the observer is told, so observers see a module step just
        // when a module is there.
        if (!module) return;
        if (s.observer) s.observer(step);
        switch (info.phase) {
            case Phase::Events:
                module->PollEvents();
                break;
            case Phase::FixedStep:
                module->FixedStep(dt);
                break;
            case Phase::Render:
                module->Render();
                break;
            // In the schedule table, the module steps that reach this case all belong to the
            // Animate phase.
            default:
                module->Animate();
                break;
        }
        return;
    }
    if (s.observer) s.observer(step);
    switch (step) {
        case FrameStep::MainThreadQueue:
            MainThreadQueue::Drain();
            break;
        case FrameStep::Clocks:
            Time::unscaledTime_ += dt;
            // With dt 0.02 and a time scale of 0.5, game time moves by 0.01 while unscaled time
            // moves by the full 0.02. At scale 0 nothing is added to the fixed-step remainder.
            Time::deltaTime_ = dt * Time::timeScale_;
            Time::time_ += Time::deltaTime_;
            break;
        case FrameStep::SceneOperations:
            SceneManager::AdvanceOperations();
            break;
        case FrameStep::Start:
            Lifecycle::RunPendingStarts();
            break;
        case FrameStep::FixedUpdate:
            Lifecycle::CallStarted(FrameHook::FixedUpdate);
            break;
        case FrameStep::Update:
            Lifecycle::CallStarted(FrameHook::Update);
            break;
        case FrameStep::Routines:
            Routines().Resume(false);
            break;
        case FrameStep::Tasks:
            Tasks().Resume(false);
            break;
        case FrameStep::Invokes:
            RunDueInvokes();
            break;
        case FrameStep::LateUpdate:
            Lifecycle::CallStarted(FrameHook::LateUpdate);
            break;
        case FrameStep::Destruction:
            Lifecycle::ProcessDestruction();
            break;
        case FrameStep::EndOfFrameWaits:
            // True selects the waits for the end of the frame; the Update phase resumes the others
            // with false.
            Routines().Resume(true);
            Tasks().Resume(true);
            break;
        case FrameStep::Quit:
            // The request is looked at in the last step, so the frame that asked for the quit
            // still finishes. quitSent makes the messages go out once and also ends the loop in
            // Run.
            if (Application::quitRequested_ && !s.quitSent) {
                s.quitSent = true;
                Lifecycle::ForEachEnabled(
                    [](Component& c, void*) {
                        Lifecycle::Guard(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
                    },
                    nullptr);
                Application::quitting.Invoke();
            }
            break;
        default:
            break;
    }
}

void Engine::Run(long long maxFrames) {
    auto& s = S();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long long frame = 0; !s.quitSent; ++frame) {
        // Asked before the last allowed frame so that its Quit step can still deliver the
        // messages. With maxFrames 3, the request comes at index 2 and three frames run.
        if (maxFrames > 0 && frame == maxFrames - 1) Application::Quit();
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        if (Application::isHeadless()) {
            Step(1.0f / static_cast<float>(fps));
            continue;
        }
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // After a stall of 2 s the game moves on by 0.1 s; the rest is not carried over, because
        // last is already set to now.
        Step(std::min(dt, 0.1f));
        // Measured from this frame's start, so after a slow frame the next begins at once and no
        // lost time is made up. At 60 frames per second the whole-number division gives 16666
        // microseconds.
        auto frameEnd = now + std::chrono::microseconds(1000000 / fps);
        if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
}

}  // namespace engine
