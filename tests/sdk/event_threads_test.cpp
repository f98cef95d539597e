// sdk::Event raised on a network thread while the main thread changes its listeners.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "common/Event.h"

namespace {

TEST(SdkEventThreadsTest, ChangesFromTheMainThreadDuringARaiseFollowTheSharedRule) {
    sdk::Event<> ev;
    std::promise<void> firstRunning, changed;
    std::atomic<int> removedCalls{0}, addedCalls{0};
    // The main thread changes the list while this listener runs: it could not if the lock were held.
    ev.Add([&, done = changed.get_future().share()] {
        firstRunning.set_value();
        done.wait();
    });
    const auto removed = ev.Add([&] { ++removedCalls; });

    std::thread network([&] { ev.Invoke(); });
    firstRunning.get_future().wait();
    ev.Remove(removed);
    ev.Add([&] { ++addedCalls; });
    changed.set_value();
    network.join();
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(addedCalls, 0);
}

TEST(SdkEventThreadsTest, AListenerRemovedOnTheMainThreadIsNotCalledByALaterRaise) {
    constexpr int kRounds = 2000;
    sdk::Event<> ev;
    std::atomic<uint64_t> raisesBegun{0};
    std::atomic<bool> stop{false};
    uint64_t currentRaise = 0;  // the network thread's own
    std::vector<std::atomic<uint64_t>> lastCalledIn(kRounds);
    std::vector<uint64_t> removedDuring(kRounds);

    std::thread network([&] {
        do {
            currentRaise = ++raisesBegun;
            ev.Invoke();
        } while (!stop);
    });
    for (int round = 0; round < kRounds; ++round) {
        const auto id = ev.Add([&, round] { lastCalledIn[round] = currentRaise; });
        const auto other = ev.Add([] {});  // moves the list's storage while a raise may be walking it
        ev.Remove(id);
        ev.Remove(other);
        // A raise numbered above this one began after Remove returned.
        removedDuring[round] = raisesBegun;
    }
    stop = true;
    network.join();
    for (int round = 0; round < kRounds; ++round)
        ASSERT_LE(lastCalledIn[round], removedDuring[round]) << "round " << round;
}

}  // namespace
