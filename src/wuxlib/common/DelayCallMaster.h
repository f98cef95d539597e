#pragma once
// Timed routines to start on a component of the caller's own: host->StartCoroutine(
// DelayCallMaster::WaitAndDoIE(2, {this, &Panel::Close})). Stopping the routine, or destroying or
// deactivating its host, cancels what is pending. A missing (empty) action is skipped; the waits still run.
// Scaled time unless `isUsingUnscaleTime`. Main thread only.
#include "core/Routine.h"
#include "wuxlib/common/Callback.h"

namespace WUXLib {

class DelayCallMaster {
public:
    // Waits `time` seconds, then calls OnComplete.
    static engine::Routine WaitAndDoIE(float time, Callback<> OnComplete, bool isUsingUnscaleTime = false);
    // For ever: calls the action with the round number (0, 1, ...) at once, then every `timeRate` seconds.
    static engine::Routine RepeatCall(float timeRate, Callback<int> action, bool isUsingUnscaleTime = false);
    static engine::Routine RepeatCall(float timeRate, Callback<> action, bool isUsingUnscaleTime = false);
    // Rounds 0 .. callTimes-1, each followed by a wait of `timeRate`; ends after the last wait. Nothing
    // for a count of 0 or less.
    static engine::Routine RepeatCall(float timeRate, int callTimes, Callback<int> action,
                                      bool isUsingUnscaleTime = false);
    // After this frame has been rendered.
    static engine::Routine WaitForEndOfFrame(Callback<> action);
    // After `frame` frames; at once when `frame` is 0 or less.
    static engine::Routine WaitForFrame(Callback<> action, int frame = 1);
};

}  // namespace WUXLib
