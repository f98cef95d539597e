/*
 * Plays sequences frame by frame and checks when their items run, in what order, and what is left
 * behind when a sequence or one of its tweens ends early. A test typically builds tweens over the
 * fixture's floats, places them on a timeline, advances with Frames and compares the floats and
 * the recorded marks. Frames are 1/60 s long unless a test gives another length, so 0.5 s is 30
 * frames. A sequence has to be put together before its first frame, as later changes are refused
 * with a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "support/Fixture.h"
#include "tween/Tweens.h"

using namespace engine;

namespace {

// Googletest makes a new fixture object for each test, so the floats start at 0 and the marks
// empty.
class TweenSequenceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Test");
    }
    // A linear tween of `v` to `end` whose completion is recorded as `name` with the scaled time.
    Tween Of(float& v, float end, float duration, const std::string& name) {
        // The accessors hold `v` by reference, so it must outlive the tween. The name is captured
        // by copy because the parameter is gone once this returns. The linear ease lets halfway
        // values be worked out by hand.
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { Mark(name); });
    }
    void Mark(const std::string& name) {
        // Rounding to the nearest frame hides the small error of summed frame times: 0.4999 s
        // still reads as frame 30.
        marks.push_back(name + "@" + std::to_string(std::lround(Time::time() * 60)));
    }

    float a = 0, b = 0, c = 0;
    std::vector<std::string> marks;  // "name@frame"
};

TEST_F(TweenSequenceTest, AppendedTweensPlayInTurnAndStartFromWhereTheyAreThen) {
    Sequence s = Tweens::NewSequence();
    // Append places an item at the end of the timeline so far: `a` takes 0 to 1 s and `b` 1 to 2
    // s.
    s.Append(Of(a, 1, 1, "a")).Append(Of(b, 1, 1, "b")).OnComplete([this] { Mark("seq"); });
    Frames(30);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 0.0f);
    b = 0.5f;  // b has not started: it will start from here
    Frames(45);
    EXPECT_EQ(a, 1.0f);
    // Frame 75 is a quarter into the second tween: 0.5 + (1 - 0.5) * 0.25 = 0.625.
    EXPECT_NEAR(b, 0.625f, 1e-3f);
    Frames(45);
    EXPECT_EQ(b, 1.0f);
    // In the shared last frame the nested tween completes before the sequence does.
    EXPECT_EQ(marks, (std::vector<std::string>{"a@60", "b@120", "seq@120"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, CallbacksRunAtTheirTimes) {
    Sequence s = Tweens::NewSequence();
    // On the timeline `a` takes 0 to 0.5 s, afterA is at 0.5 and afterGap at 0.75. Join starts
    // with the item added just before it, the inserted tween at 0.25 s, so "joined" ends at 0.5 s;
    // joined to `a` it would have ended at frame 15. The callback at time 0 runs in the first
    // frame, not while building.
    s.AppendCallback([this] { Mark("start"); })
        .Append(Of(a, 1, 0.5f, "a"))
        .AppendCallback([this] { Mark("afterA"); })
        .AppendInterval(0.25f)
        .AppendCallback([this] { Mark("afterGap"); })
        .Insert(0.25f, Of(b, 1, 0.5f, "inserted"))
        .Join(Of(c, 1, 0.25f, "joined"));
    Frames(60);
    // Items due in the same frame come in the order of their times on the timeline.
    EXPECT_EQ(marks, (std::vector<std::string>{"start@1", "a@30", "joined@30", "afterA@30", "inserted@45",
                                               "afterGap@45"}));
}

TEST_F(TweenSequenceTest, ParallelTweensWithDelaysLastAsTheLongestOfThem) {
    Sequence s = Tweens::NewSequence();
    // A nested tween's delay counts towards its length: `b` ends at 0.5 + 0.25 = 0.75 s, which is
    // frame 45 and the end of the whole sequence.
    s.Insert(0, Of(a, 1, 0.5f, "a"))
        .Insert(0, Of(b, 1, 0.25f, "b").SetDelay(0.5f))
        .Insert(0, Of(c, 1, 0.1f, "c"))
        .OnComplete([this] { Mark("seq"); });
    Frames(29);
    EXPECT_EQ(b, 0.0f);  // still in its delay
    Frames(16);
    EXPECT_EQ(marks, (std::vector<std::string>{"c@6", "a@30", "b@45", "seq@45"}));
}

TEST_F(TweenSequenceTest, EmptySequenceCompletesInItsFirstFrame) {
    bool done = false;
    Sequence s = Tweens::NewSequence();
    s.OnComplete([&] { done = true; });
    // A timeline without items has no length to wait out, yet its completion callback still runs.
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    struct Case {
        const char* name;
        LoopType type;
        float threeQuartersIntoSecondLoop, end;
        int callbacks;  // the middle callback, forward passes only
    } cases[] = {
        {"restart", LoopType::Restart, 1, 1, 2},
        {"yoyo", LoopType::Yoyo, 0.5f, 0, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The tween reads its start when it begins, and the restart case leaves `a` at 1. Without
        // this reset the yoyo case would go from 1 to 1.
        a = 0;
        int middle = 0, steps = 0;
        Sequence s = Tweens::NewSequence();
        s.Append(Of(a, 1, 0.5f, "a")).AppendCallback([&] { ++middle; }).AppendInterval(0.5f);
        s.SetLoops(2, k.type).OnStepComplete([&] { ++steps; });
        // A loop lasts 1 s, so this is 0.75 s into the second one. Restart has finished its tween
        // by then and holds 1. Yoyo runs the timeline backwards and stands at 0.25 s, halfway
        // through the tween, so `a` is 0.5; it passes the callback backwards without calling it.
        Frames(60 + 45);
        EXPECT_NEAR(a, k.threeQuartersIntoSecondLoop, 1e-3f);
        Frames(15);
        EXPECT_FLOAT_EQ(a, k.end);
        EXPECT_EQ(middle, k.callbacks);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(TweenSequenceTest, RestartLoopRewindsToTheStartValues) {
    a = 3;
    Sequence s = Tweens::NewSequence();
    s.Append(Of(a, 5, 1, "a")).SetLoops(3);
    // One frame into the second loop.
    Frames(60 + 1);
    EXPECT_NEAR(a, 3.0f + 2.0f / 60.0f, 1e-3f);  // back at the start it read, not at the end
    Frames(119);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "a@180"), 1);
    EXPECT_EQ(marks.size(), 3u);  // the nested tween completes once per loop
}

TEST_F(TweenSequenceTest, EachLoopRunsItsEarlyItemsInTheFrameTheyAreDue) {
    std::vector<long long> calls;
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.02f).AppendCallback([&] { calls.push_back(Time::frameCount()); });
    s.Append(Of(a, 1, 0.43f, "a")).SetLoops(3);
    // Time left over in a frame has to carry into the next loop. Frame 5 ends at 0.5 s, 0.05 s
    // into the second loop and so past the 0.02 s callback; dropping the rest would delay that
    // call to frame 6.
    Frames(15, 0.1f);
    // Frames of 0.1 s; loops of 0.45 s begin inside frames 5 and 10, their callback due 0.02 s in.
    EXPECT_EQ(calls, (std::vector<long long>{1, 5, 10}));
}

TEST_F(TweenSequenceTest, NestedTweenKeepsItsOwnLoops) {
    Sequence s = Tweens::NewSequence();
    // The two yoyo passes take 2 * 0.25 = 0.5 s of the timeline, so the callback after them is due
    // at frame 30. The nested tween reports completion once, after both passes.
    s.Append(Of(a, 1, 0.25f, "a").SetLoops(2, LoopType::Yoyo)).AppendCallback([this] { Mark("after"); });
    Frames(15);
    EXPECT_EQ(a, 1.0f);
    Frames(15);
    EXPECT_EQ(a, 0.0f);  // back again: the yoyo's second pass
    EXPECT_EQ(marks, (std::vector<std::string>{"a@30", "after@30"}));
}

TEST_F(TweenSequenceTest, KillingTheSequenceEndsItsTweensSilently) {
    Tween inner = Of(a, 1, 1, "a");
    inner.OnKill([this] { Mark("innerKill"); });
    Sequence s = Tweens::NewSequence();
    s.Append(inner).OnKill([this] { Mark("seqKill"); });
    Frames(30);
    inner.Kill();  // a nested tween is its sequence's to end
    EXPECT_TRUE(inner.IsActive());
    // Ending the parent ends the nested tween as well, but without its kill callback: "innerKill"
    // is missing from the marks below. The value stays where frame 30 left it.
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
    Frames(60);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(marks, (std::vector<std::string>{"seqKill@30"}));
}

TEST_F(TweenSequenceTest, CompletingTheSequenceCompletesEverything) {
    Sequence s = Tweens::NewSequence();
    s.Append(Of(a, 1, 1, "a")).Append(Of(b, 2, 1, "b")).AppendCallback([this] { Mark("cb"); });
    Frames(10);
    // The second tween has not started yet, but it still has to reach its end. The callbacks run
    // in timeline order, all within frame 10.
    s.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@10", "b@10", "cb@10"}));
}

TEST_F(TweenSequenceTest, ATweenWhoseTargetDiesLeavesTheRestPlaying) {
    auto* go = GameObject::Create("dies");
    // Passing the object ties the tween's life to it, although the accessors touch just the float.
    Tween first = Tweens::To(
                      go, [&] { return a; }, [&](float v) { a = v; }, 1, 1)
                      .SetEase(Ease::Linear);
    Sequence s = Tweens::NewSequence();
    s.Join(first).Join(Of(b, 1, 1, "b"));
    Frames(30);
    // The dead tween drops out at its halfway value, while its neighbour plays on to its own end
    // at frame 60.
    Object::DestroyImmediate(go);
    Frames(30);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"b@60"}));
}

TEST_F(TweenSequenceTest, KillByTargetTakesANestedTweenOutOfItsSequence) {
    auto* go = GameObject::Create("moved");
    Sequence s = Tweens::NewSequence();
    s.Join(Tweens::Move(go->transform(), {4, 0, 0}, 1)).Join(Of(b, 1, 1, "b"));
    Frames(30);
    const float x = go->transform().position().x;
    // Unlike Kill on the nested tween's own handle, killing by target does reach into a sequence.
    // The count is 1 because the tween of `b` was given no target.
    EXPECT_EQ(Tweens::Kill(*go), 1);
    Frames(30);
    EXPECT_EQ(go->transform().position().x, x);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenSequenceTest, RefusesTweensThatAlreadyRunAndChangesAfterStarting) {
    Tween running = Of(a, 1, 1, "a");
    Frames(1);
    Sequence s = Tweens::NewSequence();
    // The tween has already played a frame, so it is refused and stays independent; it finishes at
    // frame 1 + 59 = 60 as if never appended.
    s.Append(running);
    EXPECT_TRUE(log->Contains("only before it starts", LogLevel::Warning));
    Frames(59);
    EXPECT_EQ(a, 1.0f);  // it went on by itself
    log->Clear();
    Sequence started = Tweens::NewSequence();
    started.AppendInterval(1);
    Frames(1);
    started.Append(Of(b, 1, 1, "late"));
    EXPECT_TRUE(log->Contains("only be changed before it starts", LogLevel::Warning));
    Sequence self = Tweens::NewSequence();
    // This sequence has not started, so the refusal comes from the check for itself and not from
    // the one for late changes.
    self.Append(self);
    EXPECT_TRUE(log->Contains("cannot contain itself", LogLevel::Warning));
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInsideItsParent) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Of(a, 1, 0.5f, "a")).Append(Of(b, 1, 0.5f, "b"));
    Sequence outer = Tweens::NewSequence();
    // The inner sequence lasts 1 s and sits at 0.5 to 1.5 s, with `c` after it. Frame 75 is 1.25
    // s: `a` ended at 1 s and `b` is halfway through its half second.
    outer.AppendInterval(0.5f).Append(inner).Append(Of(c, 1, 0.5f, "c"));
    Frames(75);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    EXPECT_EQ(c, 0.0f);
    Frames(75);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@60", "b@90", "c@120"}));
}

TEST_F(TweenSequenceTest, UnscaledSequenceAndEaseOfItsWholeTime) {
    Time::SetTimeScale(0);
    Sequence s = Tweens::NewSequence();
    // With the time scale at 0 the sequence moves because SetUpdate(true) puts it on unscaled
    // time. Its ease bends the time of the whole timeline: halfway becomes 0.5 * 0.5 = 0.25, which
    // the linear nested tween shows directly.
    s.Append(Of(a, 1, 1, "a")).SetUpdate(true).SetEase(Ease::InQuad);
    Frames(30);
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    Frames(30);
    EXPECT_EQ(a, 1.0f);
}

}  // namespace
