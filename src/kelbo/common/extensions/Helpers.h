#pragma once
// Shared waits for timed routines: one object per duration, made on first request and kept for the run.
//   co_await Kelbo::Helpers::GetWaitForSeconds(0.5f);
#include "core/Wait.h"

namespace Kelbo {

// A reusable wait of `seconds` of scaled time; each co_await starts a fresh wait.
struct SecondsWait {
    float seconds = 0;
};
inline engine::WaitAwaiter operator co_await(const SecondsWait& wait) {
    return engine::WaitForSeconds(wait.seconds);
}

class Helpers {
public:
    // The same object for every request of the same duration (compared exactly).
    static const SecondsWait& GetWaitForSeconds(float seconds);
};

}  // namespace Kelbo
