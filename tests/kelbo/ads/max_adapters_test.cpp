// The second network's adapters over its stand-in: full-screen load, show, close and reward orders, the
// retry schedule, the error texts, callbacks from the worker thread acted on only by the main thread's step,
// and the banner and MREC views with their anchors and sizes.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/Time.h"
#include "kelbo/ads/AdapterJournal.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/max/AppLovinAdAppOpen.h"
#include "kelbo/ads/max/AppLovinAdBanner.h"
#include "kelbo/ads/max/AppLovinAdInterstitial.h"
#include "kelbo/ads/max/AppLovinAdMREC.h"
#include "kelbo/ads/max/AppLovinAdRewardedVideo.h"
#include "max/Control.h"
#include "ui/Screen.h"

using namespace Kelbo;
using namespace ads_test;
using sdk::max::AdEvent;
using sdk::max::Control;
using sdk::max::ErrorCode;
using sdk::max::Format;
using sdk::max::LoadOutcome;

namespace {

// Initialises the network and runs a frame before a test makes its first adapter, so that the
// frames a test steps through afterwards belong to the adapter's own work.
class MaxTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        sdk::max::Sdk::InitializeSdk();
        Frames(1);
    }
    AdapterJournal journal;
};

struct AppOpenCase {
    using Ad = AppLovinAdAppOpen;
    static constexpr Format format = Format::AppOpen;
    static void Show(Ad& ad, const std::string& placement, AdCallback onShowed) {
        ad.Show(placement, std::move(onShowed));
    }
};
struct InterstitialCase {
    using Ad = AppLovinAdInterstitial;
    static constexpr Format format = Format::Interstitial;
    static void Show(Ad& ad, const std::string& placement, AdCallback onShowed) {
        ad.Show(placement, std::move(onShowed));
    }
};
struct RewardedCase {
    using Ad = AppLovinAdRewardedVideo;
    static constexpr Format format = Format::Rewarded;
    // Passes no reward callback, because the shared tests cover only what the three formats have
    // in common; rewards have a test of their own further down.
    static void Show(Ad& ad, const std::string& placement, AdCallback onShowed) {
        ad.Show(placement, std::move(onShowed), nullptr);
    }
};

template <class Case>
class MaxFullScreenTest : public MaxTest {
protected:
    using Ad = typename Case::Ad;
    // Stops short of Init, since each test must first queue the outcome that Init's request will
    // take.
    void SetUp() override {
        MaxTest::SetUp();
        ad = Make<Ad>("ad");
        journal.Attach(*ad);
    }
    int Requests() const { return Control::Count("Load"); }
    Ad* ad = nullptr;
};

using Formats = testing::Types<AppOpenCase, InterstitialCase, RewardedCase>;
TYPED_TEST_SUITE(MaxFullScreenTest, Formats);

TYPED_TEST(MaxFullScreenTest, LoadShowAndHiddenReportInOrderWithTheServingNetwork) {
    // The fill names the network that served it, and that name ends the journal lines for the
    // load, the revenue and the show.
    Control::QueueLoad(TypeParam::format, LoadOutcome::Fill("Net A"));
    this->ad->Init("unit");
    this->Frames(1);
    EXPECT_EQ(this->journal.Take(), std::vector<std::string>{"load Success Net A"});
    ASSERT_TRUE(this->ad->IsReady());

    // Here the revenue is passed on unscaled: 0.125 goes in and 0.125 is journaled.
    Control::QueueShow(TypeParam::format, {AdEvent::RevenuePaid(0.125, "exact", "Net A"), AdEvent::Hidden()});
    // Starts at a count no run can produce, and the flag below at true, so both expectations fail
    // unless the callback has run.
    int requestsInCallback = -1;
    bool readyInCallback = true;
    TypeParam::Show(*this->ad, "game_over", [&](const AdResult&) {
        requestsInCallback = this->Requests();
        readyInCallback = this->ad->IsReady();
    });
    this->Frames(1);
    EXPECT_EQ(this->journal.Take(),
              (std::vector<std::string>{"paid 0.125 Net A", "show Success game_over Net A"}));
    // Take empties the text lines but leaves the results, so the last one is still the show.
    EXPECT_EQ(this->journal.results.back().adUnitId, "unit");
    EXPECT_EQ(this->journal.results.back().advertiser, AdvertiserType::Applovin);
    // Init's request and the reload; the second is already out when the caller hears of the close,
    // though its result is not in yet.
    EXPECT_EQ(requestsInCallback, 2);
    EXPECT_FALSE(readyInCallback);
    EXPECT_TRUE(this->journal.AllOnThisThread());
}

