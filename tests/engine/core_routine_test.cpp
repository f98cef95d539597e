/*
 * Exercises coroutines in their two forms, Routine started on a component through StartCoroutine
 * and Task started by calling it, along with the Invoke timers. Host supplies bodies that leave
 * marks at points they pass, so tests advance Frames or Seconds and read how far a body got. The
 * rest checks how waiting work ends: by stopping, by deactivating or destroying its object, by an
 * exception or by engine shutdown. Both forms run at once up to their first wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Task.h"
#include "core/Time.h"
#include "support/Fixture.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<long long> marks;  // frame numbers at which the routine passed a point
    Routine WaitScaled(float s) {
        marks.push_back(Time::frameCount());
        co_await WaitForSeconds(s);
        marks.push_back(Time::frameCount());
    }
    Routine WaitReal(float s) {
        co_await WaitForSecondsRealtime(s);
        marks.push_back(Time::frameCount());
    }
    Routine Forever() {
        for (;;) {
            marks.push_back(Time::frameCount());
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        marks.push_back(1);
        // The body is still running here and carries on to the next co_await, where it stays, so 2
        // is never recorded.
        StopAllCoroutines();
        co_await NextFrame();
        marks.push_back(2);
    }
    Task<int> AddLater(int a, int b) {
        co_await Delay(0.1f);
        co_return a + b;
    }
    Task<void> Throws() {
        co_await NextFrame();
        // Thrown after a wait, so the failure turns up in a later frame and not in the call that
        // made the task.
        throw std::runtime_error("task broke");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitAndZeroWaitYieldsAFrame) {
    host->StartCoroutine(host->WaitScaled(0));
    ASSERT_EQ(host->marks.size(), 1u);
    EXPECT_EQ(host->marks[0], 0);
    Frames(1);
    ASSERT_EQ(host->marks.size(), 2u);
    EXPECT_EQ(host->marks[1], 1);
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleAndRealWaitDoesNot) {
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(host->WaitScaled(1.0f));
    host->StartCoroutine(host->WaitReal(1.0f));
    // At half speed 1.01 s gives 0.505 s scaled. The two marks are the scaled routine's start and
    // the real one's end; after 2.01 s, or 1.005 s scaled, the third follows.
    Seconds(1.01f);
    ASSERT_EQ(host->marks.size(), 2u);  // the real wait ended, the scaled one has had only 0.5 s
    Seconds(1.0f);
    EXPECT_EQ(host->marks.size(), 3u);
}

TEST_F(RoutineTest, StopsWhenHostIsDeactivatedOrDestroyed) {
    auto h = host->StartCoroutine(host->Forever());
    Frames(2);
    EXPECT_TRUE(IsRunning(h));
    host->gameObject().SetActive(false);
    EXPECT_FALSE(IsRunning(h));
    size_t seen = host->marks.size();
    host->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(host->marks.size(), seen);  // reactivation does not revive it

    h = host->StartCoroutine(host->Forever());
    Object::Destroy(&host->gameObject());
    Frames(1);
    EXPECT_FALSE(IsRunning(h));
}

TEST_F(RoutineTest, StopAndStopAllFromInsideTheRoutine) {
    auto h = host->StartCoroutine(host->StopsItself());
    // The routine ran to its first wait inside StartCoroutine, so it was stopped before the handle
    // came back.
    EXPECT_FALSE(IsRunning(h));
    Frames(2);
    EXPECT_EQ(host->marks, (std::vector<long long>{1}));
    auto f = host->StartCoroutine(host->Forever());
    host->StopCoroutine(f);
    Frames(2);
    EXPECT_FALSE(IsRunning(f));
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    host->gameObject().SetActive(false);
    auto h = host->StartCoroutine(host->Forever());
    EXPECT_FALSE(h);
    EXPECT_TRUE(host->marks.empty());
}

TEST_F(RoutineTest, TaskValueArrivesAfterItsDelay) {
    int result = 0;
    // The coroutine reaches result through the lambda's captures, which live in outer and not in
    // the coroutine frame, so outer must outlive the task.
    auto outer = [&](Host* h) -> Task<void> { result = co_await h->AddLater(2, 3); };
    outer(host);
    Seconds(0.05f);
    EXPECT_EQ(result, 0);
    Seconds(0.1f);
    EXPECT_EQ(result, 5);
}

TEST_F(RoutineTest, TaskFailureReachesTheAwaiterAndUnobservedFailureIsLogged) {
    bool caught = false;
    auto outer = [&](Host* h) -> Task<void> {
        try {
            co_await h->Throws();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    outer(host);
    Frames(2);
    EXPECT_TRUE(caught);
    EXPECT_FALSE(log->Contains("nobody awaited"));

    { host->Throws(); }
    // The discarded task still runs, and its throw surfaces in these frames.
    Frames(2);
    EXPECT_TRUE(log->Contains("task failed and nobody awaited it: task broke", LogLevel::Error));
}

TEST_F(RoutineTest, AwaitingAnEmptyTaskFailsInsteadOfCrashing) {
    bool failed = false, voidDone = false;
    auto run = [&]() -> Task<void> {
        co_await Task<void>{};
        voidDone = true;
        try {
            // An empty void task counts as finished, but here there is no int to hand back, so the
            // await throws.
            co_await Task<int>{};
        } catch (const std::logic_error&) {
            failed = true;
        }
    };
    run();
    // No frame has run: neither await suspends, so run is finished when the call returns.
    EXPECT_TRUE(voidDone);
    EXPECT_TRUE(failed);
}

TEST_F(RoutineTest, TaskBoundToDestroyedObjectIsCancelledNotResumed) {
    bool resumedAfter = false;
    struct Guarded : Component {
        bool* flag = nullptr;
        Task<void> Run() {
            co_await Delay(0.1f);
            *flag = true;  // would touch a destroyed object
        }
    };
    auto* g = GameObject::Create("g")->AddComponent<Guarded>();
    g->flag = &resumedAfter;
    g->Run();
    // Destroyed while Run waits in its delay; 0.3 s then takes the clock past the moment it would
    // have resumed.
    Object::Destroy(&g->gameObject());
    Seconds(0.3f);
    EXPECT_FALSE(resumedAfter);
    EXPECT_FALSE(log->Contains("nobody awaited"));
}

// A bound task waiting for another task is not in the scheduler while it waits, so the end of the task
// it awaits is where its object's death must be noticed.
TEST_F(RoutineTest, TaskAwaitingAnotherTaskIsCancelledWhenItsObjectDies) {
    bool resumedAfter = false;
    struct Waiter : Component {
        bool* flag = nullptr;
        Task<void> Run(Host* other) {
            co_await other->AddLater(1, 2);  // not bound to this object
            *flag = true;                    // would touch a destroyed object
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->flag = &resumedAfter;
    w->Run(host);
    Object::Destroy(&w->gameObject());
    Seconds(0.3f);
    EXPECT_FALSE(resumedAfter);
    EXPECT_FALSE(log->Contains("nobody awaited"));

    // The same chain with the object alive runs to its end.
    auto* alive = GameObject::Create("alive")->AddComponent<Waiter>();
    alive->flag = &resumedAfter;
    // The flag is still false from the first half, so only this run can set it.
    alive->Run(host);
    Seconds(0.3f);
    EXPECT_TRUE(resumedAfter);
}

TEST_F(RoutineTest, ShutdownFreesTasksWaitingOnUnfinishedTasks) {
    struct Counted {
        int* freed;
        // As a local in a waiting coroutine, it is destroyed only with the coroutine frame, so the
        // count shows frames released.
        ~Counted() { ++*freed; }
    };
    int freed = 0;
    auto forever = []() -> Task<int> {
        co_await Delay(1e6f);
        co_return 0;
    };
    auto outer = [&freed, forever]() -> Task<void> {
        Counted guard{&freed};
        co_await forever();
    };
    auto outermost = [&freed, outer]() -> Task<void> {
        Counted guard{&freed};
        co_await outer();
    };
    outermost();
    Frames(2);
    EXPECT_EQ(freed, 0);
    Engine::Shutdown();
    // One for outer and one for outermost; forever holds no guard.
    EXPECT_EQ(freed, 2);
    Engine::Init(EngineOptions{.headless = true, .saveDir = dataDir.string()});
}

TEST_F(RoutineTest, InvokeAndCancel) {
    int calls = 0;
    host->Invoke("once", 0.2f, [&] { ++calls; });
    // Both timers share one counter: the last two digits count once and the hundreds count rep, so
    // 301 would be one call and three repeats.
    host->InvokeRepeating("rep", 0.0f, 0.1f, [&] { calls += 100; });
    EXPECT_TRUE(host->IsInvoking("once"));
    Seconds(0.25f);
    EXPECT_EQ(calls % 100, 1);
    EXPECT_GE(calls / 100, 2);
    host->CancelInvoke("rep");
    int before = calls;
    Seconds(0.5f);
    EXPECT_EQ(calls, before);
}

}  // namespace
