// The game's analytics senders: ad results to events and their parameters, the round events from the shared
// variables, and nothing sent before the gate opens; the revenue hook beside them sends nothing.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "firebase/Control.h"
#include "game/tracking/TrackingAd.h"
#include "game/tracking/TrackingRevenue.h"
#include "game/tracking/UserTracking.h"
#include "kelbo/firebase/FirebaseTrackingManager.h"
#include "support/Fixture.h"

using sdk::firebase::Control;
using sdk::firebase::Parameter;

namespace {

// Puts the gate and both senders on one object and binds the round sender to variables the test
// owns. The gate starts shut: each test calls Init itself, so it can also log before that.
class TrackingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Tracking");
        auto* go = engine::GameObject::Create("Tracking");
        // Added but not initialised here; anything logged before a test calls gate->Init() is
        // dropped.
        gate = go->AddComponent<Kelbo::FirebaseTrackingManager>();
        ads = go->AddComponent<Game::TrackingAd>();
        rounds = go->AddComponent<Game::UserTracking>();
        // The references hold the addresses of the fixture's variables, not their values, so a
        // test can change a variable after SetUp and the sender sees it at its next call.
        rounds->roundRef = Kelbo::IntReference(&round);
        rounds->durationRef = Kelbo::IntReference(&duration);
        rounds->scoreRef = Kelbo::IntReference(&score);
        rounds->powerRef = Kelbo::StringReference(&power);
        rounds->maxItemRef = Kelbo::IntReference(&maxItem);
    }
    Kelbo::FirebaseTrackingManager* gate = nullptr;
    Game::TrackingAd* ads = nullptr;
    Game::UserTracking* rounds = nullptr;
    Kelbo::IntVariable round, duration, score, maxItem;
    Kelbo::StringVariable power;
};

// Builds a result with the fixed unit id "unit-1", which the expected parameters repeat. Network
// and revenue default to empty and 0 because only the paid event reports them.
Kelbo::AdResult Result(Kelbo::AdResultType type, const char* format, const char* placement, const char* code,
                       const char* message, const char* network = "", float revenue = 0) {
    Kelbo::AdResult r;
    r.type = type;
    r.adFormat = format;
    r.adUnitId = "unit-1";
    r.placement = placement;
    r.errorCode = code;
    r.errorMessage = message;
    r.networkName = network;
    r.revenue = revenue;
    return r;
}

// One row per event: the sender method to call, the result passed to it, and the exact event
// expected. The method is a member pointer, so a single test body covers the load, show and paid
// senders.
struct AdEventCase {
    const char* name;
    void (Game::TrackingAd::*log)(const Kelbo::AdResult&);
    Kelbo::AdResult result;
    const char* event;
    // In the order sent; the comparison is between vectors, so a reordered parameter fails as a
    // wrong value does.
    std::vector<Parameter> parameters;
};

class TrackingAdTest : public TrackingTest, public testing::WithParamInterface<AdEventCase> {};

TEST_P(TrackingAdTest, SendsTheEventWithItsParametersInOrder) {
    // Has to come before the call, or the event would be dropped and the log stay empty.
    gate->Init();
    const AdEventCase& c = GetParam();
    // Calls the row's member function on the fixture's sender.
    std::invoke(c.log, *ads, c.result);
    const auto events = Control::loggedEvents();
    // Stops the test unless exactly one event was sent, since the next lines index into the list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, GetParam().event);
    EXPECT_EQ(events[0].parameters, GetParam().parameters);
}

using Game::TrackingAd;
using Kelbo::AdResultType;