TYPED_TEST(MaxFullScreenTest, DisplayFailureReportsFailedWithoutANetworkNameAndReloads) {
    Control::QueueLoad(TypeParam::format, LoadOutcome::Fill());
    this->ad->Init("unit");
    this->Frames(1);
    this->journal.Take();
    Control::QueueShow(TypeParam::format, {AdEvent::DisplayFailed(ErrorCode::DisplayFailed, "gone")});
    // With no caller callback the outcome still has to reach the journal's listeners.
    TypeParam::Show(*this->ad, "inter_loop", nullptr);
    this->Frames(1);
    // The code is journaled by its name rather than its number, and nothing follows the placement
    // because no network name is given for a failed display.
    EXPECT_EQ(this->journal.Take(), std::vector<std::string>{"show Failed DisplayFailed gone inter_loop"});
    EXPECT_EQ(this->Requests(), 2);
}

TYPED_TEST(MaxFullScreenTest, TwoFailedLoadsRetryAfterTwoThenFourSecondsReportingAfterScheduling) {
    Control::QueueLoad(TypeParam::format, LoadOutcome::NoFill());
    Control::QueueLoad(TypeParam::format, LoadOutcome::NoFill());
    // Gets one entry for each load report, so its length also checks how many results have
    // arrived.
    std::vector<bool> scheduled;
    this->journal.load.AddListener(WUXLib::Callback<const AdResult&>(
        [&](const AdResult&) { scheduled.push_back(this->ad->IsInvoking("Load")); }));
    this->ad->Init("unit");
    this->Frames(1);
    // The first failure was delivered by the frame above and its retry is due 2 s later. After
    // 1.95 s nothing may have happened; after 2.05 s the second request must be out.
    this->Seconds(1.95f);
    EXPECT_EQ(this->Requests(), 1);
    this->Seconds(0.1f);
    EXPECT_EQ(this->Requests(), 2);
    // The second wait is 4 s, so the third request falls due at about 6 s after the first failure:
    // still two requests at 5.95 s, three at 6.05 s.
    this->Seconds(3.9f);
    EXPECT_EQ(this->Requests(), 2);
    this->Seconds(0.1f);
    EXPECT_EQ(this->Requests(), 3);
    // Two entries and not three: the third request has been made, but its result has not come in
    // yet.
    EXPECT_EQ(scheduled, (std::vector<bool>{true, true}));
}

// The network's worker thread runs the adapter's callback; the adapter must not change until the main
// thread's step. A listener added after the adapter's runs on the worker thread right after it and looks.
TEST_F(MaxTest, ACallbackOnTheWorkerThreadChangesNothingUntilTheMainThreadsStep) {
    auto* ad = Make<AppLovinAdInterstitial>("inter");
    journal.Attach(*ad);
    Control::QueueLoad(Format::Interstitial, LoadOutcome::NoFill());
    ad->Init("unit");
    std::thread::id seenOn;
    // An impossible count, like the true below it; only the listener on the worker thread can turn
    // them into the values expected later.
    size_t reportsSeen = 99;
    bool retrySeen = true;
    sdk::max::Callbacks::interstitial.loadFailed.Add([&](const std::string&, const sdk::max::ErrorInfo&) {
        seenOn = std::this_thread::get_id();
        reportsSeen = journal.results.size();
        retrySeen = ad->IsInvoking("Load");
    });
    // One frame covers both halves, the network's callback on its worker thread and then the main
    // thread's step that acts on it.
    Frames(1);
    // Without this check the next two would prove little, since the listener might simply have run
    // on the main thread.
    EXPECT_NE(seenOn, std::this_thread::get_id());
    EXPECT_EQ(reportsSeen, 0u);
    EXPECT_FALSE(retrySeen);
    // The same failure that was invisible from the worker thread is reported after the step, on
    // the main thread, with its retry pending.
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"load Failed NoFill No fill"});
    EXPECT_TRUE(journal.AllOnThisThread());
    EXPECT_TRUE(ad->IsInvoking("Load"));
}

