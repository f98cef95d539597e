/*
 * Builds routines that wait, on the scaled or unscaled clock chosen by Seconds, and call back.
 * Callbacks are taken by value so that a suspended routine holds its own copy; a reference could
 * outlive the caller's object.
 */
#include "wuxlib/common/DelayCallMaster.h"

#include "core/Wait.h"

namespace WUXLib {

namespace {
engine::WaitAwaiter Seconds(float time, bool unscaled) {
    return unscaled ? engine::WaitForSecondsRealtime(time) : engine::WaitForSeconds(time);
}
}  // namespace

engine::Routine DelayCallMaster::WaitAndDoIE(float time, Callback<> OnComplete, bool isUsingUnscaleTime) {
    co_await Seconds(time, isUsingUnscaleTime);
    OnComplete();
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, Callback<int> action, bool isUsingUnscaleTime) {
    for (int round = 0;; ++round) {
        action(round);
        // The wait begins after the action returns, so rounds are spaced from each other and not
        // held to a fixed timetable.
        co_await Seconds(timeRate, isUsingUnscaleTime);
    }
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, Callback<> action, bool isUsingUnscaleTime) {
    for (;;) {
        action();
        co_await Seconds(timeRate, isUsingUnscaleTime);
    }
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, int callTimes, Callback<int> action,
                                            bool isUsingUnscaleTime) {
    // With a timeRate of 2 and callTimes of 3, the calls come at about 0, 2 and 4 seconds and the
    // routine ends at about 6.
    for (int round = 0; round < callTimes; ++round) {
        action(round);
        co_await Seconds(timeRate, isUsingUnscaleTime);
    }
}

engine::Routine DelayCallMaster::WaitForEndOfFrame(Callback<> action) {
    co_await engine::WaitForEndOfFrame();
    action();
}

engine::Routine DelayCallMaster::WaitForFrame(Callback<> action, int frame) {
    if (frame > 0) co_await engine::WaitFrames(frame);
    action();
}

}  // namespace WUXLib
