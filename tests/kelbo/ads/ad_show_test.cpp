// Full-screen shows: the hide / block / show-again lists, every outcome to the callback and the event, one
// show at a time, rewards and revenue.
#include <gtest/gtest.h>

#include "core/Time.h"
#include "kelbo/ads/FakeAds.h"

using namespace Kelbo;
using namespace ads_test;

namespace {

// Drives a fake interstitial through full-screen shows and checks what reaches the caller's
// callback, the show event, and the views and ads in its three lists. A test calls Show, then
// plays the network's part with calls such as NetworkClosed or NetworkDisplayFailed, and mostly
// compares whole AdResult values. An ad must be loaded, enabled and unblocked before Show presents
// it; otherwise the caller is answered at once. Parameterised suites cover those refusals,
// rewards, and ads that request nothing.
class AdShowTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        inter = Make<FakeInter>("inter");
        appOpen = Make<FakeAppOpen>("appOpen");
        banner = Make<FakeBanner>("banner");
        mrec = Make<FakeMREC>("mrec");
        // The event log stands beside the caller's own log, so a test can tell an outcome sent to
        // one from an outcome sent to both.
        inter->eventShowResult = &shows.event;
        inter->refBlockDuration = FloatReference(30.0f);
        appOpen->refBlockDuration = FloatReference(10.0f);
        inter->HideListOnShow = {banner, mrec};
        inter->ShowAgainListOnHide = {banner, mrec};
        // inter is in its own block list, so one show keeps it blocked for 30 seconds. A test that
        // needs a second show has to wait that long or clear the list.
        inter->BlockListOnShow = {appOpen, inter};
        inter->Init("inter-unit");
        appOpen->Init("app-open-unit");
        banner->Init("banner-unit");
        mrec->Init("mrec-unit");
        inter->NetworkLoaded();
        appOpen->NetworkLoaded();
        // Only the banner is shown by the game; mrec gets no Show, so the two differ when the ad
        // closes. The banner's calls are then cleared so that tests see only what the full-screen
        // ad causes.
        banner->Show("Defaut");
        banner->calls.clear();
    }
    // Fills in the fields that results of inter share here. Error, network name and revenue keep
    // their defaults, so a test that expects them sets them on the returned copy.
    AdResult Expected(AdResultType type, std::string placement) const {
        AdResult r;
        r.type = type;
        r.advertiser = AdvertiserType::Admob;
        r.adUnitId = "inter-unit";
        r.adFormat = "inter";
        r.placement = std::move(placement);
        return r;
    }

    FakeInter* inter = nullptr;
    FakeAppOpen* appOpen = nullptr;
    FakeBanner* banner = nullptr;
    FakeMREC* mrec = nullptr;
    EventLog shows;
    CallbackLog caller;
};

TEST_F(AdShowTest, ShowHidesViewsBlocksAndReportsSuccessWhenClosed) {
    inter->Show("game_over", caller.callback());
    EXPECT_EQ(inter->presented, 1);
    EXPECT_EQ(banner->calls, (std::vector<std::string>{"hide"}));
    // The hide goes to a listed view even when the game never showed it.
    EXPECT_EQ(mrec->calls, (std::vector<std::string>{"hide"}));
    EXPECT_EQ(appOpen->blockCount(), 1);
    EXPECT_EQ(inter->blockCount(), 1);
    // Presenting reports nothing yet: both logs stay empty until the network says how the show
    // ended.
    EXPECT_TRUE(caller.results.empty());
    EXPECT_TRUE(shows.results.empty());

    // Counted after Show, so the one extra load is tied to the close and not to the show.
    const size_t loadsBefore = inter->loadTimes.size();
    inter->NetworkClosed("AdMob");
    EXPECT_EQ(inter->loadTimes.size(), loadsBefore + 1);  // the next ad is requested
    EXPECT_EQ(banner->calls, (std::vector<std::string>{"hide", "display"}));
    EXPECT_EQ(mrec->calls, (std::vector<std::string>{"hide"}));  // the game never wanted the MREC
    AdResult expected = Expected(AdResultType::Success, "game_over");
    expected.networkName = "AdMob";
    EXPECT_EQ(caller.results, std::vector<AdResult>{expected});
    EXPECT_EQ(shows.results, std::vector<AdResult>{expected});

    // Each blocked ad is free again after its own duration.
    Seconds(10);
    EXPECT_EQ(appOpen->blockCount(), 0);
    EXPECT_EQ(inter->blockCount(), 1);
    // 10 + 20 seconds reach the 30 set for inter, which was still blocked at 10.
    Seconds(20);
    EXPECT_EQ(inter->blockCount(), 0);
}

TEST_F(AdShowTest, DisplayFailureRestoresViewsAndReportsFailed) {
    inter->Show("inter_loopHAMMER", caller.callback());
    inter->NetworkDisplayFailed("7", "display failed");
    AdResult expected = Expected(AdResultType::Failed, "inter_loopHAMMER");
    expected.errorCode = "7";
    expected.errorMessage = "display failed";
    EXPECT_EQ(caller.results, std::vector<AdResult>{expected});
    EXPECT_EQ(shows.results, std::vector<AdResult>{expected});
    // The banner must come back after a failure too, or it would stay hidden behind an ad that
    // never appeared.
    EXPECT_EQ(banner->calls, (std::vector<std::string>{"hide", "display"}));
    // One load comes from Init and one follows the failed display, just as after a normal close.
    EXPECT_EQ(inter->loadTimes.size(), 2u);
}

