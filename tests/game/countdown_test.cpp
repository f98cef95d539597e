// The play-time countdown that opens the timed tool offer: its arithmetic of stop, resume and reset, and the
// game manager's relays of the bus events to it over a real round.
#include <gtest/gtest.h>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/const/SceneConst.h"
#include "game/controllers/CountDownTimeInterLoop.h"
#include "game/eventmaster/EventManager.h"
#include "gameplay_fixture.h"
#include "support/Fixture.h"

namespace {

using FyxCommon::SceneManagerWrapper;
using Game::CountDownTimeInterLoop;
using Game::SceneConst;

// The countdown moves in whole frames, so the tests allow a few of these, about 0.0167 s each,
// where an exact value would depend on how the steps fall.
constexpr float kFrame = 1.0f / 60.0f;

// Holds one countdown of 10 s in a bare scene. An empty scene is registered under the offer's
// name, so the offer can open here without its real content.
class CountdownTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Game");
        engine::SceneManager::Register(SceneConst::InterToolPanel, [](engine::Scene&) {});
        auto* go = engine::GameObject::Create("Countdown");
        go->SetActive(false);  // wired before it is created
        countdown = go->AddComponent<CountDownTimeInterLoop>();
        // The period has to be in place before the object is activated: the first test reads 10 s
        // from currentTime() before anything has started the countdown.
        countdown->countdownTime = Kelbo::FloatReference(10.0f);
        go->SetActive(true);
    }
    // The offer counts as open as soon as its scene is loaded; what the scene contains plays no
    // part.
    bool offerOpen() const { return SceneManagerWrapper::IsSceneLoaded(SceneConst::InterToolPanel); }

    CountDownTimeInterLoop* countdown = nullptr;
};

// 9.9 s of the 10 leave about 0.1 s, so the offer must still be closed; 0.2 s more crosses zero,
// opens it and ends the routine. The last frame may overshoot, which is why the time is checked as
// at most 0 and not as equal to it.
TEST_F(CountdownTest, RunsDownPlayTimeAndOpensTheOfferAtZero) {
    EXPECT_FLOAT_EQ(countdown->currentTime(), 10.0f);
    countdown->StartCountdown();
    Seconds(9.9f);
    EXPECT_FALSE(offerOpen());
    EXPECT_TRUE(countdown->isRunning());
    Seconds(0.2f);
    EXPECT_TRUE(offerOpen());
    EXPECT_FALSE(countdown->isRunning());
    EXPECT_LE(countdown->currentTime(), 0.0f);
}

TEST_F(CountdownTest, StopKeepsTheTimeAndEveryResumeTakesOneFrameAtOnce) {
    countdown->StartCountdown();
    Seconds(3.0f);
    countdown->StopCountdown();
    // Read back instead of taken as exactly 7, because starting and stepping work in whole frames;
    // the later checks need the exact remainder.
    const float left = countdown->currentTime();
    EXPECT_NEAR(left, 7.0f, 2 * kFrame);
    // Thirty seconds is longer than the whole period, so a routine still running after the stop
    // would have opened the offer by now.
    Seconds(30.0f);
    EXPECT_FLOAT_EQ(countdown->currentTime(), left);
    countdown->ResumeCountdown();
    // No frame runs between the resume and this check: the routine takes its first frame inside
    // the call itself.
    EXPECT_FLOAT_EQ(countdown->currentTime(), left - engine::Time::deltaTime());
    countdown->ResumeCountdown();  // a second resume restarts the routine: one more frame taken
    EXPECT_FLOAT_EQ(countdown->currentTime(), left - 2 * engine::Time::deltaTime());
    EXPECT_TRUE(countdown->isRunning());
}

TEST_F(CountdownTest, GameTimeFrozenFreezesTheCountdown) {
    countdown->StartCountdown();
    engine::Time::SetTimeScale(0);
    Seconds(5.0f);
    // Five seconds of frames pass at time scale 0; the one frame of tolerance leaves room for what
    // the start itself takes before the scale changes.
    EXPECT_NEAR(countdown->currentTime(), 10.0f, kFrame);
    engine::Time::SetTimeScale(1);
}

