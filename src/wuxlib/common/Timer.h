#pragma once
// A whole-second countdown run as a routine on a host component: OnTimeChange gets t, t-1, ..., 0, one per
// second, and OnDone follows the 0 at once. While PauseClock is set the count holds at the next second
// boundary; releasing it costs one full second before the next tick. Stopping or restarting it from one
// of its own callbacks ends the run in progress there. The timer must not outlive the use
// of its callbacks; destroying it stops its routine. Destroying the host ends the count silently.
// Main thread only.
#include <cstdint>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"
#include "wuxlib/common/Callback.h"

namespace WUXLib {

class Timer {
public:
    explicit Timer(engine::Component* host);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Callback<> OnStart;
    Callback<int> OnTimeChange;
    Callback<> OnDone;
    bool PauseClock = false;
    bool IsRunning = false;

    // Restarts from `time` (without OnDone for a count in progress); the first tick happens inside Start.
    void Start(int time, bool isUsingUnScaleTime = false);
    // Ends the count; calls OnDone only when asked.
    void Stop(bool callDone = false);
    int CurrentTime() const { return currentTime; }

private:
    engine::Routine Countdown(int time, bool unscaled);

    engine::Handle<engine::Component> _host;
    engine::RoutineHandle _corou;
    int currentTime = 0;
    uint64_t _run = 0;  // counts Stop calls: a countdown ends once its run is no longer the current one
};

}  // namespace WUXLib
