// The second ad network's stand-in: start-up, scripted and desktop outcomes through the shared callbacks on
// the network's thread, views, and the record of calls.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "common/Overlay.h"
#include "common/Strips.h"
#include "core/Engine.h"
#include "max/Callbacks.h"
#include "max/Control.h"
#include "max/Sdk.h"
#include "seen_callbacks.h"
#include "support/Fixture.h"

using namespace sdk::max;

namespace {

class MaxTest : public testing_support::EngineTest {
protected:
    std::thread::id main = std::this_thread::get_id();
    Seen seen;

    // The start-up completes in a frame and not inside the call, and loads made before that fail.
    void StartNetwork() {
        Sdk::InitializeSdk();
        Frames(1);
        ASSERT_TRUE(Sdk::IsInitialized());
    }

    // Turns the callbacks into short texts, so a test can compare a whole sequence with a list.
    // The listeners write to this fixture's list.
    void Watch(FullScreenAdCallbacks& c) {
        c.loaded.Add([this](const std::string& id, const AdInfo& i) {
            seen.Add("loaded " + id + " " + i.networkName);
        });
        c.loadFailed.Add([this](const std::string& id, const ErrorInfo& e) {
            seen.Add("load failed " + id + " " + ToString(e.code) + " " + e.message);
        });
        c.revenuePaid.Add([this](const std::string&, const AdInfo& i) {
            // The conversion always gives six decimals, so 0.0025 becomes 0.002500 and its first
            // six characters are 0.0025.
            seen.Add("paid " + std::to_string(i.revenue).substr(0, 6) + " " + i.revenuePrecision);
        });
        c.hidden.Add([this](const std::string&, const AdInfo& i) { seen.Add("hidden " + i.networkName); });
        c.displayFailed.Add([this](const std::string&, const ErrorInfo& e, const AdInfo&) {
            seen.Add("display failed " + ToString(e.code));
        });
    }
    // Kept apart from the shared listeners because it subscribes to the reward callback of the
    // rewarded format alone.
    void WatchReward() {
        Callbacks::rewarded.receivedReward.Add([this](const std::string&, const Reward& r, const AdInfo& i) {
            seen.Add("reward " + r.label + " " + std::to_string(r.amount) + " " + i.networkName);
        });
    }
};

TEST_F(MaxTest, StartUpCompletesOnTheNetworkThreadAndCanBeHeld) {
    std::thread::id thread;
    int done = 0;
    Callbacks::sdkInitialized.Add([&](const SdkConfiguration&) {
        thread = std::this_thread::get_id();
        ++done;
    });
    Sdk::SetSdkKey("key-from-configuration");
    // Set before the start-up call, so that three frames can pass without completing it.
    Control::HoldInitialization();
    Sdk::InitializeSdk();
    Frames(3);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(Sdk::IsInitialized());
    Control::ReleaseInitialization();
    Frames(1);
    EXPECT_EQ(done, 1);
    // The callback must run on the network's own thread; a listener that touches main-thread state
    // has to allow for that.
    EXPECT_NE(thread, main);
    EXPECT_EQ(thread, Control::callbackThread());
    EXPECT_TRUE(Sdk::IsInitialized());
    ASSERT_EQ(Control::Count("SetSdkKey"), 1);
    EXPECT_EQ(Control::calls("SetSdkKey")[0].value, "key-from-configuration");
    EXPECT_EQ(Control::Count("InitializeSdk"), 1);
}

TEST_F(MaxTest, EveryScriptedLoadOutcomeReachesItsCallback) {
    StartNetwork();
    struct Case {
        Format format;
        LoadOutcome outcome;
        std::string expected;
        bool ready;
    };
    // A fill without a name is served by the default test network. The code -7 has no name of its
    // own, so it is reported as the number.
    const Case cases[] = {
        {Format::Interstitial, LoadOutcome::Fill("NetX"), "loaded u NetX", true},
        {Format::Interstitial, LoadOutcome::Fail(ErrorCode::NetworkError, "offline"),
         "load failed u NetworkError offline", false},
        {Format::AppOpen, LoadOutcome::NoFill(), "load failed u NoFill No fill", false},
        {Format::AppOpen, LoadOutcome::Fail(static_cast<ErrorCode>(-7), "odd"), "load failed u -7 odd",
         false},
        {Format::Rewarded, LoadOutcome::Fill(), std::string("loaded u ") + kTestNetwork, true},
    };
    Watch(Callbacks::interstitial);
    Watch(Callbacks::appOpen);
    Watch(Callbacks::rewarded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Control::QueueLoad(c.format, c.outcome);
        // The list grows over the whole test, so each case compares with the length before its own
        // call.
        const size_t before = seen.list().size();
        if (c.format == Format::Interstitial) Sdk::LoadInterstitial("u");
        if (c.format == Format::AppOpen) Sdk::LoadAppOpenAd("u");
        if (c.format == Format::Rewarded) Sdk::LoadRewardedAd("u");
        EXPECT_EQ(seen.list().size(), before) << "callbacks never run inside the call";
        Frames(1);
        ASSERT_EQ(seen.list().size(), before + 1);
        EXPECT_EQ(seen.list().back(), c.expected);
        const bool ready = c.format == Format::Interstitial ? Sdk::IsInterstitialReady("u")
                           : c.format == Format::AppOpen    ? Sdk::IsAppOpenAdReady("u")
                                                            : Sdk::IsRewardedAdReady("u");
        EXPECT_EQ(ready, c.ready);
    }
    // Checked once at the end for the callbacks of all cases.
    EXPECT_TRUE(seen.AllOff(main));
}

TEST_F(MaxTest, LoadsBeforeTheStartUpFail) {
    Watch(Callbacks::interstitial);
    // The start-up is left out on purpose: the failure comes through the ordinary load callback, a
    // frame later.
    Sdk::LoadInterstitial("u");
    Frames(1);
    EXPECT_EQ(seen.list(),
              (std::vector<std::string>{"load failed u NotInitialized The SDK is not initialized"}));
}

TEST_F(MaxTest, ScriptedShowDeliversItsCallbacksInOrderWithTheServingNetwork) {
    StartNetwork();
    Watch(Callbacks::rewarded);
    WatchReward();
    Control::QueueLoad(Format::Rewarded, LoadOutcome::Fill("NetY"));
    Sdk::LoadRewardedAd("r");
    Frames(1);
    // Only the revenue event names a network. The reward and the closing take NetY from the load
    // that served the ad.
    Control::QueueShow(Format::Rewarded, {AdEvent::RevenuePaid(0.0025, "exact", "NetY"),
                                          AdEvent::ReceivedReward("tool", 3), AdEvent::Hidden()});
    Sdk::ShowRewardedAd("r");
    // Readiness ends inside the show call, before the callbacks arrive, so the next ad has to be
    // loaded anew.
    EXPECT_FALSE(Sdk::IsRewardedAdReady("r")) << "a shown ad is used up";
    Frames(1);
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"loaded r NetY", "paid 0.0025 exact",
                                                     "reward tool 3 NetY", "hidden NetY"}));
    EXPECT_TRUE(seen.AllOff(main));
    EXPECT_FALSE(engine::Engine::frozen());
}

