#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame (frame step 1).
// With the log, the only place where the engine takes a lock for game-facing code.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe. The action runs once on the main thread; an exception it throws is logged.
    static void Post(std::function<void()> action);
    // Main thread: runs everything posted before this call; work posted meanwhile waits for the next drain.
    static void Drain();
    static size_t pending();
    // Main thread: drops everything posted and not yet run (Engine::Shutdown, once the scenes it would
    // reach are gone).
    static void Clear();
};

}  // namespace engine
