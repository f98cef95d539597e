// The first network's app-open, interstitial and rewarded adapters over its stand-in: load, show, close and
// reward orders, the retry schedule, load completions that are not a clean fill, a held ad that can no longer
// be shown, and ads disabled.
#include <gtest/gtest.h>

#include "admob/Control.h"
#include "admob/FullScreenAd.h"
#include "core/Time.h"
#include "kelbo/ads/AdapterJournal.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/admob/AdmobAdAppOpen.h"
#include "kelbo/ads/admob/AdmobAdInterstitial.h"
#include "kelbo/ads/admob/AdmobAdRewardedVideo.h"

using namespace Kelbo;
using namespace ads_test;
using sdk::admob::AdEvent;
using sdk::admob::Control;
using sdk::admob::Format;
using sdk::admob::LoadOutcome;

namespace {

// Each format's adapter, the stand-in's name for it, and its Show (the rewarded video's takes a reward
// callback too).
struct AppOpenCase {
    using Ad = AdmobAdAppOpen;
    static constexpr Format format = Format::AppOpen;
    // The unnamed last callback exists only to give the three cases one signature, so that a typed
    // test can pass a reward callback without knowing its format; here it is dropped.
    static void Show(Ad& ad, const std::string& placement, AdCallback onShowed, AdCallback) {
        ad.Show(placement, std::move(onShowed));
    }
    // Goes past the adapter to the ad object it holds, so the ad is used up without the adapter's
    // own Show ever running.
    static void ShowHeldDirectly(Ad& ad) { ad.heldAd()->Show(); }
};
struct InterstitialCase {
    using Ad = AdmobAdInterstitial;
    static constexpr Format format = Format::Interstitial;
    static void Show(Ad& ad, const std::string& placement, AdCallback onShowed, AdCallback) {
        ad.Show(placement, std::move(onShowed));
    }
    static void ShowHeldDirectly(Ad& ad) { ad.heldAd()->Show(); }
};
struct RewardedCase {
    using Ad = AdmobAdRewardedVideo;
    static constexpr Format format = Format::Rewarded;
    static void Show(Ad& ad, const std::string& placement, AdCallback onShowed, AdCallback onReward) {
        ad.Show(placement, std::move(onShowed), std::move(onReward));
    }
    static void ShowHeldDirectly(Ad& ad) { ad.heldAd()->Show(nullptr); }
};

// One fixture serves the three formats. Its base depends on the template argument, so the typed
// tests must reach every inherited member through this->; a bare name would not be looked up
// there.
template <class Case>
class AdmobFullScreenTest : public AdTest {
protected:
    using Ad = typename Case::Ad;
    // Leaves Init to the tests, because Init already makes the first request: its outcome must be
    // queued and any disabling flag set beforehand. The journal is attached here so that not even
    // the first report is missed.
    void SetUp() override {
        AdTest::SetUp();
        ad = Make<Ad>("ad");
        journal.Attach(*ad);
    }
    // Init with the next load scripted, and the frame that delivers it.
    void InitWith(LoadOutcome outcome) {
        // Has to precede Init, whose request takes the queued outcome.
        Control::QueueLoad(Case::format, outcome);
        ad->Init("unit");
        Frames(1);
    }
    // Counts requests made, not loads completed, so it rises as soon as the adapter asks and shows
    // retries and reloads before their results arrive.
    int Requests() const { return Control::Count("Load"); }

