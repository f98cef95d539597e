#include "common/Pump.h"

#include <chrono>

#include "common/CallbackThread.h"
#include "common/DesktopDraw.h"
#include "common/Overlay.h"
#include "common/Strips.h"
#include "core/Log.h"
#include "core/Time.h"

namespace sdk {

namespace {
// A callback that takes longer than this is not waited for: the frame goes on and says so once.
constexpr std::chrono::milliseconds kCallbackWait{2000};
}  // namespace

Pump& Pump::Get() {
    static Pump pump;
    return pump;
}

void Pump::Install() {
    Pump& pump = Get();
    if (pump.installed_.exchange(true)) return;
    engine::Engine::AddSubsystem(&pump);
    DesktopDraw::Install();
}

void Pump::After(float delay, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    timers_.push_back({now_ + (delay > 0 ? delay : 0), engine::Time::frameCount(), std::move(action)});
}

void ScheduledActions::After(float delay, std::function<void()> action) {
    Pump::Get().After(delay, [this, generation = generation_.load(), action = std::move(action)] {
        if (generation == generation_) action();
    });
}

void Pump::AddThread(CallbackThread* thread) {
    std::lock_guard lock(mutex_);
    threads_.push_back(thread);
}

void Pump::PollEvents() {
    const long long frame = engine::Time::frameCount();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        now_ += engine::Time::realDeltaTime();
        // The timers not yet due close up in place, in their order: a frame with none due moves nothing.
        size_t kept = 0;
        for (size_t i = 0; i < timers_.size(); ++i) {
            Timer& t = timers_[i];
            if (t.frame < frame && t.due <= now_ + 1e-9)
                due.push_back(std::move(t.action));
            else if (kept++ != i)
                timers_[kept - 1] = std::move(t);
        }
        timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(kept), timers_.end());
        polled_.assign(threads_.begin(), threads_.end());  // waited for outside the lock
    }
    for (auto& action : due) action();
    Overlay::Get().Update(engine::Time::realDeltaTime());
    for (CallbackThread* thread : polled_)
        if (!thread->WaitIdle(kCallbackWait))
            engine::Log::Warning(thread->name() + " is still busy with a callback; the frame goes on");
}

void Pump::Shutdown() {
    std::vector<CallbackThread*> threads;
    {
        std::lock_guard lock(mutex_);
        threads = threads_;
        timers_.clear();
        now_ = 0;
    }
    // Before the overlay and strips go: a callback may be drawing into them.
    for (auto* thread : threads) thread->Stop();
    Overlay::Get().Close();
    Strips::Get().Clear();
    DesktopDraw::Remove();
    installed_ = false;  // the engine drops its subsystems now; the next use installs the pump again
}

}  // namespace sdk