TEST_F(MaxTest, ShowsThatCannotHappenReportADisplayFailure) {
    StartNetwork();
    Watch(Callbacks::interstitial);
    Sdk::ShowInterstitial("nothing-loaded");
    Frames(1);
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"display failed NotReady"}));

    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    // Each load takes one queued outcome, so two ad units need two.
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    Sdk::LoadInterstitial("a");
    Sdk::LoadInterstitial("b");
    Frames(1);
    // With no events scripted nothing closes the ad, so it still occupies the screen when b is
    // shown.
    Control::QueueShow(Format::Interstitial, {});  // stays on screen
    Sdk::ShowInterstitial("a");
    Sdk::ShowInterstitial("b");
    Frames(1);
    EXPECT_EQ(seen.list().back(), "display failed AlreadyShowing");
    // Delivers an event to the ad already on screen, which ends the show of a.
    ASSERT_TRUE(Control::Send(Format::Interstitial, {AdEvent::DisplayFailed(ErrorCode::DisplayFailed, "x")}));
    Frames(1);
    EXPECT_EQ(seen.list().back(), "display failed DisplayFailed");
    // The refused show did not use up b, which can still be shown later.
    EXPECT_TRUE(Sdk::IsInterstitialReady("b"));
}

TEST_F(MaxTest, ACallbackMayReloadFromTheNetworkThread) {
    StartNetwork();
    int loads = 0;
    Callbacks::interstitial.loaded.Add([&](const std::string&, const AdInfo&) { ++loads; });
    Callbacks::interstitial.hidden.Add(
        [](const std::string& id, const AdInfo&) { Sdk::LoadInterstitial(id); });
    // The first fill answers the load below and the second the reload that the closing listener
    // makes on the network thread.
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    Sdk::LoadInterstitial("i");
    Frames(1);
    Control::QueueShow(Format::Interstitial, {AdEvent::Hidden()});
    Sdk::ShowInterstitial("i");
    Frames(1);
    // The reload was requested during this frame's callbacks, so its result needs one more frame
    // and the count goes from 1 to 2.
    EXPECT_EQ(loads, 1);
    Frames(1);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(Sdk::IsInterstitialReady("i"));
}

