// The first ad network's stand-in: scripted and desktop outcomes reach their handlers on the network's
// thread, the executor brings work onto the main thread, and every call is recorded.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "admob/BannerView.h"
#include "admob/Control.h"
#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "common/Overlay.h"
#include "common/Strips.h"
#include "core/Engine.h"
#include "core/Time.h"
#include "seen_callbacks.h"
#include "support/Fixture.h"
#include "ui/Screen.h"

using namespace sdk::admob;

namespace {

class AdmobTest : public testing_support::EngineTest {
protected:
    // The fixture is built on the thread that runs the test, so this is the main thread that
    // callbacks are compared with.
    std::thread::id main = std::this_thread::get_id();

    // Loads one ad of T and returns it once the completion has come (null when it gave none).
    template <class T>
    std::shared_ptr<T> LoadOne(const AdRequest& request = AdRequest()) {
        std::shared_ptr<T> got;
        bool done = false;
        // The completion runs on the network's thread and writes to these locals by reference,
        // which is why the function waits for it before returning.
        T::Load("unit-test", request, [&](std::shared_ptr<T> ad, std::optional<AdError>) {
            got = ad;
            done = true;
        });
        // One frame is enough for a scripted outcome only. An unscripted load waits for the fill
        // delay, so callers queue an outcome first.
        Frames(1);
        EXPECT_TRUE(done);
        return got;
    }

    // The handlers keep a reference to seen, so it has to outlive every notification the ad can
    // still deliver. Rewards are not covered here, because they go to the callback passed to Show.
    void Watch(FullScreenAd& ad, Seen& seen) {
        ad.SetPaidHandler([&seen](const AdValue& v) { seen.Add("paid " + std::to_string(v.valueMicros)); });
        ad.SetClosedHandler([&seen] { seen.Add("closed"); });
        ad.SetFailedToShowHandler(
            [&seen](const AdError& e) { seen.Add("failed " + std::to_string(e.code)); });
    }
};

TEST_F(AdmobTest, EveryScriptedLoadOutcomeReachesTheCompletionOnTheNetworkThread) {
    // ad and error are independent: "empty" gives neither and "ad with error" gives both, so
    // callers cannot infer one from the other.
    struct Case {
        const char* name;
        LoadOutcome outcome;
        bool ad;
        std::optional<AdError> error;
    };
    const Case cases[] = {
        {"fill", LoadOutcome::Fill(), true, std::nullopt},
        {"fail", LoadOutcome::Fail(2, "network down"), false, AdError{2, "network down"}},
        {"no fill", LoadOutcome::NoFill(), false, AdError{ErrorCode::kNoFill, "No fill"}},
        {"empty", LoadOutcome::Empty(), false, std::nullopt},
        {"ad with error", LoadOutcome::FillWithError(9, "odd"), true, AdError{9, "odd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Control::QueueLoad(Format::Interstitial, c.outcome);
        int calls = 0;
        // Written on the network's thread and read here. The read is in order because the
        // completion has finished by the time Frames returns.
        std::thread::id thread;
        std::shared_ptr<InterstitialAd> ad;
        std::optional<AdError> error;
        InterstitialAd::Load("unit-test", AdRequest(),
                             [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
                                 ++calls;
                                 thread = std::this_thread::get_id();
                                 ad = a;
                                 error = e;
                             });
        EXPECT_EQ(calls, 0) << "the completion never runs inside Load";
        Frames(1);
        ASSERT_EQ(calls, 1);
        EXPECT_NE(thread, main);
        // Being off the main thread is not enough: the completion must run on the one thread that
        // Control names as its own.
        EXPECT_EQ(thread, Control::callbackThread());
        EXPECT_EQ(ad != nullptr, c.ad);
        EXPECT_EQ(error, c.error);
        if (ad) {
            EXPECT_TRUE(ad->CanShowAd());
        }
        // Further frames show that the outcome is delivered once and not repeated.
        Frames(2);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdmobTest, ScriptedOutcomesApplyToTheirFormatInQueueOrder) {
    // Each format has a queue of its own. The loads below run rewarded, app open, rewarded and
    // take "first", "No fill" and "second"; a single shared queue would hand "second" to the app
    // open ad.
    Control::QueueLoad(Format::Rewarded, LoadOutcome::Fail(1, "first"));
    Control::QueueLoad(Format::Rewarded, LoadOutcome::Fail(1, "second"));
    Control::QueueLoad(Format::AppOpen, LoadOutcome::NoFill());
    std::vector<std::string> seen;
    // Taking the base class pointer lets one recorder serve all three ad types. It reads the error
    // whenever there is no ad, so an outcome with neither must not be queued in this test.
    auto record = [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
        seen.push_back(ad ? "ad" : e->message);
    };
    RewardedAd::Load("r", AdRequest(), record);
    AppOpenAd::Load("a", AdManagerAdRequest(), record);
    RewardedAd::Load("r", AdRequest(), record);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "No fill", "second"}));
    // Nothing scripted is left for the interstitial: the desktop policy fills it.
    InterstitialAd::Load("i", AdRequest(), record);
    // The script is used up, so a frame brings nothing yet and the count stays at 3 until the fill
    // delay has passed.
    Frames(1);
    EXPECT_EQ(seen.size(), 3u);
    Seconds(Control::kFillDelay);
    EXPECT_EQ(seen.back(), "ad");
}

TEST_F(AdmobTest, ScriptedShowDeliversItsNotificationsInOrder) {
    Control::QueueLoad(Format::Rewarded, LoadOutcome::Fill());
    auto ad = LoadOne<RewardedAd>();
    ASSERT_TRUE(ad);
    Seen seen;
    Watch(*ad, seen);
    // The script must be queued before Show, which otherwise follows the desktop policy and opens
    // the overlay.
    Control::QueueShow(Format::Rewarded,
                       {AdEvent::Paid(2500), AdEvent::RewardEarned("tool", 3), AdEvent::Closed()});
    ad->Show(
        [&seen](const Reward& r) { seen.Add("reward " + r.type + " " + std::to_string(int(r.amount))); });
    // Show returns before any notification goes out; they arrive with the next frame.
    EXPECT_TRUE(seen.list().empty());
    // The ad counts as used as soon as Show is called, before it has been closed.
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    Frames(1);
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"paid 2500", "reward tool 3", "closed"}));
    EXPECT_TRUE(seen.AllOff(main));
    EXPECT_FALSE(engine::Engine::frozen()) << "a scripted show opens no overlay";
}

