// The stand-ins' shared pieces: the callback thread, the pump's frame-timed actions and the bounded records.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/CallbackThread.h"
#include "common/Pump.h"
#include "common/Records.h"
#include "core/Engine.h"
#include "support/Fixture.h"
#include "vibration/Control.h"
#include "vibration/Vibration.h"

namespace {

class CommonTest : public testing_support::EngineTest {};

TEST_F(CommonTest, CallbackThreadRunsInOrderOffTheCallerAndSurvivesAThrowingCallback) {
    sdk::CallbackThread thread("test thread");
    std::vector<int> order;
    std::thread::id ran;
    thread.Post([&] { ran = std::this_thread::get_id(); });
    // The exception must be caught on the callback thread: one that left the thread function would
    // end the process. It is logged with the thread's name, and the posts after it still run.
    thread.Post([] { throw std::runtime_error("boom"); });
    for (int i = 0; i < 5; ++i) thread.Post([&order, i] { order.push_back(i); });
    // The limit turns a stuck thread into a failed test instead of a hang.
    ASSERT_TRUE(thread.WaitIdle(std::chrono::seconds(5)));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NE(ran, std::this_thread::get_id());
    EXPECT_EQ(ran, thread.id());
    EXPECT_TRUE(log->Contains("test thread callback failed: boom", engine::LogLevel::Error));
}

TEST_F(CommonTest, CallbackThreadIsNotIdleWhileItsLastCallbackRuns) {
    sdk::CallbackThread thread("test thread");
    EXPECT_TRUE(thread.WaitIdle(std::chrono::milliseconds(0))) << "nothing posted yet";
    std::mutex m;
    std::condition_variable cv;
    bool entered = false, release = false;
    thread.Post([&] {
        std::unique_lock lock(m);
        entered = true;
        cv.notify_all();
        // Waiting gives up the mutex, so the test can take it to see entered and later to set
        // release.
        cv.wait(lock, [&] { return release; });
    });
    {
        std::unique_lock lock(m);
        // Without this wait, the checks below could run before the callback has left the queue.
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return entered; }));
    }
    // The queue is empty now, but the callback has not finished.
    EXPECT_EQ(thread.queued(), 0u);
    // A timeout of 0 just asks for the state. Idle means an empty queue and no callback running;
    // an empty queue alone is not enough.
    EXPECT_FALSE(thread.WaitIdle(std::chrono::milliseconds(0)));
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    ASSERT_TRUE(thread.WaitIdle(std::chrono::seconds(5)));
    bool ranAfter = false;
    thread.Post([&] { ranAfter = true; });
    ASSERT_TRUE(thread.WaitIdle(std::chrono::seconds(5)));
    EXPECT_TRUE(ranAfter) << "idle again, a new post is still waited for";
}

TEST_F(CommonTest, StoppingDropsWhatHasNotStartedAndTheNextPostStartsAgain) {
    sdk::CallbackThread thread("test thread");
    std::mutex m;
    std::condition_variable cv;
    bool entered = false, release = false;
    std::atomic<int> later = 0;
    thread.Post([&] {
        std::unique_lock lock(m);
        entered = true;
        cv.notify_all();
        cv.wait(lock, [&] { return release; });
    });
    // These stay queued behind the blocked callback, so none of them can have started when Stop is
    // called.
    for (int i = 0; i < 3; ++i) thread.Post([&] { ++later; });
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return entered; }));
    }
    EXPECT_EQ(thread.queued(), 3u);
    // Stop waits for the running callback, and that callback waits for release, which is set
    // further down. Calling Stop on this thread would therefore block forever.
    std::thread stopper([&] { thread.Stop(); });
    // Stop empties the queue before it joins; the blocked callback is released only then.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (thread.queued() != 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(thread.queued(), 0u);
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    stopper.join();
    EXPECT_EQ(later, 0) << "queued callbacks are dropped";
    // A stopped thread can be used again. The count reaches exactly 1, so the three dropped
    // callbacks did not come back.
    thread.Post([&] { ++later; });
    ASSERT_TRUE(thread.WaitIdle(std::chrono::seconds(5)));
    EXPECT_EQ(later, 1);
}

TEST_F(CommonTest, PumpActionsWaitForTheirRealTimeAndNeverRunInTheFrameThatAsked) {
    sdk::Pump::Install();
    std::vector<std::string> ran;
    sdk::Pump::Get().After(0, [&] { ran.push_back("now"); });
    sdk::Pump::Get().After(0.5f, [&] { ran.push_back("half"); });
    sdk::Pump::Get().After(0, [&] {
        ran.push_back("chained");
        // An action added while others run waits for the next frame, so an action that re-posts
        // itself cannot keep one frame going forever.
        sdk::Pump::Get().After(0, [&] { ran.push_back("from inside"); });
    });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "chained"}));
    Frames(1);
    EXPECT_EQ(ran.back(), "from inside");
    engine::Engine::SetFrozen(true);  // real frame time still counts
    Seconds(0.4f);
    // The three entries are "now", "chained" and "from inside". "half" is still short of its 0.5 s
    // until the next 0.1 s has passed.
    EXPECT_EQ(ran.size(), 3u);
    Seconds(0.1f);
    EXPECT_EQ(ran.back(), "half");
    engine::Engine::SetFrozen(false);
}

TEST_F(CommonTest, PumpActionsNotYetDueKeepTheirOrderWhileOthersRun) {
    sdk::Pump::Install();
    std::vector<std::string> ran;
    for (const char* name : {"a", "now", "b", "also now", "c"}) {
        // One-letter names are the delayed actions, placed between the immediate ones so that
        // taking those out of the list could disturb the order of the rest.
        const bool later = std::string(name).size() == 1;
        sdk::Pump::Get().After(later ? 0.5f : 0, [&ran, name] { ran.push_back(name); });
    }
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "also now"}));
    Seconds(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "also now", "a", "b", "c"}));
}

TEST_F(CommonTest, EngineShutdownDropsPendingActions) {
    sdk::Pump::Install();
    bool ran = false;
    sdk::Pump::Get().After(0, [&] { ran = true; });
    engine::Engine::Shutdown();
    // Frames needs a running engine, so it is started again. The pump is installed afresh as well,
    // and the old action must not have carried over to it.
    engine::Engine::Init({.headless = true, .seed = 1, .saveDir = dataDir.string()});
    sdk::Pump::Install();
    Frames(2);
    EXPECT_FALSE(ran);
}

TEST_F(CommonTest, RecordsKeepTheNewestEntriesOnly) {
    std::deque<int> records;
    // Adds five more than the limit, so 0 to 4 fall out at the front: the oldest entry left is 5
    // and the newest is the limit plus 4.
    for (int i = 0; i < static_cast<int>(sdk::kMaxRecords) + 5; ++i) sdk::Keep(records, i);
    ASSERT_EQ(records.size(), sdk::kMaxRecords);
    EXPECT_EQ(records.front(), 5);
    EXPECT_EQ(records.back(), static_cast<int>(sdk::kMaxRecords) + 4);
}

}  // namespace