TEST_F(MaxTest, DesktopPolicyFillsShowsTheOverlayAndGrantsTheReward) {
    StartNetwork();
    Watch(Callbacks::rewarded);
    WatchReward();
    Sdk::LoadRewardedAd("r");
    // Stops just short of the fill delay to show that an unscripted load does not fill early.
    Seconds(Control::kFillDelay - 0.1f);
    EXPECT_FALSE(Sdk::IsRewardedAdReady("r"));
    Seconds(0.1f);
    ASSERT_TRUE(Sdk::IsRewardedAdReady("r"));
    Sdk::ShowRewardedAd("r");
    // The freeze takes effect in the call itself, before any frame runs.
    EXPECT_TRUE(engine::Engine::frozen());
    // Nobody clicks here: the overlay closes by itself when its time is over, and the engine
    // resumes.
    Seconds(sdk::Overlay::kSeconds);
    EXPECT_FALSE(engine::Engine::frozen());
    Frames(1);
    const std::string net = kTestNetwork;
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"loaded r " + net, "paid 0.0010 estimated",
                                                     "reward coins 1 " + net, "hidden " + net}));
}

TEST_F(MaxTest, ViewsLoadAtCreationAndDrawWhileShown) {
    StartNetwork();
    std::vector<std::string> views;
    Callbacks::banner.loaded.Add(
        [&](const std::string& id, const AdInfo& i) { views.push_back("banner " + id + " " + i.adFormat); });
    Callbacks::mrec.loadFailed.Add([&](const std::string& id, const ErrorInfo& e) {
        views.push_back("mrec failed " + id + " " + e.message);
    });
    // Only the MREC has a scripted outcome, so it reports after one frame while the banner waits
    // for the desktop fill delay.
    Control::QueueLoad(Format::MRec, LoadOutcome::Fail(ErrorCode::LoadFailed, "none"));
    Sdk::CreateMRec("m", AdViewPosition::Centered);
    Sdk::CreateBanner("b", AdViewPosition::BottomCenter);
    Sdk::SetBannerBackgroundColor("b", engine::Color::black());
    Sdk::StartBannerAutoRefresh("b");
    Frames(1);
    EXPECT_EQ(views, (std::vector<std::string>{"mrec failed m none"}));
    Seconds(Control::kFillDelay);
    EXPECT_EQ(views.back(), "banner b BANNER");
    EXPECT_TRUE(sdk::Strips::Get().drawn().empty()) << "a view starts hidden";
    Sdk::ShowBanner("b");
    auto drawn = sdk::Strips::Get().drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].rect().y, 0) << "at the bottom edge";
    // The adaptive height is multiplied by the screen density to get the drawn height; at a
    // density of 2, a height of 50 would draw 100 high.
    EXPECT_FLOAT_EQ(drawn[0].height, Sdk::GetAdaptiveBannerHeight() * sdk::DesktopScreen::density());
    EXPECT_EQ(drawn[0].background, engine::Color::black());
    Sdk::HideBanner("b");
    EXPECT_TRUE(sdk::Strips::Get().drawn().empty());
    // Being shown is not enough: the load of this view failed, so there is nothing to draw.
    Sdk::ShowMRec("m");
    EXPECT_TRUE(sdk::Strips::Get().drawn().empty()) << "an MREC without an ad draws nothing";

    auto color = Control::calls("SetBackgroundColor");
    ASSERT_EQ(color.size(), 1u);
    EXPECT_EQ(color[0].color, engine::Color::black());
    EXPECT_EQ(Control::calls("StartAutoRefresh").at(0).adUnitId, "b");
    EXPECT_EQ(Control::calls("CreateView").at(0).position, AdViewPosition::Centered);
}

TEST_F(MaxTest, AViewAtAnUnknownAnchorIsRefused) {
    StartNetwork();
    int callbacks = 0;
    Callbacks::banner.loaded.Add([&](const std::string&, const AdInfo&) { ++callbacks; });
    Callbacks::banner.loadFailed.Add([&](const std::string&, const ErrorInfo&) { ++callbacks; });
    // The value 9 is cast in because it matches no named anchor. The refusal shows up as a logged
    // error, and neither the loaded nor the failed callback runs.
    Sdk::CreateBanner("b", static_cast<AdViewPosition>(9));
    Seconds(1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log->Contains("position 9", engine::LogLevel::Error));
}

TEST_F(MaxTest, ResetClearsSubscriptionsAndStateAndAnEngineShutdownDoesToo) {
    StartNetwork();
    Callbacks::interstitial.loaded.Add([](const std::string&, const AdInfo&) {});
    Control::Reset();
    EXPECT_EQ(Callbacks::interstitial.loaded.size(), 0u);
    EXPECT_FALSE(Sdk::IsInitialized());
    // Sets up new state and a new subscription after the reset, so that the shutdown below has
    // something of its own to clear.
    Sdk::InitializeSdk();
    Callbacks::rewarded.hidden.Add([](const std::string&, const AdInfo&) {});
    engine::Engine::Shutdown();
    EXPECT_EQ(Callbacks::rewarded.hidden.size(), 0u);
    // The record of calls goes too, including the InitializeSdk call made after the reset.
    EXPECT_TRUE(Control::calls().empty());
}

}  // namespace