TEST_F(AdmobTest, AShowThatStaysOnScreenTakesLaterNotificationsAndBlocksOtherShows) {
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    auto first = LoadOne<InterstitialAd>();
    Control::QueueLoad(Format::AppOpen, LoadOutcome::Fill());
    auto second = LoadOne<AppOpenAd>(AdManagerAdRequest());
    ASSERT_TRUE(second);
    Seen a, b;
    Watch(*first, a);
    Watch(*second, b);
    // An empty script puts the ad on screen with nothing to report, so it stays there until Send
    // supplies an event.
    Control::QueueShow(Format::Interstitial, {});
    first->Show();
    // The refusal goes to the second ad's own handler and leaves the first ad, which is still
    // showing, undisturbed.
    second->Show();
    Frames(1);
    EXPECT_TRUE(a.list().empty());
    EXPECT_EQ(b.list(), (std::vector<std::string>{"failed " + std::to_string(ErrorCode::kAnotherAdShowing)}));
    // Send returns true when an ad of that format is on screen to take the events. This failure
    // also ends the show.
    ASSERT_TRUE(Control::Send(Format::Interstitial, {AdEvent::FailedToShow(11, "gone")}));
    Frames(1);
    EXPECT_EQ(a.list(), (std::vector<std::string>{"failed 11"}));
    // A show that failed still uses up the ad, so a retry reports kAlreadyShown; showing again
    // takes a newly loaded ad.
    first->Show();
    Frames(1);
    EXPECT_EQ(a.list().back(), "failed " + std::to_string(ErrorCode::kAlreadyShown));
}