TEST_F(AdShowTest, DisplayFailureReportedDuringTheShowRequestStillEndsTheShow) {
    // The network answers from inside the present call, before Show has returned. If Show stored
    // the callback or marked itself as showing only after presenting, the result would be lost or
    // the ad would stay marked as showing.
    inter->onPresent = [](FakeInter& a) { a.NetworkDisplayFailed("1", "at once"); };
    inter->Show("p", caller.callback());
    ASSERT_EQ(caller.results.size(), 1u);
    EXPECT_EQ(caller.results[0].type, AdResultType::Failed);
    EXPECT_FALSE(inter->showing());
}

// One state in which a show must be refused. The flags are applied to inter after a first show has
// completed, and the name becomes the suffix of the test.
struct UnreadyCase {
    const char* name;
    bool loaded;
    bool blocked;
    bool disabled;
};

class AdUnavailableTest : public AdShowTest, public testing::WithParamInterface<UnreadyCase> {};

TEST_P(AdUnavailableTest, ShowReportsUnavailableAtOnceAndTouchesNothing) {
    inter->Show("first", nullptr);  // a show that completes, leaving its placement
    inter->NetworkClosed();
    banner->calls.clear();
    shows.results.clear();
    Seconds(30);  // its own block has passed

    // The flag is set directly, so the blocked and disabled cases have a loaded ad and are refused
    // for their own reason alone.
    inter->loaded = GetParam().loaded;
    if (GetParam().blocked) inter->BlockInDuration(5);
    inter->adDisabled = BoolReference(GetParam().disabled);
    // The first show has already blocked appOpen once, so the count is compared with its value
    // just before the refused show.
    const int blocksOnAppOpen = appOpen->blockCount();
    inter->Show("game_over", caller.callback());

    const AdResult expected = Expected(AdResultType::Unavailable, "game_over");
    EXPECT_EQ(caller.results, std::vector<AdResult>{expected});
    EXPECT_EQ(shows.results, std::vector<AdResult>{expected});
    // Still 1 from the first show: the refused one never got as far as presenting.
    EXPECT_EQ(inter->presented, 1);
    EXPECT_TRUE(banner->calls.empty());
    EXPECT_EQ(appOpen->blockCount(), blocksOnAppOpen);
    // The refused placement appears in the result only. The ad itself keeps the placement of the
    // last show that was presented.
    EXPECT_EQ(inter->placement(), "first");
}

