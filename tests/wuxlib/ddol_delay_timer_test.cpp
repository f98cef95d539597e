#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Application.h"
#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "support/Fixture.h"
#include "wuxlib/common/DDOL.h"
#include "wuxlib/common/DelayCallMaster.h"
#include "wuxlib/common/Timer.h"

using namespace engine;
using WUXLib::DDOL;
using WUXLib::DelayCallMaster;
using WUXLib::Timer;

namespace {

struct Host : Component {};

class LaterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::Register("A", [](Scene&) {});
        SceneManager::LoadScene("A");
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Quarter-second frames keep the clock exact.
    void Quarter(int n = 1) { Frames(n, 0.25f); }
    Host* host = nullptr;
};

TEST_F(LaterTest, DdolIsOneObjectAcrossScenes) {
    DDOL* first = DDOL::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "DDOL");
    SceneManager::LoadScene("A");
    Frames(1);
    EXPECT_EQ(DDOL::Instance(), first);
    int named = 0;
    for (GameObject* g : SceneManager::persistentScene()->GetRootGameObjects()) named += g->name() == "DDOL";
    EXPECT_EQ(named, 1);
}

TEST_F(LaterTest, DdolRelaysPauseAndQuitPastAFailingSubscriber) {
    std::vector<std::string> calls;
    DDOL* ddol = DDOL::Instance();
    Frames(1);
    ddol->OnAppPauseE += [&](bool p) { calls.push_back(p ? "pause" : "resume"); };
    ddol->OnAppPauseE += [](bool) { throw std::runtime_error("save failed"); };
    WUXLib::Callback<bool> last = [&](bool) { calls.push_back("last"); };
    ddol->OnAppPauseE += last;
    ddol->OnAppQuitE += [&] { calls.push_back("quit"); };
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    ddol->OnAppPauseE -= last;
    Application::NotifyPause(true);
    Application::Quit();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "last", "resume", "last", "pause", "quit"}));
    EXPECT_TRUE(log->Contains("save failed", LogLevel::Error));
}

TEST_F(LaterTest, WaitAndDoCallsOnceAfterItsTimeUnlessCancelled) {
    int scaled = 0, real = 0, cancelled = 0;
    host->StartCoroutine(DelayCallMaster::WaitAndDoIE(1.0f, [&] { ++scaled; }));
    host->StartCoroutine(DelayCallMaster::WaitAndDoIE(
        1.0f, [&] { ++real; }, true));
    auto h = host->StartCoroutine(DelayCallMaster::WaitAndDoIE(0.5f, [&] { ++cancelled; }));
    host->StartCoroutine(DelayCallMaster::WaitAndDoIE(0.25f, nullptr));  // empty action: no crash
    Time::SetTimeScale(0.5f);
    Quarter(1);
    host->StopCoroutine(h);
    Quarter(3);
    EXPECT_EQ(real, 1);    // one real second
    EXPECT_EQ(scaled, 0);  // half a scaled second
    Quarter(4);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(LaterTest, RepeatCallCountsRoundsAndEndsAfterTheLastWait) {
    std::vector<int> rounds;
    auto h = host->StartCoroutine(DelayCallMaster::RepeatCall(0.5f, 3, [&](int r) { rounds.push_back(r); }));
    EXPECT_EQ(rounds, std::vector<int>{0});  // the first call is at once
    Quarter(4);
    EXPECT_EQ(rounds, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(IsRunning(h));  // still in its last wait
    Quarter(2);
    EXPECT_FALSE(IsRunning(h));

    int none = 0;
    auto zero = host->StartCoroutine(DelayCallMaster::RepeatCall(0.5f, 0, [&](int) { ++none; }));
    EXPECT_FALSE(IsRunning(zero));
    EXPECT_EQ(none, 0);

    int forever = 0;
    host->StartCoroutine(DelayCallMaster::RepeatCall(0.25f, WUXLib::Callback<>([&] { ++forever; })));
    Quarter(10);
    EXPECT_EQ(forever, 11);
    Object::Destroy(&host->gameObject());
    Quarter(1);
    Quarter(4);
    EXPECT_EQ(forever, 12);  // the frame of the destruction still ran it; nothing after
}

TEST_F(LaterTest, FrameWaits) {
    std::vector<std::string> calls;
    host->StartCoroutine(DelayCallMaster::WaitForFrame([&] { calls.push_back("next frame"); }));
    host->StartCoroutine(DelayCallMaster::WaitForFrame([&] { calls.push_back("now"); }, 0));
    host->StartCoroutine(DelayCallMaster::WaitForFrame([&] { calls.push_back("third frame"); }, 3));
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "next frame"}));
    Frames(1);
    EXPECT_EQ(calls.size(), 2u);  // not one frame early
    Frames(1);
    EXPECT_EQ(calls.back(), "third frame");

    int endOfFrame = 0;
    host->StartCoroutine(DelayCallMaster::WaitForEndOfFrame([&] { ++endOfFrame; }));
    EXPECT_EQ(endOfFrame, 0);
    Frames(1);
    EXPECT_EQ(endOfFrame, 1);
}

