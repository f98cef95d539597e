// The sprite-sheet animator: frame timing, loops, completion, stopping, time scale, and its asset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Routine.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "input/Input.h"
#include "input/InputSimulator.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "render/Texture.h"
#include "support/Fixture.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "wuxlib/animationsheet/AnimationSheetManager.h"
#include "wuxlib/animationsheet/SpriteSheetSO.h"
#include "wuxlib/animationsheet/TestAnimationSheet.h"

namespace {

using engine::Sprite;
using WUXLib::AnimationSheetManager;
using Sprites = AnimationSheetManager::Sprites;

// Carries nothing of its own. It gives the animations a component to run on, separate from the
// target they draw to, so a test can end one by its host and another by its target.
struct Host : engine::Component {};

// One object holds both the host and the sprite renderer, and every test starts with no frames
// recorded and no completions. The twelve sprites share one texture and differ only by identity
// and name, which is enough because the tests ask which sprite is set, not what is drawn.
class AnimationSheetTest : public testing_support::EngineTest {
protected:
    // Frames of 1/64 s keep the clock exact for frame times of 1/8 s.
    static constexpr float kDt = 1.0f / 64;

    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        auto* go = engine::GameObject::Create("Animated");
        host = go->AddComponent<Host>();
        target = go->AddComponent<engine::SpriteRenderer>();
        auto texture = engine::Texture2D::Create(4, 4);
        for (int i = 0; i < 12; ++i) {
            sprites.push_back(Sprite::Create(texture));
            sprites.back()->name = std::to_string(i);
        }
    }
    void TearDown() override {
        // The time scale is set through a static call and outlives the fixture's members, so it
        // goes back to 1 before the base class tears down, even after a test that left early.
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // Copies the first n sprites; n must not exceed the twelve made in SetUp, since the end
    // iterator is not checked.
    Sprites First(size_t n) const { return Sprites(sprites.begin(), sprites.begin() + static_cast<long>(n)); }
    // Which of `sprites` the target shows; -1 for none.
    int Shown() const {
        // Compares by identity, so the result is the position in `sprites` counted from 0. The
        // frame numbers given to the run callback count from 1: sprite 0 goes with frame 1.
        for (size_t i = 0; i < sprites.size(); ++i)
            if (target->sprite() == sprites[i]) return static_cast<int>(i);
        return -1;
    }
    // Eight of these steps make 1/8 s, one frame time at 8 frames a second. Most step counts below
    // are multiples of 8 for that reason.
    void Step(int frames = 1) { Frames(frames, kDt); }

    Host* host = nullptr;
    engine::SpriteRenderer* target = nullptr;
    Sprites sprites;
    std::vector<int> runs;
    std::vector<double> runTimes;
    int completes = 0;
    // One call adds to both lists, so a test that clears neither can read the frame number and its
    // time at the same index. The callback holds the fixture's pointer and may be used only while
    // the test object lives.
    WUXLib::Callback<int> OnRun() {
        return [this](int frame) {
            runs.push_back(frame);
            runTimes.push_back(engine::Time::timeAsDouble());
        };
    }
    WUXLib::Callback<> OnComplete() {
        return [this] { ++completes; };
    }
};

TEST_F(AnimationSheetTest, AnOnceAnimationRunsEveryFrameThenCompletesAFrameLater) {
    const double start = engine::Time::timeAsDouble();
    auto handle =
        AnimationSheetManager::PlayAnimationFPS(target, First(4), 8, false, host, OnRun(), OnComplete());
    ASSERT_TRUE(handle);
    EXPECT_EQ(Shown(), 0) << "the first frame is set during the call";
    EXPECT_EQ(runs, std::vector<int>{1});
    // 24 steps of 1/64 s reach 0.375 s, the start of the fourth frame: the first was set at 0 s,
    // the others at 0.125, 0.25 and 0.375 s.
    Step(8 * 3);  // three frame times
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(completes, 0);
    for (size_t k = 0; k < runTimes.size(); ++k)
        EXPECT_DOUBLE_EQ(runTimes[k] - start, 0.125 * static_cast<double>(k));
    // 31 steps in all, one short of 0.5 s. The next step ends the fourth frame's own 1/8 s, and
    // only then may completion be reported.
    Step(7);
    EXPECT_EQ(completes, 0) << "the last frame shows for a full frame time";
    Step(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(engine::IsRunning(handle));
    // Another full second shows that completion came once and that nothing set a frame after it.
    Step(64);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(runs.size(), 4u);
    EXPECT_EQ(Shown(), 3) << "the last sprite stays";
}

TEST_F(AnimationSheetTest, ALoopStartsAgainAndNeverCompletes) {
    const double start = engine::Time::timeAsDouble();
    // Here the length of a whole pass is given, not a rate: 0.5 s over 4 sprites is again 1/8 s a
    // frame.
    auto handle =
        AnimationSheetManager::PlayAnimationTime(target, First(4), 0.5f, true, host, OnRun(), OnComplete());
    Step(64 * 2);
    EXPECT_TRUE(engine::IsRunning(handle));
    EXPECT_EQ(completes, 0);
    // Two seconds hold four passes, but nine calls are enough to see two whole passes and the
    // start of a third. The assertion also guards the iterator range and index 4 below.
    ASSERT_GE(runs.size(), 9u);
    EXPECT_EQ((std::vector<int>(runs.begin(), runs.begin() + 9)),
              (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
    EXPECT_DOUBLE_EQ(runTimes[4] - start, 0.5) << "frame 1 again one pass after the start";
}

TEST_F(AnimationSheetTest, EachFrameLastsThePassTimeOverTheSpriteCount) {
    // 8 sprites over 0.52 s: 0.065 s each; a frame's wait starts when it was set, so overruns are not made
    // up.
    const float dt = 0.005f;
    // 0.065 s is 13 steps of 0.005 s, but neither value is exact in binary, so a frame may end on
    // step 13 or 14. The bounds below therefore allow one step more, plus a small rounding margin.
    AnimationSheetManager::PlayAnimationTime(target, First(8), 0.52f, true, host, OnRun());
    // 0.6 s holds at least nine calls even if each frame takes 14 steps (0.07 s), so the eight
    // asked for below do not depend on rounding.
    Frames(120, dt);
    ASSERT_GE(runTimes.size(), 8u);
    for (size_t k = 1; k < runTimes.size(); ++k) {
        EXPECT_GE(runTimes[k] - runTimes[k - 1], 0.065 - 1e-4) << k;
        EXPECT_LT(runTimes[k] - runTimes[k - 1], 0.065 + dt + 1e-4) << k;
    }
}

TEST_F(AnimationSheetTest, StoppingLeavesTheSpriteAndCallsNothing) {
    auto handle =
        AnimationSheetManager::PlayAnimationFPS(target, First(4), 8, false, host, OnRun(), OnComplete());
    Step(8);
    ASSERT_EQ(Shown(), 1);
    AnimationSheetManager::StopAnimation(host, handle);
    // Left alone, the animation would have needed 24 more steps to finish; 64 would expose a
    // sprite change, a run callback or a completion that survived the stop.
    Step(64);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(completes, 0);
    AnimationSheetManager::StopAnimation(host, {});  // no handle: nothing
    // A missing host must be accepted too, as must a handle whose animation has already been
    // stopped.
    AnimationSheetManager::StopAnimation(nullptr, handle);
}

TEST_F(AnimationSheetTest, TwoAnimationsOnOneTargetBothSetFrames) {
    std::vector<int> fast, slow;
    AnimationSheetManager::PlayAnimationFPS(target, First(4), 8, true, host,
                                            [&](int f) { fast.push_back(f); });
    AnimationSheetManager::PlayAnimationFPS(target, First(4), 4, true, host,
                                            [&](int f) { slow.push_back(f); });
    // One second at 8 frames a second gives 8 frames after the first, so 9 calls; at 4 frames a
    // second it gives 4 + 1 = 5. Neither animation stops or slows the other, although both write
    // to the same target.
    Step(64);
    EXPECT_EQ(fast.size(), 9u) << "every 1/8 s from 0 to 1 s";
    EXPECT_EQ(slow.size(), 5u) << "every 1/4 s from 0 to 1 s";
}

TEST_F(AnimationSheetTest, ScaledAnimationsHoldAtTimeScaleZero) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        runs.clear();
        engine::Time::SetTimeScale(0);
        auto handle = AnimationSheetManager::PlayAnimationFPS(target, First(4), 8, true, host, OnRun(),
                                                              nullptr, unscaled);
        // Half a second of unscaled time passes while scaled time stands still. The unscaled
        // animation gets its first frame and four more, 5 calls; the scaled one keeps the single
        // call made when it started.
        Step(32);
        EXPECT_EQ(runs.size(), unscaled ? 5u : 1u);
        // The loop must end before the next turn, or its calls would be counted in that turn's
        // `runs`.
        AnimationSheetManager::StopAnimation(host, handle);
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(AnimationSheetTest, TheSequenceIsCopiedAtTheStart) {
    Sprites mine = First(3);
    AnimationSheetManager::PlayAnimationFPS(target, mine, 8, false, host);
    // Changed after the start: had the animation kept a reference, step 8 would show sprite 9 and
    // a fourth frame would show sprite 10. It shows 1 and finally stays on 2.
    mine[1] = sprites[9];
    mine.push_back(sprites[10]);
    Step(8);
    EXPECT_EQ(Shown(), 1);
    Step(8 * 4);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(AnimationSheetTest, UiImagesAnimateToo) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Image");
    auto* image = go->AddComponent<engine::Image>();
    // 0.25 s over two sprites is 8 steps each, so the second sprite shows after 8 steps and
    // completion comes after 16. The run callback is null, which must not stop the frames from
    // being set.
    AnimationSheetManager::PlayAnimationTime(image, First(2), 0.25f, false, host, nullptr, OnComplete());
    EXPECT_EQ(image->sprite(), sprites[0]);
    Step(8);
    EXPECT_EQ(image->sprite(), sprites[1]);
    Step(8);
    EXPECT_EQ(completes, 1);
}

TEST_F(AnimationSheetTest, TheAnimationEndsWithItsHostOrItsTarget) {
    auto* other = engine::GameObject::Create("Other");
    auto* otherTarget = other->AddComponent<engine::SpriteRenderer>();
    auto onTarget = AnimationSheetManager::PlayAnimationFPS(otherTarget, First(4), 8, true, host, OnRun());
    auto onHost = AnimationSheetManager::PlayAnimationFPS(target, First(4), 8, true, host);
    engine::Object::Destroy(other);
    Step(16);
    EXPECT_FALSE(engine::IsRunning(onTarget)) << "a destroyed target ends it";
    // The only call is the one made during PlayAnimationFPS; the 16 steps after the destruction
    // add none.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(engine::IsRunning(onHost));
    host->gameObject().SetActive(false);
    Step(1);
    EXPECT_FALSE(engine::IsRunning(onHost)) << "a deactivated host ends it";
}

TEST_F(AnimationSheetTest, NothingToPlayStartsNothing) {
    struct Case {
        const char* what;
        Sprites frames;
        float fps;
        bool withHost;
        bool withTarget;
    };
    // Each case is wrong in exactly one way, so a missing check shows up under its own name.
    const Case cases[] = {
        {"no sprites", {}, 8, true, true},           {"zero rate", First(2), 0, true, true},
        {"negative rate", First(2), -3, true, true}, {"no host", First(2), 8, false, true},
        {"no target", First(2), 8, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log makes sure the warning found below was written by this case and not by
        // the one before.
        log->Clear();
        auto handle =
            AnimationSheetManager::PlayAnimationFPS(c.withTarget ? target : nullptr, c.frames, c.fps, true,
                                                    c.withHost ? host : nullptr, OnRun(), OnComplete());
        EXPECT_FALSE(handle);
        EXPECT_TRUE(log->Contains("nothing to play", engine::LogLevel::Warning));
    }
    EXPECT_FALSE(AnimationSheetManager::PlayAnimationTime(target, First(2), 0, true, host));
    // Neither callback may run for a refused animation, not even for the first frame, which is
    // otherwise set during the call.
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(completes, 0);
}

TEST(SpriteSheetSOTest, ReverseListIsANewReversedSequence) {
    auto texture = engine::Texture2D::Create(2, 2);
    auto a = Sprite::Create(texture), b = Sprite::Create(texture), c = Sprite::Create(texture);
    WUXLib::SpriteSheetSO sheet;
    EXPECT_TRUE(sheet.ReverseList().empty());
    sheet.SetListSprites({a, b, c});
    const Sprites reversed = sheet.ReverseList();
    EXPECT_EQ(reversed, (Sprites{c, b, a}));
    EXPECT_EQ(sheet.ListSprites(), (Sprites{a, b, c})) << "the sheet keeps its order";
}

TEST_F(AnimationSheetTest, TheDemonstrationPlaysBothTargetsUntilTheSpaceBar) {
    // The demonstration is stopped by a key press, so the input subsystem has to be running before
    // the frames are.
    engine::Engine::AddSubsystem(&engine::Input::subsystem());
    auto* sheet = engine::Resources::Add("Sheets/Test", std::make_unique<WUXLib::SpriteSheetSO>());
    sheet->listSprites = First(5);
    auto* go = engine::GameObject::Create<engine::RectTransform>("Demo");
    auto* image = go->AddComponent<engine::Image>();
    auto* demo = go->AddComponent<WUXLib::TestAnimationSheet>();
    // The fields are filled before the first frame because Start runs in that frame and begins
    // both animations.
    demo->image = image;
    demo->spriteRend = target;
    demo->textureSheet = sheet;
    Frames(1, 0.04f);  // Start runs
    ASSERT_TRUE(engine::IsRunning(demo->imageCorou));
    ASSERT_TRUE(engine::IsRunning(demo->spriteRendCorou));
    EXPECT_TRUE(log->Contains("frame: 1"));
    Frames(6, 0.04f);
    EXPECT_TRUE(log->Contains("frame: 5"));
    int firsts = 0;
    // Each matching line adds 1. A second "frame: 1" appears only when the sheet has started over.
    for (const auto& line : log->lines()) firsts += line.text == "frame: 1";
    EXPECT_EQ(firsts, 2) << "looping";
    EXPECT_FALSE(log->Contains("On done")) << "a loop never completes";

    engine::InputSimulator input;
    input.KeyPress(engine::KeyCode::Space);
    Frames(2, 0.04f);
    EXPECT_FALSE(engine::IsRunning(demo->imageCorou));
    EXPECT_FALSE(engine::IsRunning(demo->spriteRendCorou));
}

}  // namespace
