#include "wuxlib/common/Timer.h"

#include "core/Wait.h"

namespace WUXLib {

Timer::Timer(engine::Component* host) : _host(host) {}

Timer::~Timer() {
    if (engine::Component* host = _host.Get(); host && _corou) host->StopCoroutine(_corou);
}

void Timer::Start(int time, bool isUsingUnScaleTime) {
    Stop(false);
    if (engine::Component* host = _host.Get())
        _corou = host->StartCoroutine(Countdown(time, isUsingUnScaleTime));
}

void Timer::Stop(bool callDone) {
    ++_run;
    IsRunning = false;
    currentTime = 0;
    if (engine::Component* host = _host.Get(); host && _corou) host->StopCoroutine(_corou);
    _corou = {};
    if (callDone) OnDone();
}

engine::Routine Timer::Countdown(int time, bool unscaled) {
    auto second = [unscaled] {
        return unscaled ? engine::WaitForSecondsRealtime(1) : engine::WaitForSeconds(1);
    };
    // A callback may stop or restart this timer; the run it belonged to then reports nothing more.
    const uint64_t run = _run;
    PauseClock = false;
    IsRunning = true;
    OnStart();
    if (run != _run) co_return;
    int value = time;
    for (;;) {
        currentTime = value;
        OnTimeChange(currentTime);
        if (run != _run) co_return;
        if (currentTime <= 0) {
            IsRunning = false;
            OnDone();
            co_return;
        }
        co_await second();
        if (PauseClock) {
            co_await engine::WaitWhile([this] { return PauseClock; });
            co_await second();
        }
        value = currentTime - 1;
    }
}

}  // namespace WUXLib