// The reason is code, space, message: "3" and "No fill" give "3 No fill", and two empty texts
// leave the single space seen in the success and unavailable rows. The paid row expects the float
// widened to double, because 0.0012f widened is not equal to the double literal 0.0012. Its
// Unavailable type appears nowhere in the expected parameters, so the paid event doesn't depend on
// it. The last argument names each case, so the names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Results, TrackingAdTest,
    testing::Values(AdEventCase{"LoadSuccessHasABlankReason",
                                &TrackingAd::LogAdLoadResult,
                                Result(AdResultType::Success, "inter", "", "", ""),
                                "ad_load",
                                {{"ad_type", "inter"},
                                 {"ad_unit_id", "unit-1"},
                                 {"position", ""},
                                 {"result", "Success"},
                                 {"reason", " "}}},
                    AdEventCase{"LoadFailureJoinsCodeAndMessage",
                                &TrackingAd::LogAdLoadResult,
                                Result(AdResultType::Failed, "banner", "", "3", "No fill"),
                                "ad_load",
                                {{"ad_type", "banner"},
                                 {"ad_unit_id", "unit-1"},
                                 {"position", ""},
                                 {"result", "Failed"},
                                 {"reason", "3 No fill"}}},
                    AdEventCase{"UnavailableShowCarriesThePlacement",
                                &TrackingAd::LogAdShowResult,
                                Result(AdResultType::Unavailable, "app_open", "game-loading", "", ""),
                                "ad_show",
                                {{"ad_type", "app_open"},
                                 {"ad_unit_id", "unit-1"},
                                 {"position", "game-loading"},
                                 {"result", "Unavailable"},
                                 {"reason", " "}}},
                    AdEventCase{"PaidWidensTheValueAndSaysUSD",
                                &TrackingAd::LogAdPaid,
                                Result(AdResultType::Unavailable, "rewarded", "", "", "", "Net A", 0.0012f),
                                "ad_paid",
                                {{"ad_type", "rewarded"},
                                 {"ad_unit_id", "unit-1"},
                                 {"ad_network", "Net A"},
                                 {"value", static_cast<double>(0.0012f)},
                                 {"currency", "USD"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets the finish values only after the start was logged, so they can reach the second event only
// if the sender reads them at the call. `power` is never set and must still be sent, as empty
// text, in its place among the five parameters.
TEST_F(TrackingTest, RoundEventsReadTheVariablesAtTheCallAndAnEmptyPowerIsEmptyText) {
    gate->Init();
    round.Value(2);
    rounds->LogRoundStart();
    duration.Value(61);
    score.Value(1234);
    maxItem.Value(7);
    rounds->LogRoundFinish();
    const auto events = Control::loggedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "round_start");
    // Built from int64_t because the expected parameter holds a 64-bit integer, though the
    // variable it comes from is an IntVariable.
    EXPECT_EQ(events[0].parameters, (std::vector<Parameter>{{"round", int64_t{2}}}));
    EXPECT_EQ(events[1].name, "round_finish");
    // The round is still 2 from before the start event; the other numbers were set between the two
    // calls.
    EXPECT_EQ(events[1].parameters, (std::vector<Parameter>{{"round", int64_t{2}},
                                                            {"duration", int64_t{61}},
                                                            {"score", int64_t{1234}},
                                                            {"power", ""},
                                                            {"max_item", int64_t{7}}}));
}

// Logs from both senders with the gate shut, then opens it. A queue would release two events at
// Init and make the final count 3; dropping them leaves 0 and then 1.
TEST_F(TrackingTest, EventsBeforeTheGateAreDroppedNotQueued) {
    rounds->LogRoundStart();
    ads->LogAdLoadResult(Result(AdResultType::Success, "inter", "", "", ""));
    gate->Init();
    EXPECT_TRUE(Control::loggedEvents().empty());
    rounds->LogRoundStart();
    // Also shows that the sender recovers: the call it lost earlier doesn't stop the same call
    // from being sent now.
    EXPECT_EQ(Control::loggedEvents().size(), 1u);
}

// Passes one paid result to both components behind the same open gate. Sending it from the hook as
// well would report the same revenue twice.
TEST_F(TrackingTest, TheRevenueHookSendsNothingWhereTheAdSenderSendsThePaidResult) {
    auto* revenue = gate->gameObject().AddComponent<Game::TrackingRevenue>();
    gate->Init();
    // Carries a network and a revenue above zero, so the hook's silence can't be put down to an
    // empty result.
    const Kelbo::AdResult paid = Result(AdResultType::Success, "inter", "", "", "", "Net A", 0.5f);
    revenue->LogAdPaid(paid);
    EXPECT_TRUE(Control::loggedEvents().empty());
    ads->LogAdPaid(paid);  // the open gate does send, from the sender
    ASSERT_EQ(Control::loggedEvents().size(), 1u);
    EXPECT_EQ(Control::loggedEvents()[0].name, "ad_paid");
}

}  // namespace
