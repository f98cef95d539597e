/*
 * Follows single tweens from creation to their end: how the value moves, what delays, loops,
 * pauses and time scale do to it, and which callbacks run in which order. Many tests build their
 * tween with Track, which moves `value` and records callbacks in `events`, then advance with
 * Frames and compare both. A tween that completes reports step, complete and kill in that order,
 * while a plain kill reports just kill. The rest covers ending tweens by id or target, callbacks
 * that end or create tweens, waiting from coroutines, and handles that outlive their tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Task.h"
#include "core/Time.h"
#include "support/Fixture.h"
#include "tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Tests that go through several cases reset `value` and `events` themselves when the cases depend
// on them, since the fixture is new for each test but not for each case.
class TweenTimelineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
    }
    // A linear float tween of `value` to `end` that records its callbacks in `events`.
    Tween Track(float end, float duration) {
        // The lambdas reach the fixture through `this`, so a test may change `value` between
        // frames and the tween will see or overwrite it.
        Tween t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
        t.SetEase(Ease::Linear)
            .OnStepComplete([this] { events.push_back("step"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnKill([this] { events.push_back("kill"); });
        return t;
    }
    // For tests that care how often a callback ran but not about the order among different ones.
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }

    float value = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTimelineTest, PlaysFromTheCurrentValueToTheEndAndEndsItself) {
    value = 2;
    Tween t = Track(4, 1.0f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(30);
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_TRUE(events.empty());
    // 59 of 60 frames: the tween must not reach its end a frame early.
    Frames(29);
    EXPECT_LT(value, 4.0f);
    Frames(1);
    EXPECT_EQ(value, 4.0f);  // exactly the end, whatever the rounding of the frame times
    EXPECT_EQ(events, (std::vector<std::string>{"step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    // More frames after the end must neither repeat a callback nor leave the tween counted as
    // active.
    Frames(10);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTimelineTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItStarts) {
    Tween t = Track(10, 1.0f);
    t.SetDelay(0.5f);
    Frames(20);
    EXPECT_EQ(value, 0.0f);
    value = 5;  // changed during the delay: the tween starts from here
    // Ten frames use up the rest of the delay and thirty play half of the way from 5 to 10, which
    // gives 7.5.
    Frames(10 + 30);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    Frames(30);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTimelineTest, StartValueFormsAreAppliedWhenBuilt) {
    // Every case starts with `value` 2 and a tween to 4. From(8) runs from 8 to 4. From() swaps
    // the ends and runs from 4 back to 2. Relative adds the end to the start, 2 + 4 = 6, and
    // together with From() it runs from 6 back to 2.
    struct Case {
        const char* name;
        std::function<void(Tween&)> configure;
        float atOnce, half, end;
    } cases[] = {
        {"From(start)", [](Tween& t) { t.From(8.0f); }, 8, 6, 4},
        {"From()", [](Tween& t) { t.From(); }, 4, 3, 2},
        {"relative", [](Tween& t) { t.SetRelative(); }, 2, 4, 6},
        {"relative From()", [](Tween& t) { t.SetRelative().From(); }, 6, 4, 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 2;
        Tween t = Track(4, 1.0f);
        c.configure(t);
        // Checked before a frame has run: these forms move the value as soon as they are set.
        EXPECT_FLOAT_EQ(value, c.atOnce);
        Frames(30);
        EXPECT_NEAR(value, c.half, 1e-3f);
        Frames(30);
        EXPECT_FLOAT_EQ(value, c.end);
    }
}

TEST_F(TweenTimelineTest, FromOfAnotherTypeIsRefused) {
    value = 1;
    Tween t = Track(3, 1.0f);
    // A Vector3 cannot be the start of a float tween. The call is refused with an error in the
    // log, and the tween still plays from its current value to 3.
    t.From(Vector3{5, 5, 5});
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log->Contains("From", LogLevel::Error));
    Frames(60);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenTimelineTest, ZeroLengthTweenCompletesInItsFirstFrame) {
    // Even without a length the tween changes nothing when built. Its first frame sets the end and
    // runs the full set of callbacks.
    Tween t = Track(7, 0.0f);
    EXPECT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
}

// Yoyo turns round after each loop, so an odd count ends at 1 and an even one back at 0.
// Incremental moves each loop on by the distance of one, which gives 0.25, 1.25 and 2.25 at the
// quarters and 3 at the end.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> quarterIntoEachLoop;  // value 0.25 s into loop 1, 2, ...
    float end;
};

TEST_F(TweenTimelineTest, EachLoopKindOverSeveralLoops) {
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, {0.25f, 0.25f, 0.25f}, 1},
        {"yoyo odd", LoopType::Yoyo, 3, {0.25f, 0.75f, 0.25f}, 1},
        {"yoyo even", LoopType::Yoyo, 2, {0.25f, 0.75f}, 0},
        {"incremental", LoopType::Incremental, 3, {0.25f, 1.25f, 2.25f}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        events.clear();
        Tween t = Track(1, 1.0f);
        t.SetLoops(c.loops, c.type);
        Frames(15);
        for (size_t loop = 0; loop < c.quarterIntoEachLoop.size(); ++loop) {
            EXPECT_NEAR(value, c.quarterIntoEachLoop[loop], 1e-3f) << "loop " << loop;
            // A step is reported when a loop ends, so inside the loop with index 2 there have been
            // two.
            EXPECT_EQ(Count("step"), static_cast<int>(loop));
            // No advance after the last sample: 15 frames, 60 between samples and the 45 below add
            // up to exactly 60 per loop.
            if (loop + 1 < c.quarterIntoEachLoop.size()) Frames(60);
        }
        Frames(45);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(Count("step"), c.loops);
        EXPECT_EQ(Count("complete"), 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTimelineTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
    Tween t = Track(1, 1.0f);
    t.SetLoops(-1, LoopType::Incremental);
    Frames(60 * 10 + 30);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(Count("step"), 10);
    EXPECT_NEAR(value, 10.5f, 1e-3f);
    // An endless tween has no last loop to jump to, so Complete finishes the one it is in: from
    // 10.5 to 11, with one more step reported.
    t.Complete();
    EXPECT_FLOAT_EQ(value, 11.0f);
    EXPECT_EQ(Count("step"), 11);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTimelineTest, KillAndCompleteRunTheirOwnCallbacks) {
    // The tween runs from 0 to 4 and is ended at half time, so ways that just kill leave 2 and
    // ways that complete it give 4. The counts returned by KillById and KillAll also show that
    // earlier cases left nothing active.
    struct Case {
        const char* name;
        std::function<void(Tween&)> end;
        float value;
        std::vector<std::string> events;
    } cases[] = {
        {"Kill()", [](Tween& t) { t.Kill(); }, 2, {"kill"}},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, 4, {"step", "complete", "kill"}},
        {"Complete()", [](Tween& t) { t.Complete(); }, 4, {"step", "complete", "kill"}},
        {"KillById", [](Tween&) { EXPECT_EQ(Tweens::KillById("mine"), 1); }, 2, {"kill"}},
        {"KillById complete",
         [](Tween&) { Tweens::KillById("mine", true); },
         4,
         {"step", "complete", "kill"}},
        {"KillAll", [](Tween&) { EXPECT_EQ(Tweens::KillAll(), 1); }, 2, {"kill"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        events.clear();
        Tween t = Track(4, 1.0f);
        t.SetId("mine");
        Frames(30);
        c.end(t);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(t.IsActive());
        t.Kill(true);  // a second end does nothing
        Frames(40);
        EXPECT_EQ(events, c.events);
        EXPECT_FLOAT_EQ(value, c.value);
    }
}

TEST_F(TweenTimelineTest, KillByIdLeavesOtherIdsRunning) {
    float other = 0;
    Tween mine = Track(1, 1.0f).SetId("a");
    Tween theirs = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1.0f).SetId("b");
    // The return value is the number of tweens ended, so an unknown id gives 0. The kill comes
    // before the first frame, which is why `value` is still 0 below.
    EXPECT_EQ(Tweens::KillById("a"), 1);
    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    Frames(60);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_FALSE(theirs.IsActive());
}

TEST_F(TweenTimelineTest, PausedTweenHoldsAndResumesWhereItWas) {
    Tween t = Track(1, 1.0f);
    Frames(15);
    // Pausing stops the tween's own time but does not end it: it is no longer playing, yet stays
    // active.
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Frames(100);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    t.Play();
    // 15 frames before the pause and 30 after it make 45 of 60; the 100 in between do not count.
    Frames(30);
    EXPECT_NEAR(value, 0.75f, 1e-3f);
}

TEST_F(TweenTimelineTest, UnscaledTweensRunWhileTimeScaleIsZero) {
    float scaled = 0, real = 0;
    bool scaledCalled = false, realCalled = false;
    // Two pairs of the same length, one of each on scaled and one on unscaled time. For
    // DelayedCall the last argument chooses unscaled time.
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1, 0.5f).SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { scaledCalled = true; });
    Tweens::DelayedCall(
        0.5f, [&] { realCalled = true; }, true);
    Time::SetTimeScale(0);
    Frames(31);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FALSE(scaledCalled);
    EXPECT_EQ(real, 1.0f);
    EXPECT_TRUE(realCalled);
    // At double speed 15 frames pass 0.5 s of scaled time, enough for the pair that stood still so
    // far.
    Time::SetTimeScale(2);
    Frames(15);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_TRUE(scaledCalled);
}

TEST_F(TweenTimelineTest, DelayedCallRunsOnceAtItsTimeAndKillCancelsIt) {
    std::vector<long long> calls;
    Tweens::DelayedCall(0.25f, [&] { calls.push_back(Time::frameCount()); });
    // A -1 in the list would show that the cancelled call ran after all.
    Tween cancelled = Tweens::DelayedCall(0.25f, [&] { calls.push_back(-1); });
    Frames(5);
    cancelled.Kill();
    Frames(30);
    EXPECT_EQ(calls, std::vector<long long>{15});
}

TEST_F(TweenTimelineTest, TweenWhoseTargetDiesEndsWithoutTouchingIt) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        auto* go = GameObject::Create("target");
        // The handle turns false once the object is gone, which lets the accessors count calls
        // made after its death without touching it.
        const Handle<GameObject> alive(go);
        int touchedDead = 0, setterCalls = 0;
        Tween t = Tweens::To(
            go, [&] { return alive ? value : (++touchedDead, 0.0f); },
            [&](float v) { alive ? (void)(value = v, ++setterCalls) : (void)++touchedDead; }, 1, 1.0f);
        t.OnUpdate([&] { events.push_back("update"); })
            .OnComplete([&] { events.push_back("complete"); })
            .OnKill([&] { events.push_back("kill"); });
        Frames(10);
        EXPECT_EQ(setterCalls, 10);
        immediate ? Object::DestroyImmediate(go) : Object::Destroy(go);
        Frames(1);  // Destroy takes effect at the end of this frame
        // With Destroy the object lives on through that last frame, so the tween may still have
        // recorded updates; they are dropped before the silent stretch begins.
        events.clear();
        Frames(60);
        EXPECT_EQ(touchedDead, 0);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTimelineTest, KillByTargetTakesTheComponentsOfAnObject) {
    auto* go = GameObject::Create("a");
    auto* other = GameObject::Create("b");
    // Move makes the transform the tween's target, while the next tween targets the object itself.
    // Killing by object also takes its components' tweens, but killing by component does not take
    // the object's.
    Tween onTransform = Tweens::Move(go->transform(), {1, 0, 0}, 1.0f);
    Tween onObject = Tweens::To(
        go, [] { return 0.0f; }, [](float) {}, 1, 1.0f);
    Tween elsewhere = Tweens::Move(other->transform(), {1, 0, 0}, 1.0f);
    EXPECT_EQ(Tweens::Kill(go->transform()), 1);  // the transform's tween only
    EXPECT_FALSE(onTransform.IsActive());
    EXPECT_TRUE(onObject.IsActive());
    Tween again = Tweens::Scale(go->transform(), 2.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(*go), 2);  // the object's own and its transform's
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_FALSE(again.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
}

TEST_F(TweenTimelineTest, CallbacksMayEndTweensAndAThrowingOneIsLogged) {
    // Declared empty before the first tween because that tween's callback refers to it; the real
    // tween is assigned further down.
    Tween second;
    Tween first = Track(1, 0.5f);
    first.OnUpdate([&] {
        // The first tween passes 0.5 at frame 15, so the other one is ended a quarter of the way
        // through its second.
        if (value >= 0.5f) second.Kill();
    });
    float other = 0;
    second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1.0f);
    // The exception must not escape from Frames or stop the other tweens. It is logged, the tween
    // still ends, and the first one goes on to reach 1.
    Tween thrower = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 0.1f).OnComplete([] {
        throw std::runtime_error("boom");
    });
    Frames(40);
    EXPECT_TRUE(log->Contains("boom", LogLevel::Error));
    EXPECT_FALSE(thrower.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_LT(other, 0.5f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTimelineTest, TweenMadeInACallbackStartsNextFrame) {
    float later = 0;
    Tween made;
    Track(1, 0.1f).OnComplete([&] {
        made = Tweens::To([&] { return later; }, [&](float v) { later = v; }, 1, 0.5f).SetEase(Ease::Linear);
    });
    // The first tween completes in frame 6 and creates the other within that same update. The new
    // one must not be advanced in it, so it is at 0 here and halfway after 15 of its 30 frames.
    Frames(6);
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(later, 0.0f);
    Frames(15);
    EXPECT_NEAR(later, 0.5f, 1e-3f);
}

// Waits for a tween in two ways, as a coroutine and as a task. Both write to one list, and the
// sign tells them apart: a positive frame number is the coroutine, a negative one the task.
class Waiter : public Component {
public:
    std::vector<long long> resumed;
    Routine Await(Tween t) {
        co_await t.WaitForCompletion();
        resumed.push_back(Time::frameCount());
    }
    Task<void> AwaitTask(Tween t) {
        co_await t.WaitForCompletion();
        resumed.push_back(-Time::frameCount());
    }
};

TEST_F(TweenTimelineTest, WaitForCompletionResumesRoutinesAndTasksOnCompleteOrKill) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Tween completes = Track(1, 0.5f);
    // Five seconds is far longer than this test runs, so its wait can end just through the kill.
    Tween killed = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 5.0f);
    w->StartCoroutine(w->Await(completes));
    w->AwaitTask(killed);
    Frames(10);
    killed.Kill();
    Frames(1);
    // The kill happens between frames 10 and 11, and the waiting task goes on in the next frame,
    // not inside Kill.
    EXPECT_EQ(w->resumed, (std::vector<long long>{-11}));
    Frames(25);
    // Completed in frame 30; resumed in the frame after.
    EXPECT_EQ(w->resumed, (std::vector<long long>{-11, 31}));
}

TEST_F(TweenTimelineTest, HandlesOfEndedTweensAreInert) {
    Tween none;
    // A handle that was never given a tween accepts the whole chain and does nothing.
    none.SetEase(Ease::InQuad).SetLoops(3).Kill(true);
    EXPECT_FALSE(none.IsActive());
    Tween t = Track(1, 0.1f);
    Frames(10);
    // An assert, because the checks below mean something only if the first tween has really ended.
    ASSERT_FALSE(t.IsActive());
    // The slot is reused by a new tween: the old handle must not reach it.
    Tween fresh = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1.0f);
    t.Kill();
    t.Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(t == fresh);
}

TEST_F(TweenTimelineTest, ShutdownDropsEveryTweenWithoutCallbacks) {
    Tween t = Track(1, 1.0f);
    Frames(5);
    // Shutdown differs from KillAll: tweens go without even a kill callback, but their handles
    // still report them as inactive.
    engine::Engine::Shutdown();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(t.IsActive());
    // The engine has to be set up again, and a scene made, before new tweens can be played.
    engine::EngineOptions o;
    o.headless = true;
    o.saveDir = dataDir.string();
    engine::Engine::Init(o);
    SceneManager::CreateScene("Test");
    value = 0;
    Track(1, 0.5f);  // installs itself again
    Frames(30);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
