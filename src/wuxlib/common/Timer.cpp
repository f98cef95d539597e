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
    PauseClock = false;
    IsRunning = true;
    OnStart();
    int value = time;
    for (;;) {
        currentTime = value;
        OnTimeChange(currentTime);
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