// GoogleTest builds test names from these strings, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Unready, AdUnavailableTest,
                         testing::Values(UnreadyCase{"NotLoaded", false, false, false},
                                         UnreadyCase{"LoadedButBlocked", true, true, false},
                                         UnreadyCase{"LoadedButDisabled", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdShowTest, ShowDuringAShowAnswersOnlyTheNewCaller) {
    CallbackLog second;
    inter->Show("game_over", caller.callback());
    inter->loaded = true;  // even with a fresh ad at hand
    inter->Show("inter_loopBOOM", second.callback());

    EXPECT_EQ(inter->presented, 1);
    EXPECT_EQ(second.results, std::vector<AdResult>{Expected(AdResultType::Unavailable, "inter_loopBOOM")});
    // The event hears of the refusal as well, so it already has one entry while the first show is
    // still open.
    EXPECT_EQ(shows.results, second.results);
    EXPECT_TRUE(caller.results.empty());

    // The close belongs to the first show: its caller gets its own placement, which the refused
    // call must not have overwritten.
    inter->NetworkClosed();
    EXPECT_EQ(caller.results, std::vector<AdResult>{Expected(AdResultType::Success, "game_over")});
    EXPECT_EQ(second.results.size(), 1u);
}

TEST_F(AdShowTest, CallbackThatShowsAgainKeepsTheNewShowsCallback) {
    // Each load now fills at once, so an ad is ready again by the time the first callback asks for
    // another show.
    inter->onLoad = [](FakeInter& a) { a.NetworkLoaded(); };
    // With inter still in its own block list, the second show would be refused.
    inter->BlockListOnShow.clear();
    CallbackLog second;
    // Show runs inside the first show's callback. If the close cleared the stored callback after
    // calling it, the second one would be wiped and the second close would reach nobody.
    inter->Show("first", [&](const AdResult& r) {
        caller.results.push_back(r);
        inter->Show("second", second.callback());
    });
    inter->NetworkClosed();
    EXPECT_EQ(inter->presented, 2);
    EXPECT_TRUE(second.results.empty());
    inter->NetworkClosed();
    EXPECT_EQ(caller.results, std::vector<AdResult>{Expected(AdResultType::Success, "first")});
    EXPECT_EQ(second.results, std::vector<AdResult>{Expected(AdResultType::Success, "second")});
}

TEST_F(AdShowTest, CloseWithoutAShowIsIgnored) {
    inter->NetworkClosed();
    inter->Show("p", caller.callback());
    inter->NetworkClosed();
    inter->NetworkClosed();  // repeated
    EXPECT_EQ(caller.results.size(), 1u);
    EXPECT_EQ(shows.results.size(), 1u);
    // One load from Init and one from the real close; the two stray closes request nothing.
    EXPECT_EQ(inter->loadTimes.size(), 2u);
    EXPECT_TRUE(log->Contains("not in progress", engine::LogLevel::Warning));
}

// A component with a method of the callback's signature, to be bound with AdCallback and then
// destroyed while the ad is open.
class Panel : public engine::Component {
public:
    void OnShowed(const AdResult&) { ++calls; }
    int calls = 0;
};

TEST_F(AdShowTest, CallbackOfADestroyedComponentIsSkipped) {
    auto* panel = Make<Panel>("panel");
    inter->Show("close_setting", AdCallback(panel, &Panel::OnShowed));
    // The frame after the destroy runs before the close, so the callback's target is gone when the
    // result arrives.
    engine::Object::Destroy(&panel->gameObject());
    Frames(1);
    inter->NetworkClosed();
    EXPECT_EQ(shows.results.size(), 1u);  // the event still goes out
}

struct RewardCase {
    const char* name;
    bool granted;
};

class AdRewardTest : public AdTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(AdRewardTest, RewardIsReportedOnlyWhenGrantedAndTheShowSucceedsEitherWay) {
    auto* ad = Make<FakeRewarded>("rewarded");
    EventLog shows, rewards;
    ad->eventShowResult = &shows.event;
    ad->eventReceivedRewardResult = &rewards.event;
    ad->Init("rewarded-unit");
    ad->NetworkLoaded();
    CallbackLog onShowed, onReward;
    // The first callback takes the outcome of the show, the second takes the reward alone.
    ad->Show("reward_loopSWITCH", onShowed.callback(), onReward.callback());
    // The reward comes before the close and is separate from it: without one, the close still
    // counts as Success.
    if (GetParam().granted) ad->NetworkRewarded("AdMob");
    ad->NetworkClosed("AdMob");

    AdResult expected;
    expected.type = AdResultType::Success;
    expected.advertiser = AdvertiserType::Admob;
    expected.adUnitId = "rewarded-unit";
    expected.adFormat = "rewarded";
    expected.placement = "reward_loopSWITCH";
    expected.networkName = "AdMob";
    // A granted reward is reported with the same fields as the show's result, so one expected
    // value serves all four logs; without a grant the two reward logs stay empty.
    const std::vector<AdResult> rewarded =
        GetParam().granted ? std::vector<AdResult>{expected} : std::vector<AdResult>{};
    EXPECT_EQ(onReward.results, rewarded);
    EXPECT_EQ(rewards.results, rewarded);
    EXPECT_EQ(onShowed.results, std::vector<AdResult>{expected});
    EXPECT_EQ(shows.results, std::vector<AdResult>{expected});
}

INSTANTIATE_TEST_SUITE_P(Rewards, AdRewardTest,
                         testing::Values(RewardCase{"Granted", true}, RewardCase{"ClosedEarly", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdShowTest, RevenueReportCarriesNoPlacement) {
    EventLog paid;
    inter->eventPaidResult = &paid.event;
    inter->Show("game_over", nullptr);
    inter->OnAdPaid(0.0025f, "AdMob");
    // The ad is open under game_over when the payment arrives, yet the paid report carries neither
    // that placement nor a show outcome: its type is Unavailable.
    AdResult expected = Expected(AdResultType::Unavailable, "");
    expected.networkName = "AdMob";
    expected.revenue = 0.0025f;
    EXPECT_EQ(paid.results, std::vector<AdResult>{expected});
    EXPECT_TRUE(shows.results.empty());
}

struct InertCase {
    const char* name;
    bool disabled;
    const char* adUnitId;
};

class AdInertTest : public AdTest, public testing::WithParamInterface<InertCase> {};

TEST_P(AdInertTest, DisabledOrWithoutAdUnitNothingIsRequested) {
    auto* ad = Make<FakeInter>("inter");
    // Set before Init, because Init is what sends the first request.
    ad->adDisabled = BoolReference(GetParam().disabled);
    ad->Init(GetParam().adUnitId);
    EXPECT_TRUE(ad->loadTimes.empty());
    EXPECT_FALSE(ad->IsReady());
    CallbackLog caller;
    // An ad that can never load still answers its caller, so code waiting for the callback can go
    // on.
    ad->Show("game_over", caller.callback());
    ASSERT_EQ(caller.results.size(), 1u);
    EXPECT_EQ(caller.results[0].type, AdResultType::Unavailable);
    EXPECT_EQ(ad->presented, 0);
}

INSTANTIATE_TEST_SUITE_P(Inert, AdInertTest,
                         testing::Values(InertCase{"Disabled", true, "inter-unit"},
                                         InertCase{"EmptyAdUnit", false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
