/*
 * Counts play time down in one coroutine at a time and keeps the remainder in a member, not in the
 * routine, so stopping and starting again carries on from the same value.
 */
#include "game/controllers/CountDownTimeInterLoop.h"

#include "core/Time.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/const/SceneConst.h"

namespace Game {

void CountDownTimeInterLoop::Awake() { _currentTime = countdownTime.Value(); }

bool CountDownTimeInterLoop::isRunning() const { return engine::IsRunning(countdownCoroutine); }

void CountDownTimeInterLoop::StartCountdown() {
    // Two routines at once would both subtract from _currentTime, and the period would pass twice
    // as fast.
    StopCountdown();
    countdownCoroutine = StartCoroutine(Countdown());
}

void CountDownTimeInterLoop::StopCountdown() {
    if (countdownCoroutine) StopCoroutine(countdownCoroutine);
    countdownCoroutine = {};
}

void CountDownTimeInterLoop::ResetCountdown() {
    _currentTime = countdownTime.Value();
    StartCountdown();
}

engine::Routine CountDownTimeInterLoop::Countdown() {
    while (_currentTime > 0) {
        _currentTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Reached only when the time has run out; a stopped routine ends at its wait and opens
    // nothing.
    ShowInterPopUpLoop();
}

void CountDownTimeInterLoop::ShowInterPopUpLoop() {
    // Not awaited: an offer already open makes this opening fail, which only the engine's log reports.
    FyxCommon::SceneManagerWrapper::Add(SceneConst::InterToolPanel);
}

}  // namespace Game