    Ad* ad = nullptr;
    AdapterJournal journal;
};

using Formats = testing::Types<AppOpenCase, InterstitialCase, RewardedCase>;
TYPED_TEST_SUITE(AdmobFullScreenTest, Formats);

TYPED_TEST(AdmobFullScreenTest, LoadShowAndCloseReportInOrderAndTheNextAdIsAlreadyRequested) {
    this->InitWith(LoadOutcome::Fill());
    EXPECT_EQ(this->journal.Take(), std::vector<std::string>{"load Success"});  // no network name
    ASSERT_TRUE(this->ad->IsReady());

    // Events are scripted before the Show that plays them and arrive in this order in the
    // following frame. The value 2500 is journaled as 0.0025, so the adapter divides it by
    // 1,000,000.
    Control::QueueShow(TypeParam::format, {AdEvent::Paid(2500), AdEvent::Closed()});
    // Meant for the request that the close sets off, not for the show; it is delivered one frame
    // after the close.
    Control::QueueLoad(TypeParam::format, LoadOutcome::Fill());
    // Both probes start at values the expectations below reject, so a callback that never runs
    // cannot pass unnoticed.
    int requestsInCallback = -1;
    bool readyInCallback = true;
    std::vector<AdResult> shown;
    TypeParam::Show(
        *this->ad, "game_over",
        [&](const AdResult& r) {
            shown.push_back(r);
            requestsInCallback = this->Requests();
            readyInCallback = this->ad->IsReady();
        },
        nullptr);
    // Show returns before anything is reported; the scripted events need a frame.
    EXPECT_TRUE(shown.empty());
    this->Frames(1);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces. Lists with a single element do without them.
    EXPECT_EQ(this->journal.Take(),
              (std::vector<std::string>{"paid 0.0025 AdMob", "show Success game_over AdMob"}));
    // Must stop the test on failure, since the lines below index the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].adFormat, std::string(this->ad->_adFormat()));
    EXPECT_EQ(shown[0].advertiser, AdvertiserType::Admob);
    EXPECT_EQ(shown[0].adUnitId, "unit");
    EXPECT_EQ(requestsInCallback, 2) << "the next ad is requested before the caller hears of the close";
    // The replacement has been requested by now but not delivered, so a caller that asks for
    // another show straight from its callback finds nothing ready.
    EXPECT_FALSE(readyInCallback);
    EXPECT_EQ(Control::Count("Destroy"), 1) << "the shown ad is let go before the next request";
    EXPECT_TRUE(this->journal.AllOnThisThread());

    this->Frames(1);
    EXPECT_EQ(this->journal.Take(), std::vector<std::string>{"load Success"});
    EXPECT_TRUE(this->ad->IsReady());
}

// A display failure ends the show just as a close does: the caller gets exactly one result, and
// the adapter asks for a replacement. The journal line carries the error code, its message and the
// placement, but no network name.
TYPED_TEST(AdmobFullScreenTest, DisplayFailureReportsFailedAndLoadsTheNextAd) {
    this->InitWith(LoadOutcome::Fill());
    // Drops the load's line, so that the next Take holds only what the show reports.
    this->journal.Take();
    Control::QueueShow(TypeParam::format, {AdEvent::FailedToShow(7, "cannot show")});
    CallbackLog caller;
    TypeParam::Show(*this->ad, "inter_loop", caller.callback(), nullptr);
    this->Frames(1);
    EXPECT_EQ(this->journal.Take(), std::vector<std::string>{"show Failed 7 cannot show inter_loop"});
    EXPECT_EQ(caller.results.size(), 1u);
    // One request from Init and one after the failed display.
    EXPECT_EQ(this->Requests(), 2);
}

TYPED_TEST(AdmobFullScreenTest, FailedLoadsAreRetriedAfterTwoToSixtyFourSecondsAndASuccessStartsAgain) {
    // Seven failures cover every wait up to the repeated 64, the fill resets the schedule, and the
    // last failure shows that it starts over. Seven failures give seven waits, because the eighth
    // request is the one that is filled.
    for (int i = 0; i < 7; ++i) Control::QueueLoad(TypeParam::format, LoadOutcome::NoFill());
    Control::QueueLoad(TypeParam::format, LoadOutcome::Fill());
    Control::QueueLoad(TypeParam::format, LoadOutcome::NoFill());
    bool scheduledBeforeReport = true;
    // Looks at the adapter from inside the report: the retry must be pending by the time listeners
    // hear of the failure. Combining with &= keeps a single miss from being hidden by later good
    // reports.
    this->journal.load.AddListener(WUXLib::Callback<const AdResult&>([&](const AdResult& r) {
        if (r.type == AdResultType::Failed) scheduledBeforeReport &= this->ad->IsInvoking("Load");
    }));
    this->ad->Init("unit");
    // The first entry is the request Init has just made; each later entry is a retry or the one
    // explicit Load.
    std::vector<float> requestTimes{engine::Time::time()};
    // Sets both the frame length and the tolerance. A result arrives a frame after its request and
    // the retry fires on a frame boundary, so each gap may be off by up to two frames, 0.1 s.
    const float dt = 0.05f;
    // The waits add up to 190 s, plus 2 s for the last retry, so the 400 s limit is reached only
    // when the schedule is wrong. It then ends the loop, and the size check fails the test.
    while (requestTimes.size() < 10 && engine::Time::time() < 400) {
        const int before = this->Requests();
        this->Frames(1, dt);
        // The request made in this frame's delayed invocations.
        if (this->Requests() > before) requestTimes.push_back(engine::Time::time());
        // After the success, ask for one more at once: it fails, and its retry waits 2 s again.
        if (this->ad->IsReady()) {
            // Recorded by hand because this request is made after the frame's comparison; the next
            // pass already includes it in its starting count, so it is not entered twice.
            requestTimes.push_back(engine::Time::time());
            this->ad->Load();
        }
    }
    ASSERT_EQ(requestTimes.size(), 10u);
    // The wait doubles from 2 s and stops growing at 64 s, which is why 64 appears twice: the
    // sixth failure reaches the cap and the seventh stays on it.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(requestTimes[i + 1] - requestTimes[i], expected[i], 2 * dt) << i;
    // Entry 8 is the explicit Load after the fill and entry 9 its retry. Without the reset this
    // gap would be 64 s.
    EXPECT_NEAR(requestTimes[9] - requestTimes[8], 2, 2 * dt) << "after a success the waits start again";
    EXPECT_TRUE(scheduledBeforeReport);
}

TYPED_TEST(AdmobFullScreenTest, AHeldAdThatCanNoLongerBeShownIsReplacedAtTheShow) {
    this->InitWith(LoadOutcome::Fill());
    this->journal.Take();
    Control::QueueShow(TypeParam::format, {});  // stays "on screen" elsewhere: no notification comes
    // Uses up the ad behind the adapter's back, leaving it with an object it still holds but can
    // no longer show.
    TypeParam::ShowHeldDirectly(*this->ad);
    EXPECT_FALSE(this->ad->IsReady());

    // Serves the request that the refused Show makes on its own.
    Control::QueueLoad(TypeParam::format, LoadOutcome::Fill());
    CallbackLog caller;
    TypeParam::Show(*this->ad, "game_over", caller.callback(), nullptr);
    // No frame has run since the Show, so the Unavailable answer was given inside the call.
    ASSERT_EQ(caller.results.size(), 1u);
    EXPECT_EQ(caller.results[0].type, AdResultType::Unavailable);
    // The stale ad is destroyed, not merely forgotten; with the replacement this makes one Destroy
    // and two requests.
    EXPECT_EQ(Control::Count("Destroy"), 1);
    EXPECT_EQ(this->Requests(), 2);
    this->Frames(1);
    EXPECT_TRUE(this->ad->IsReady()) << "the next Show can succeed";
}

TYPED_TEST(AdmobFullScreenTest, DisabledAdNeverRequestsAndAnswersUnavailable) {
    // Set before Init, which would otherwise send the first request at once.
    this->ad->adDisabled = BoolReference(true);
    this->ad->Init("unit");
    // Gives any queued or delayed request the chance to appear before the count is taken as zero.
    this->Frames(2);
    EXPECT_EQ(this->Requests(), 0);
    EXPECT_FALSE(this->ad->IsReady());
    CallbackLog caller;
    TypeParam::Show(*this->ad, "game-loading", caller.callback(), nullptr);
    ASSERT_EQ(caller.results.size(), 1u);
    EXPECT_EQ(caller.results[0].type, AdResultType::Unavailable);
    // Even a refusal names the placement it was asked for.
    EXPECT_EQ(caller.results[0].placement, "game-loading");
}

// Completions that are not a clean fill: each is a failed load, and an ad that comes with an error is
// destroyed rather than kept.
struct CompletionCase {
    // Becomes the test's name suffix, which gtest limits to letters, digits and underscores, so it
    // is kept apart from the message text.
    const char* name;
    LoadOutcome outcome;
    // The whole journal line expected, with error code and message where there are any.
    const char* line;
    // Destroy calls expected: 1 only when an ad object arrived and had to be discarded.
    int destroyed;
};

class AdmobCompletionTest : public AdTest, public testing::WithParamInterface<CompletionCase> {};

TEST_P(AdmobCompletionTest, IsAFailedLoadWithARetry) {
    auto* ad = Make<AdmobAdInterstitial>("inter");
    AdapterJournal journal;
    journal.Attach(*ad);
    Control::QueueLoad(Format::Interstitial, GetParam().outcome);
    ad->Init("unit");
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{GetParam().line});
    // Holds for the ad that came with an error too; keeping it would let a later Show use an ad
    // whose load was reported as failed.
    EXPECT_EQ(ad->heldAd(), nullptr);
    EXPECT_EQ(Control::Count("Destroy"), GetParam().destroyed);
    // Whatever the kind of failure, a retry is pending.
    EXPECT_TRUE(ad->IsInvoking("Load"));
}

