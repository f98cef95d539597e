#pragma once
// The stand-ins' hook in the frame loop. At the start of every frame (also while the engine is frozen) it
// advances its own real-time clock, runs the actions that have come due, and then waits for the networks'
// callback threads to finish what those actions handed them, so that every callback of a frame's batch has
// run before the frame drains the main-thread queue. This makes the worker threads deterministic for tests
// that drive frames with engine::Engine::Step. Each stand-in registers its own reset with
// engine::StaticServices; the pump's own (a frame module's) stops the callback threads it waits for and
// drops its timers, overlay and strips.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "core/Engine.h"

namespace sdk {

class CallbackThread;

class Pump : public engine::Subsystem {
public:
    // The one pump. Install() (main thread) plugs it into the engine; every main-thread entry point of a
    // stand-in calls it, and it is cheap once installed. It is installed again after an engine shutdown.
    static Pump& Get();
    static void Install();

    // Any thread. Runs `action` on the main thread at the start of a frame, once `delay` seconds of real
    // frame time have passed, and never before the next frame. Actions due together run in the order given.
    void After(float delay, std::function<void()> action);
    // Seconds of real frame time counted since the pump started (main thread).
    double now() const { return now_; }

    // Registered once by each stand-in at its first use; kept across engine shutdowns. The pump waits for
    // these threads every frame; each stand-in stops its own in its reset.
    void AddThread(CallbackThread* thread);

    void PollEvents() override;
    void Shutdown() override;

private:
    Pump() : engine::Subsystem(engine::FrameStep::SdkPump) {}
    struct Timer {
        double due;
        long long frame;  // the frame in which it was asked for
        std::function<void()> action;
    };
    std::mutex mutex_;
    std::vector<Timer> timers_;
    std::vector<CallbackThread*> threads_;
    std::vector<CallbackThread*> polled_;  // main thread: this frame's copy of threads_
    double now_ = 0;
    std::atomic<bool> installed_ = false;
};

// A stand-in's pump actions that its Reset cancels: an action scheduled before CancelAll is dropped when it
// comes due. Any thread.
class ScheduledActions {
public:
    // Pump::After, unless CancelAll comes before the action runs.
    void After(float delay, std::function<void()> action);
    void CancelAll() { ++generation_; }

private:
    std::atomic<unsigned> generation_ = 0;
};

}  // namespace sdk