struct ErrorTextCase {
    // Used as the test's name suffix. It is separate from the expected text because a text such as
    // "-5001" contains a character gtest does not allow in names.
    const char* name;
    ErrorCode code;
    const char* text;
};

class MaxErrorTextTest : public MaxTest, public testing::WithParamInterface<ErrorTextCase> {};

TEST_P(MaxErrorTextTest, ALoadFailureCarriesTheCodesNameOrItsNumber) {
    auto* ad = Make<AppLovinAdRewardedVideo>("rewarded");
    journal.Attach(*ad);
    Control::QueueLoad(Format::Rewarded, LoadOutcome::Fail(GetParam().code, "why"));
    ad->Init("unit");
    Frames(1);
    // Ends the test before the index below could read an empty list.
    ASSERT_EQ(journal.results.size(), 1u);
    EXPECT_EQ(journal.results[0].errorCode, GetParam().text);
    EXPECT_EQ(journal.results[0].errorMessage, "why");
}

// The last case casts a bare number to the code type; having no name to print, it is reported as
// the number itself, "-5001", so the failure can still be told apart.
INSTANTIATE_TEST_SUITE_P(Codes, MaxErrorTextTest,
                         testing::Values(ErrorTextCase{"NoFill", ErrorCode::NoFill, "NoFill"},
                                         ErrorTextCase{"NetworkError", ErrorCode::NetworkError,
                                                       "NetworkError"},
                                         ErrorTextCase{"Unspecified", ErrorCode::Unspecified, "Unspecified"},
                                         ErrorTextCase{"Unnamed", static_cast<ErrorCode>(-5001), "-5001"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaxTest, RewardedVideoReportsTheRewardOnlyWhenGranted) {
    auto* ad = Make<AppLovinAdRewardedVideo>("rewarded");
    journal.Attach(*ad);
    // Two fills, one for Init's request and one for the reload after the first show; the second
    // show needs that ad.
    Control::QueueLoad(Format::Rewarded, LoadOutcome::Fill());
    Control::QueueLoad(Format::Rewarded, LoadOutcome::Fill());
    ad->Init("unit");
    Frames(1);
    journal.Take();
    CallbackLog shown, rewarded;
    Control::QueueShow(Format::Rewarded, {AdEvent::ReceivedReward(), AdEvent::Hidden()});
    ad->Show("buy_tool_BOOM", shown.callback(), rewarded.callback());
    Frames(1);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"reward buy_tool_BOOM Test network",
                                                        "show Success buy_tool_BOOM Test network"}));
    // Delivers the reload, without which the second Show would have no ad.
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"load Success Test network"});
    // The second show closes without granting anything.
    Control::QueueShow(Format::Rewarded, {AdEvent::Hidden()});
    ad->Show("buy_tool_BOOM", shown.callback(), rewarded.callback());
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"show Success buy_tool_BOOM Test network"});
    // The logs run across both shows: two closes reached the caller, but only the first show
    // brought a reward.
    EXPECT_EQ(shown.results.size(), 2u);
    EXPECT_EQ(rewarded.results.size(), 1u);
}

class MaxViewAnchorTest : public MaxTest, public testing::WithParamInterface<int32_t> {};