// With neither an ad nor an error there is no code or text to pass on, so the line is a bare "load
// Failed". An ad with error 9 is reported like a plain error, yet is the one case that expects a
// Destroy.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdmobCompletionTest,
    testing::Values(
        CompletionCase{"Error", LoadOutcome::Fail(2, "network down"), "load Failed 2 network down", 0},
        CompletionCase{"NoFill", LoadOutcome::NoFill(), "load Failed 3 No fill", 0},
        CompletionCase{"NeitherAdNorError", LoadOutcome::Empty(), "load Failed", 0},
        CompletionCase{"AdWithError", LoadOutcome::FillWithError(9, "odd"), "load Failed 9 odd", 1}),
    [](const auto& info) { return std::string(info.param.name); });

class AdmobRewardedTest : public AdTest {
protected:
    // Brings the adapter to the point where an ad is held and the journal is empty, so each test
    // scripts only the show.
    void SetUp() override {
        AdTest::SetUp();
        ad = Make<AdmobAdRewardedVideo>("rewarded");
        journal.Attach(*ad);
        Control::QueueLoad(Format::Rewarded, LoadOutcome::Fill());
        ad->Init("unit");
        Frames(1);
        journal.Take();
    }
    AdmobAdRewardedVideo* ad = nullptr;
    AdapterJournal journal;
    // Separate logs for the two callbacks, so that a reward delivered to the wrong one shows up in
    // the counts.
    CallbackLog shown, rewarded;
};

TEST_F(AdmobRewardedTest, RewardIsReportedBeforeTheCloseWithTheSamePlacement) {
    Control::QueueShow(Format::Rewarded, {AdEvent::RewardEarned(), AdEvent::Closed()});
    ad->Show("reward_loopHAMMER", shown.callback(), rewarded.callback());
    Frames(1);
    // The journal keeps the order of arrival, so this checks the sequence as well as the contents;
    // the reward line repeats the placement given to Show.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"reward reward_loopHAMMER AdMob",
                                                        "show Success reward_loopHAMMER AdMob"}));
    EXPECT_EQ(rewarded.results.size(), 1u);
    EXPECT_EQ(shown.results.size(), 1u);
}

TEST_F(AdmobRewardedTest, ClosedWithoutARewardIsStillASuccessfulShowAndNoReward) {
    Control::QueueShow(Format::Rewarded, {AdEvent::Closed()});
    ad->Show("buy_tool_HAMMER", shown.callback(), rewarded.callback());
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"show Success buy_tool_HAMMER AdMob"});
    // The reward callback was passed and must stay silent: a close alone grants nothing, although
    // the show itself counts as a success.
    EXPECT_TRUE(rewarded.results.empty());
}

}  // namespace