TEST_F(AdmobTest, ExecutorRunsStepsOnTheMainThreadInOrderAfterTheNotification) {
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    // Set on the network's thread and read on the main thread, hence atomic.
    std::atomic<bool> notificationReturned = false;
    InterstitialAd::Load("unit-test", AdRequest(),
                         [&](std::shared_ptr<InterstitialAd>, std::optional<AdError>) {
                             // i is captured by value because the steps run after this loop has
                             // ended; by reference they would read a variable that no longer
                             // exists.
                             for (int i = 0; i < 3; ++i)
                                 MainThreadExecutor::Execute([&, i] {
                                     // Shows that a step waits until the notification that posted
                                     // it has returned.
                                     EXPECT_TRUE(notificationReturned.load());
                                     order.push_back(i);
                                     threads.push_back(std::this_thread::get_id());
                                 });
                             notificationReturned = true;
                         });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto t : threads) EXPECT_EQ(t, main);
    bool ranInside = false;
    // The same holds for a call from the main thread: the step waits for the next frame instead of
    // running at once.
    MainThreadExecutor::Execute([&] { ranInside = true; });
    EXPECT_FALSE(ranInside) << "a step never runs inside the call that hands it over";
    Frames(1);
    EXPECT_TRUE(ranInside);
}

TEST_F(AdmobTest, DesktopPolicyFillsAfterADelayAndShowsTheOverlayWithTheEngineFrozen) {
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("unit-test", AdRequest(),
                     [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
    // Nothing was queued, so the desktop policy decides. Stopping 0.1 s short of the delay and
    // then adding 0.1 s pins the moment of the fill.
    Seconds(Control::kFillDelay - 0.1f);
    EXPECT_FALSE(ad) << "not filled before the delay";
    Seconds(0.1f);
    ASSERT_TRUE(ad);
    Seen seen;
    Watch(*ad, seen);
    ad->Show([&seen](const Reward&) { seen.Add("reward"); });
    EXPECT_TRUE(sdk::Overlay::Get().isOpen());
    const float gameTime = engine::Time::time();
    // Seconds moves the overlay's clock even while the engine is frozen; only game time stands
    // still.
    Seconds(sdk::Overlay::kSeconds - 0.5f);
    EXPECT_TRUE(engine::Engine::frozen());
    EXPECT_FLOAT_EQ(engine::Time::time(), gameTime) << "game time stands still under the overlay";
    // The payment is reported while the overlay is up, but the reward and the close wait for its
    // end.
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"paid 1000"}));
    Seconds(0.5f);
    EXPECT_FALSE(sdk::Overlay::Get().isOpen());
    // The overlay is already shut, and one more frame lets the last notifications arrive.
    Frames(1);
    EXPECT_FALSE(engine::Engine::frozen());
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"paid 1000", "reward", "closed"}));
    // Game time runs again once the overlay has gone.
    EXPECT_GT(engine::Time::time(), gameTime);
}

TEST_F(AdmobTest, SkippingTheOverlayClosesTheAdAtOnce) {
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    auto loaded = LoadOne<InterstitialAd>();
    ASSERT_TRUE(loaded);
    Seen seen;
    Watch(*loaded, seen);
    loaded->Show();
    Frames(2);
    // Unfreezes the engine within the call, while the close notification still needs the next
    // frame.
    sdk::Overlay::Get().Skip();
    EXPECT_FALSE(engine::Engine::frozen());
    Frames(1);
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"paid 1000", "closed"}));
}

TEST_F(AdmobTest, ADestroyedAdHearsNothingMore) {
    Control::QueueLoad(Format::Interstitial, LoadOutcome::Fill());
    auto ad = LoadOne<InterstitialAd>();
    ASSERT_TRUE(ad);
    Seen seen;
    Watch(*ad, seen);
    Control::QueueShow(Format::Interstitial, {});
    ad->Show();
    Frames(1);
    // True means only that the event was accepted; it is delivered with a later frame, which
    // leaves room for the Destroy below.
    ASSERT_TRUE(Control::Send(Format::Interstitial, {AdEvent::Closed()}));
    ad->Destroy();  // before the frame delivers the close
    Frames(1);
    EXPECT_TRUE(seen.list().empty());
    EXPECT_FALSE(ad->CanShowAd());
    // Destroy also took the ad off the screen, so there is nothing left to receive events.
    EXPECT_FALSE(Control::Send(Format::Interstitial, {AdEvent::Closed()}));
    EXPECT_EQ(Control::Count("Destroy"), 1);
}