struct TimerLog {
    std::vector<std::string> events;
    void Wire(Timer& t) {
        t.OnStart = [this] { events.push_back("start"); };
        t.OnTimeChange = [this](int v) { events.push_back(std::to_string(v)); };
        t.OnDone = [this] { events.push_back("done"); };
    }
};

TEST_F(LaterTest, TimerTicksOncePerSecond) {
    Timer timer(host);
    TimerLog log;
    log.Wire(timer);
    timer.Start(3);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "3"}));
    EXPECT_TRUE(timer.IsRunning);
    Quarter(3);
    EXPECT_EQ(log.events.size(), 2u);
    Quarter(1);
    EXPECT_EQ(log.events.back(), "2");
    Quarter(8);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "3", "2", "1", "0", "done"}));
    EXPECT_FALSE(timer.IsRunning);
    EXPECT_EQ(timer.CurrentTime(), 0);
}

TEST_F(LaterTest, TimerPauseHoldsAtTheSecondAndCostsOneMore) {
    Timer timer(host);
    TimerLog log;
    log.Wire(timer);
    timer.Start(3);
    timer.PauseClock = true;
    Quarter(12);  // three seconds held
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "3"}));
    timer.PauseClock = false;
    Quarter(1);  // noticed in the next frame, then a full second
    Quarter(3);
    EXPECT_EQ(log.events.back(), "3");
    Quarter(1);
    EXPECT_EQ(log.events.back(), "2");
}

TEST_F(LaterTest, TimerStopAndRestart) {
    Timer timer(host);
    TimerLog log;
    log.Wire(timer);
    timer.Start(0);  // all within Start
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "0", "done"}));

    log.events.clear();
    timer.Start(5);
    Quarter(4);
    timer.Start(2);  // restart: no done for the first count
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "5", "4", "start", "2"}));
    timer.Stop();
    Quarter(12);
    EXPECT_EQ(log.events.back(), "2");
    EXPECT_FALSE(timer.IsRunning);

    timer.Stop(true);
    EXPECT_EQ(log.events.back(), "done");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "done"), 1);
}

TEST_F(LaterTest, TimerEndsSilentlyWithItsHost) {
    Timer timer(host);
    TimerLog log;
    log.Wire(timer);
    timer.Start(2);
    Object::Destroy(&host->gameObject());
    Quarter(12);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "2"}));
    EXPECT_TRUE(timer.IsRunning);  // left as it was
    timer.Start(1);                // no host: nothing starts
    EXPECT_EQ(log.events.size(), 2u);
}

// A callback that stops or restarts its own timer: the run it ended reports nothing more, and every run
// reports its done once.
TEST_F(LaterTest, TimerStoppedOrRestartedFromItsOwnCallbacks) {
    Timer timer(host);
    TimerLog log;
    log.Wire(timer);
    timer.OnTimeChange = [&](int v) {
        log.events.push_back(std::to_string(v));
        if (v == 1) timer.Stop();
    };
    timer.Start(2);
    Quarter(16);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "2", "1"}));
    EXPECT_FALSE(timer.IsRunning);

    log.Wire(timer);
    log.events.clear();
    int restarts = 0;
    timer.OnDone = [&] {
        log.events.push_back("done");
        if (restarts++ == 0) timer.Start(0);
    };
    timer.Start(0);
    Quarter(8);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "0", "done", "start", "0", "done"}));

    log.events.clear();
    restarts = 0;
    timer.OnDone = [&] {
        log.events.push_back("done");
        if (restarts++ == 0) timer.Start(1);
    };
    timer.Start(0);
    Quarter(12);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "0", "done", "start", "1", "0", "done"}));
    EXPECT_FALSE(timer.IsRunning);

    // The same restart from a done reached by the running count, a frame after its start.
    log.events.clear();
    restarts = 0;
    timer.OnDone = [&] {
        log.events.push_back("done");
        if (restarts++ == 0) timer.Start(0);
    };
    timer.Start(1);
    Quarter(12);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "1", "0", "done", "start", "0", "done"}));
    EXPECT_FALSE(timer.IsRunning);

    // A restart from a tick: the count it replaced ends there.
    log.Wire(timer);
    log.events.clear();
    timer.OnTimeChange = [&](int v) {
        log.events.push_back(std::to_string(v));
        if (v == 2) timer.Start(0);
    };
    timer.Start(2);
    Quarter(12);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "2", "start", "0", "done"}));
}

}  // namespace
