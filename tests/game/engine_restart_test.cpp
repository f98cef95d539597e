// A run of the game shut down with its work still going (a tween, a routine, a full-screen ad on screen,
// calls queued for the main thread) leaves nothing behind that reaches the next run: a second start in the
// same process plays as the first did.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "common/Overlay.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/MainThreadQueue.h"
#include "core/Routine.h"
#include "core/Time.h"
#include "core/Wait.h"
#include "kelbo/ads/KelboAdManager.h"
#include "support/GamePlayDriver.h"
#include "support/Steps.h"
#include "support/TempDir.h"
#include "tween/Tweens.h"

namespace {

using testing_support::StepFrames;
using testing_support::StepSeconds;

// What each run's leftover work did, by run.
std::array<int, 2> gRoutineTicks{};
std::array<int, 2> gTweenSteps{};
std::array<int, 2> gAdAnswers{};
int gLateCalls = 0;  // calls posted while the scenes were being destroyed: never run

class Leftover : public engine::Component {
public:
    int run = 0;
    void Start() override { StartCoroutine(Tick()); }
    void OnDestroy() override {
        engine::MainThreadQueue::Post([] { ++gLateCalls; });
    }

private:
    engine::Routine Tick() {
        for (;;) {
            co_await engine::NextFrame();
            ++gRoutineTicks[run];
        }
    }
};

// What a run shows of itself; equal for two runs of the same seed.
struct Print {
    std::vector<int> board;  // the ids in the container
    int score = 0;
    uint32_t managerId = 0;  // the game manager's object slot
    float time = 0;
    bool operator==(const Print&) const = default;
};

struct RunRecord {
    Print print;
    bool frozenAtStart = true;
    bool overlayAtStart = true;
    int queuedCalls = 0;
    bool queuedSawTheScene = false;
};

RunRecord PlayAndShutDown(int run) {
    RunRecord r;
    testing_support::TempDir folder;
    engine::Engine::Init({.headless = true, .seed = 5, .saveDir = folder.path().string()});
    r.frozenAtStart = engine::Engine::frozen();
    r.overlayAtStart = sdk::Overlay::Get().isOpen();
    testing_support::GamePlayDriver game;
    EXPECT_TRUE(game.Start());
    StepSeconds(1);  // the networks start and fill
    for (float x : {-2.0f, 1.5f, -0.5f}) {
        game.DropAt(x);
        StepSeconds(1);
    }
    for (Game::ItemBase* item : game.Board()) r.print.board.push_back(item->id);
    r.print.score = game.data->Score();
    r.print.managerId = game.gm->GetInstanceID();
    r.print.time = engine::Time::time();

    // Work still going at the shutdown.
    auto* leftover = engine::GameObject::Create("Leftover")->AddComponent<Leftover>();
    leftover->run = run;
    engine::Tweens::To([] { return 0.0f; }, [run](float) { ++gTweenSteps[run]; }, 1.0f, 100.0f);
    StepFrames(2);
    auto* ads = Kelbo::KelboAdManager::Instance();
    EXPECT_TRUE(ads->interstitial->IsReady());
    ads->interstitial->Show("restart", [run](const Kelbo::AdResult&) { ++gAdAnswers[run]; });
    StepFrames(1);
    EXPECT_TRUE(engine::Engine::frozen()) << "the ad is on screen";
    engine::MainThreadQueue::Post([&r, manager = engine::Handle<Game::GameManager>(game.gm)] {
        ++r.queuedCalls;
        r.queuedSawTheScene = manager.Get() != nullptr;
    });
    engine::Engine::Shutdown();
    return r;
}

TEST(EngineRestart, ASecondStartInTheSameProcessPlaysAsTheFirst) {
    engine::LogCapture quiet;
    const RunRecord first = PlayAndShutDown(0);
    const auto firstTicks = gRoutineTicks[0], firstSteps = gTweenSteps[0], firstAnswers = gAdAnswers[0];
    EXPECT_GT(firstTicks, 0);
    EXPECT_GT(firstSteps, 0);
    const RunRecord second = PlayAndShutDown(1);

    EXPECT_EQ(second.print, first.print);
    EXPECT_FALSE(first.print.board.empty());
    for (const RunRecord* r : {&first, &second}) {
        EXPECT_FALSE(r->frozenAtStart);
        EXPECT_FALSE(r->overlayAtStart);
        EXPECT_EQ(r->queuedCalls, 1) << "a call queued before the shutdown runs once";
        EXPECT_TRUE(r->queuedSawTheScene) << "and while its scene still exists";
    }
    // The first run's work stopped with it.
    EXPECT_EQ(gRoutineTicks[0], firstTicks);
    EXPECT_EQ(gTweenSteps[0], firstSteps);
    EXPECT_EQ(gAdAnswers[0], firstAnswers);
    EXPECT_EQ(gRoutineTicks[1], firstTicks);
    EXPECT_EQ(gTweenSteps[1], firstSteps);
    EXPECT_EQ(gLateCalls, 0) << "what was posted once the scenes were going is dropped";
    EXPECT_EQ(engine::MainThreadQueue::pending(), 0u);
}

}  // namespace