TEST_F(AdmobTest, LoadsAreRecordedWithTheirLoaderAndRequest) {
    // A null completion is allowed. Loads are recorded at the call itself, so no frame has to run
    // before the check.
    AdManagerInterstitialAd::Load("inter", AdManagerAdRequest(), nullptr);
    AdRequest plain;
    plain.AddExtra("k", "v");
    RewardedAd::Load("rew", plain, nullptr);
    auto loads = Control::calls("Load");
    ASSERT_EQ(loads.size(), 2u);
    // The record keeps the class that was asked apart from the format, because this loader shares
    // the Interstitial format, and so its script queue, with the plain one.
    EXPECT_EQ(loads[0].loader, "AdManagerInterstitialAd");
    EXPECT_EQ(loads[0].format, Format::Interstitial);
    EXPECT_EQ(loads[0].requestKind, RequestKind::AdManager);
    EXPECT_TRUE(loads[0].extras.empty());
    EXPECT_EQ(loads[1].adUnitId, "rew");
    EXPECT_EQ(loads[1].requestKind, RequestKind::Plain);
    EXPECT_EQ(loads[1].extras.at("k"), "v");
}

TEST_F(AdmobTest, BannerViewFollowsItsScriptAndDrawsOnlyWhileShownAndFilled) {
    auto size = AdSize::CurrentOrientationAnchoredAdaptive(AdSize::kFullWidth);
    auto view = BannerView::Create("banner", size, AdPosition::Bottom);
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->widthInPixels(), sdk::DesktopScreen::widthPixels());
    // Sizes are given in density units and drawn in pixels: a height of 54 at density 2 takes 108
    // pixels.
    EXPECT_FLOAT_EQ(view->heightInPixels(), size.height * sdk::DesktopScreen::density());
    Seen seen;
    view->SetLoadedHandler([&] { seen.Add("loaded"); });
    view->SetFailedToLoadHandler([&](const AdError& e) { seen.Add("failed " + e.message); });
    view->SetPaidHandler([&](const AdValue& v) { seen.Add("paid " + std::to_string(v.valueMicros)); });

    Control::QueueLoad(Format::Banner, LoadOutcome::Fail(2, "offline"));
    AdRequest request;
    request.AddExtra("collapsible", "bottom");
    view->LoadAd(request);
    Frames(1);
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"failed offline"}));
    EXPECT_TRUE(sdk::Strips::Get().drawn().empty()) << "an empty view draws nothing";

    // A view whose load failed is still there and can be filled later without another LoadAd call.
    ASSERT_TRUE(Control::Send(Format::Banner, {AdEvent::Loaded(), AdEvent::Paid(40)}));
    Frames(1);
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"failed offline", "loaded", "paid 40"}));
    EXPECT_TRUE(seen.AllOff(main));
    auto drawn = sdk::Strips::Get().drawn();
    ASSERT_EQ(drawn.size(), 1u);
    // The request's extra shows up in the label of the drawn strip.
    EXPECT_NE(drawn[0].label.find("collapsible"), std::string::npos);
    // y runs upward from the bottom edge, so a strip at the bottom starts at 0 and one at the top
    // ends at the screen height.
    EXPECT_FLOAT_EQ(drawn[0].rect().y, 0) << "at the bottom edge";

    view->Hide();
    EXPECT_TRUE(sdk::Strips::Get().drawn().empty());
    // Hiding keeps the fill: the strip is back at once, and the record at the end still holds a
    // single load.
    view->Show();
    EXPECT_EQ(sdk::Strips::Get().drawn().size(), 1u);
    view->Destroy();
    EXPECT_TRUE(sdk::Strips::Get().drawn().empty());
    // After Destroy no banner is left to take the event, so Send returns false.
    EXPECT_FALSE(Control::Send(Format::Banner, {AdEvent::Loaded()}));
    auto loads = Control::calls("LoadBanner");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].extras.at("collapsible"), "bottom");
}