TEST_F(CountdownTest, ResetStartsOverFromTheFullPeriod) {
    countdown->StartCountdown();
    Seconds(4.0f);
    countdown->countdownTime.Value(6.0f);  // a period tuned meanwhile counts from the next reset
    // The reset reads the period anew and starts the routine in the same call, so one frame is
    // already gone from the 6 s.
    countdown->ResetCountdown();
    EXPECT_FLOAT_EQ(countdown->currentTime(), 6.0f - engine::Time::deltaTime());
    EXPECT_TRUE(countdown->isRunning());
}

TEST_F(CountdownTest, StartOrResumeWithNoTimeLeftOpensTheOfferAtOnce) {
    countdown->StartCountdown();
    Seconds(10.1f);
    ASSERT_TRUE(offerOpen());
    SceneManagerWrapper::Close(SceneConst::InterToolPanel);
    // The close is given two frames to take effect, since the check below needs the scene really
    // unloaded.
    Frames(2);
    ASSERT_FALSE(offerOpen());

    countdown->ResumeCountdown();
    EXPECT_TRUE(offerOpen());  // asked for in this very frame
    EXPECT_FALSE(countdown->isRunning());

    // While it is open, a further resume's opening fails and changes nothing else.
    countdown->StartCountdown();
    Frames(2);
    EXPECT_TRUE(offerOpen());
    EXPECT_LE(countdown->currentTime(), 0.0f);
}

}  // namespace

namespace gameplay_test {
namespace {

using Game::EventManager;
using Game::EventName;

// Runs the same countdown inside a real round, where the game manager owns it and passes the bus
// events on to it.
class CountdownRelayTest : public GamePlayTest {
protected:
    CountDownTimeInterLoop& countdown() const { return *gm->countDownTimeInter; }
};

TEST_F(CountdownRelayTest, TheRoundStartsItAndTheBusStopsResumesAndResetsIt) {
    // The period is read from the variables, so this test holds for whatever value the config
    // gives.
    const float period = vars.toolOfferCountdown->Value();
    EXPECT_TRUE(countdown().isRunning());  // since the first item
    EXPECT_LT(countdown().currentTime(), period);

    EventManager::TriggerEvent(EventName::StopInterLoop);
    EXPECT_FALSE(countdown().isRunning());
    const float left = countdown().currentTime();
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(countdown().currentTime(), left);

    EventManager::TriggerEvent(EventName::ResumeInterLoop);
    EXPECT_TRUE(countdown().isRunning());
    Seconds(2.0f);
    // Two seconds of play take two seconds off; the three frames of tolerance cover the frame
    // taken at once by the resume and the rounding of the steps.
    EXPECT_NEAR(countdown().currentTime(), left - 2.0f, 3 * kFrame);

    EventManager::TriggerEvent(EventName::ResetInterLoop);
    // This can be exact because the event is handled before TriggerEvent returns and no frame
    // follows it.
    EXPECT_FLOAT_EQ(countdown().currentTime(), period - engine::Time::deltaTime());
}

TEST_F(CountdownRelayTest, TheRoundsEndStopsItAndReplayResetsIt) {
    Seconds(3.0f);
    EventManager::TriggerEvent(EventName::FinishGame);
    EXPECT_FALSE(countdown().isRunning());
    Seconds(1.0f);
    EventManager::TriggerEvent(EventName::Replay);
    Seconds(1.0f);
    EXPECT_TRUE(countdown().isRunning());
    // With a period of 120 s this asks for more than 119 s left. A countdown that had merely gone
    // on after the first 3 s of play would stand near 117 s.
    EXPECT_GT(countdown().currentTime(), vars.toolOfferCountdown->Value() - 1.0f);
}

// Pins the default itself, which the tests above deliberately leave open by reading the period
// from the variables.
TEST_F(CountdownRelayTest, ThePeriodComesFromTheRemoteConfigDefaults) {
    EXPECT_FLOAT_EQ(vars.toolOfferCountdown->Value(), 120.0f);  // assets/remote_config.json
}

}  // namespace
}  // namespace gameplay_test
