#pragma once
// Start-up of the first ad network, and its main-thread executor.
#include <functional>

#include "admob/Types.h"

namespace sdk::admob {

class MobileAds {
public:
    // Main thread. Starts the network; `onComplete` runs later on the network's thread, once.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
};

// Runs steps on the engine's main thread, at the start of a later frame (with the main-thread queue), in the
// order they were handed over; never inside the call that hands them over. Any thread.
class MainThreadExecutor {
public:
    static void Execute(std::function<void()> step);
};

}  // namespace sdk::admob
