/*
 * Collects actions under a mutex and runs them in posting order when Drain is called, logging
 * those that throw.
 */
#include "core/MainThreadQueue.h"

#include <exception>

#include "core/Log.h"

namespace engine {

namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(gMutex);
        // The lock covers only the swap, so an action may call Post without deadlocking; its work
        // lands in the emptied gQueue.
        batch.swap(gQueue);
    }
    for (auto& action : batch) {
        // Caught per action, so one failure doesn't lose the rest of the batch.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread action failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread action failed");
        }
    }
}

void MainThreadQueue::Clear() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(gMutex);
        dropped.swap(gQueue);
    }
    // Destroyed outside the lock, where a capture's destructor may post without deadlocking.
}

size_t MainThreadQueue::pending() {
    std::lock_guard lock(gMutex);
    return gQueue.size();
}

}  // namespace engine