TEST_P(MaxViewAnchorTest, EveryAnchorIsUsedAsItIsAndAnyOtherValueLeavesTheViewInert) {
    const int32_t position = GetParam();
    // The nine anchors are numbered 0 to 8; the cases on either side, -1 and 9, check both ends of
    // the range.
    const bool valid = position >= 0 && position <= 8;
    auto* banner = Make<AppLovinAdBanner>("banner");
    auto* mrec = Make<AppLovinAdMREC>("mrec");
    journal.Attach(*banner);
    journal.Attach(*mrec);
    // The cast lets values through that name no anchor, which is how a bad serialised number would
    // reach the adapter.
    banner->position = static_cast<BannerPosition>(position);
    mrec->position = static_cast<MRECPosition>(position);
    banner->Init("banner-unit");
    mrec->Init("mrec-unit");
    // Only the banner is shown. The MREC is left alone, so that creating a view and showing it can
    // be counted separately.
    banner->Show("Defaut");
    const auto made = Control::calls("CreateView");
    if (!valid) {
        EXPECT_TRUE(made.empty());
        EXPECT_EQ(Control::Count("ShowView"), 0);
        // Each adapter reports its refusal once, in the order of the two Init calls, and the later
        // Show adds no further report.
        ASSERT_EQ(journal.results.size(), 2u);
        EXPECT_EQ(journal.results[0].errorCode, "position");
        EXPECT_EQ(journal.results[0].adUnitId, "banner-unit");
        EXPECT_EQ(journal.results[1].adUnitId, "mrec-unit");
        return;
    }
    // One view for each adapter, the MREC's included although it was never shown.
    ASSERT_EQ(made.size(), 2u);
    // Compares raw numbers, so an adapter that remapped an anchor to another one would be caught.
    for (const auto& call : made) EXPECT_EQ(static_cast<int32_t>(call.position), position);
    EXPECT_EQ(Control::calls("ShowView").size(), 1u);
}

// Test names may not contain a minus sign, so -1 is called "Negative"; the others use their own
// number.
INSTANTIATE_TEST_SUITE_P(Anchors, MaxViewAnchorTest, testing::Values(-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9),
                         [](const auto& info) {
                             return info.param < 0 ? std::string("Negative") : std::to_string(info.param);
                         });

TEST_F(MaxTest, BannerIsBlackRefreshesItselfAndWritesItsHeightAfterAFailureWithoutRetrying) {
    // 320 dpi is twice the 160 dpi at which one density-independent unit is one pixel; this is
    // where the factor 2 in the expected height comes from.
    engine::Screen::SetDpi(320);
    auto* banner = Make<AppLovinAdBanner>("banner");
    journal.Attach(*banner);
    Vector2Variable size;
    // Lets the adapter write the banner's size into a variable the test can read; it must be bound
    // before Init.
    banner->bannerSize = Vector2Reference(&size);
    Control::QueueLoad(Format::Banner, LoadOutcome::Fail(ErrorCode::NetworkError, "offline"));
    banner->Init("banner-unit");
    // Read without running a frame: the view is created and coloured within Init.
    const auto colours = Control::calls("SetBackgroundColor");
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].color, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(Control::Count("StartAutoRefresh"), 1);
    Frames(1);
    EXPECT_EQ(journal.Take(), std::vector<std::string>{"load Failed NetworkError offline"});
    // The height is written in pixels even though the load failed, so a layout that reserves room
    // for the banner does not depend on a fill. The width stays 0.
    EXPECT_EQ(size.Value(), engine::Vector2(0, sdk::max::Sdk::GetAdaptiveBannerHeight() * 2));
    // Far beyond the 2 s after which a full-screen adapter would try again, so a retry that made
    // another view would show in the count.
    Seconds(70);
    EXPECT_EQ(Control::Count("CreateView"), 1) << "the network refreshes the view by itself";
}

TEST_F(MaxTest, MrecGetsNoBackgroundAndWithAdsDisabledNoViewIsMade) {
    auto* mrec = Make<AppLovinAdMREC>("mrec");
    mrec->Init("mrec-unit");
    EXPECT_EQ(Control::Count("CreateView"), 1);
    // Only the banner sets a background colour.
    EXPECT_EQ(Control::Count("SetBackgroundColor"), 0);

    auto* banner = Make<AppLovinAdBanner>("banner");
    // The flag is set before Init, so neither Init nor the explicit Load may create a view.
    banner->adDisabled = BoolReference(true);
    banner->Init("banner-unit");
    banner->Load();
    // Disabled only after its view exists: the further Load must not add a second one.
    mrec->adDisabled = BoolReference(true);
    mrec->Load();
    // Still the single view from the MREC's Init.
    EXPECT_EQ(Control::Count("CreateView"), 1);
    EXPECT_FALSE(banner->IsReady());
}

}  // namespace