TEST_F(AdmobTest, DesktopBannerFillsAfterTheDelayAndPays) {
    auto view = BannerView::Create("banner", AdSize::CurrentOrientationAnchoredAdaptive(AdSize::kFullWidth),
                                   AdPosition::Top);
    Seen seen;
    view->SetLoadedHandler([&] { seen.Add("loaded"); });
    view->SetPaidHandler([&](const AdValue&) { seen.Add("paid"); });
    view->LoadAd(AdRequest());
    Seconds(Control::kFillDelay - 0.1f);
    EXPECT_FALSE(view->loaded());
    Seconds(0.1f);
    EXPECT_TRUE(view->loaded());
    // Both notifications have arrived by the time the view counts as loaded.
    EXPECT_EQ(seen.list(), (std::vector<std::string>{"loaded", "paid"}));
    auto drawn = sdk::Strips::Get().drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].rect().yMax(), sdk::DesktopScreen::heightPixels()) << "at the top edge";
}

TEST_F(AdmobTest, BannerSizesFollowTheScreenDensity) {
    struct Case {
        float dpi;
        int width;
        AdSize size;
        float widthPixels, heightPixels;
    };
    // The logical screen is 720 pixels wide: 360 units at 320 dpi, 720 at 160.
    engine::Screen::Reset();
    // The pixel numbers in the table hold for this width only, so the test stops here if it
    // differs.
    ASSERT_EQ(engine::Screen::width(), 720);
    // Density is dpi over 160. At 320 dpi it is 2: full width is 360 units, and a height of 54
    // units makes 108 pixels. At 160 dpi it is 1, so 90 units stay 90 pixels. In the last row a
    // width of 320 units becomes 640 pixels.
    const Case cases[] = {
        {320, AdSize::kFullWidth, {AdSize::kFullWidth, 54}, 720, 108},
        {160, AdSize::kFullWidth, {AdSize::kFullWidth, 90}, 720, 90},
        {320, 320, {320, 50}, 640, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The density must be set before the size is asked for, because the adaptive height
        // depends on it.
        engine::Screen::SetDpi(c.dpi);
        const auto size = AdSize::CurrentOrientationAnchoredAdaptive(c.width);
        EXPECT_EQ(size, c.size);
        auto view = BannerView::Create("banner", size, AdPosition::Bottom);
        EXPECT_FLOAT_EQ(view->widthInPixels(), c.widthPixels);
        EXPECT_FLOAT_EQ(view->heightInPixels(), c.heightPixels);
        view->Destroy();
    }
    // The screen is shared by the tests, so the changed dpi is put back.
    engine::Screen::Reset();
}

TEST_F(AdmobTest, ABannerAtAnUnknownPositionIsRefused) {
    // The cast makes a position outside the named ones. Create answers with null and logs the
    // number, so callers have to check the result.
    auto view = BannerView::Create("banner", {320, 50}, static_cast<AdPosition>(42));
    EXPECT_FALSE(view);
    EXPECT_TRUE(log->Contains("position 42", engine::LogLevel::Error));
}

TEST_F(AdmobTest, InitializationCompletesOnTheNetworkThreadAndCanBeHeld) {
    std::atomic<int> done = 0;
    std::thread::id thread;
    // Has to come before Initialize to hold its completion back; frames alone do not let it
    // through.
    Control::HoldInitialization();
    MobileAds::Initialize([&](const InitializationStatus&) {
        thread = std::this_thread::get_id();
        ++done;
    });
    Frames(5);
    EXPECT_EQ(done, 0);
    Control::ReleaseInitialization();
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_NE(thread, main);
    // Holding and releasing do not add a second Initialize to the record.
    EXPECT_EQ(Control::Count("Initialize"), 1);
}

TEST_F(AdmobTest, ResetDropsWhatWasOnItsWay) {
    int calls = 0;
    InterstitialAd::Load("unit-test", AdRequest(), [&](auto, auto) { ++calls; });
    // Clears both the completion still on its way and the record of the load itself.
    Control::Reset();
    Seconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Control::calls().empty());
}

}  // namespace
