// The ad manager: networks started one after another, the ads-initialised event, each network serving only
// its own chosen ad objects, the wiring of the lists, and absent formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <thread>

#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/KelboAdManager.h"
#include "kelbo/ads/MainThreadStep.h"

using namespace Kelbo;
using namespace ads_test;

namespace {

// One network's entry with a full set of ad objects, under the manager's object.
struct Network {
    // The component pointers are borrowed from the game object that AddNetwork creates. They
    // repeat what the entry holds, but with the concrete fake types, so a test can drive an ad
    // object directly, for example with NetworkLoaded() or NetworkClosed().
    FakeNetwork* entry = nullptr;
    FakeAppOpen* appOpen = nullptr;
    FakeInter* interstitial = nullptr;
    FakeBanner* banner = nullptr;
    FakeBanner* collapsibleBanner = nullptr;
    FakeMREC* mrec = nullptr;
    FakeRewarded* rewardedVideo = nullptr;
    // Held on the heap because the entry keeps a raw pointer to it. A Network is returned by value
    // and assigned into the fixture, and the config's address has to stay the same through those
    // moves.
    std::unique_ptr<SOAdConfig> config = std::make_unique<SOAdConfig>();
};

// Builds an inactive manager with two fake networks and writes network starts, the initialised
// event and ad loads into one list, so a single comparison proves their relative order. Banners
// and MRECs leave no entry in that list; tests check their unit ids instead.
class AdManagerTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        root = engine::GameObject::Create("KelboAdManager");
        root->SetActive(false);  // wired before it starts, as a built scene is
        manager = root->AddComponent<KelboAdManager>();
        manager->eventAdInitialized = &adInitialized;
        adInitialized.AddListener(WUXLib::Callback<>([this] { order.push_back("initialized"); }));
        applovin = AddNetwork("AppLovin", AdvertiserType::Applovin, "max");
        // The two networks differ in what they serve: AppLovin has the MREC but no collapsible
        // banner, while Admob keeps the fake's defaults, which the tests expect to be the other
        // way round.
        applovin.entry->collapsible = false;
        applovin.entry->mrec = true;
        // The order of the two AddNetwork calls is the start order, since each call appends its
        // entry to the manager's advertisers.
        admob = AddNetwork("Admob", AdvertiserType::Admob, "admob");
    }

    // Builds one network under the inactive root, so nothing in it starts before StartManager.
    // Unit ids are made of the prefix and the format, so an expected id also tells whose config it
    // came from: prefix "max" gives "max-inter".
    Network AddNetwork(const std::string& name, AdvertiserType type, const std::string& prefix) {
        Network n;
        auto* go = engine::GameObject::Create(name, &root->transform());
        n.entry = go->AddComponent<FakeNetwork>();
        n.entry->type = type;
        // The name is captured by value because the parameter is a reference that ends with this
        // call, while the callback runs later.
        n.entry->onStart = [this, name] { order.push_back("start " + name); };
        n.config->appOpenId = prefix + "-app-open";
        n.config->interstitialId = prefix + "-inter";
        n.config->bannerId = prefix + "-banner";
        n.config->collapsibleBannerId = prefix + "-collapsible";
        n.config->mrecId = prefix + "-mrec";
        n.config->rewardedAdId = prefix + "-rewarded";
        n.entry->androidConfig = n.config.get();
        // One object goes into both places: the entry sees it as what the network offers, the
        // Network struct as the fake to drive. Being offered here does not make it chosen; that
        // takes ChooseAll or a direct assignment to the manager.
        n.entry->appOpen = n.appOpen = Own<FakeAppOpen>(go, name);
        n.entry->interstitial = n.interstitial = Own<FakeInter>(go, name);
        n.entry->banner = n.banner = go->AddComponent<FakeBanner>();
        n.entry->collapsibleBanner = n.collapsibleBanner = go->AddComponent<FakeBanner>();
        n.entry->MRec = n.mrec = go->AddComponent<FakeMREC>();
        n.entry->rewardedVideo = n.rewardedVideo = Own<FakeRewarded>(go, name);
        manager->advertisers.push_back(n.entry);
        return n;
    }
    // Adds an ad object that logs its loads. The unit id is read at load time, not here, so the
    // entry shows the id the object was really initialised with, for example "load Admob
    // admob-inter".
    template <class T>
    T* Own(engine::GameObject* go, const std::string& network) {
        T* ad = go->AddComponent<T>();
        ad->onLoad = [this, network](T& a) { order.push_back("load " + network + " " + a.adUnitId()); };
        return ad;
    }
    // Fills all six of the manager's format slots from one network. A test that mixes networks
    // calls this first and then overwrites single slots, because a later call would replace them
    // again.
    void ChooseAll(const Network& n) {
        manager->appOpen = n.appOpen;
        manager->interstitial = n.interstitial;
        manager->banner = n.banner;
        manager->collapsibleBanner = n.collapsibleBanner;
        manager->MRec = n.mrec;
        manager->rewardedVideo = n.rewardedVideo;
    }
    // Activating the root lets the wired manager come to life, and one frame is enough for it to
    // start the first network. Choices, disabled flags and callbacks must be set before this call.
    void StartManager() {
        root->SetActive(true);
        Frames(1);
    }

    engine::GameObject* root = nullptr;
    KelboAdManager* manager = nullptr;
    // Lives in the fixture because the manager is given its address and must be able to raise it
    // for the whole test.
    GameEvent adInitialized;
    std::vector<std::string> order;
    Network applovin, admob;
};

TEST_F(AdManagerTest, NetworksStartOneAfterAnotherAndTheEventPrecedesEveryAdInit) {
    ChooseAll(admob);
    // The MREC comes from the other network, so the test also shows that its unit id is taken from
    // AppLovin's config although everything else is Admob's.
    manager->MRec = applovin.mrec;
    StartManager();
    // A fake network stays pending until Complete() is called, so after the first frame only the
    // first network may have started.
    EXPECT_EQ(order, (std::vector<std::string>{"start AppLovin"}));
    EXPECT_FALSE(manager->AdInitialized());

    applovin.entry->Complete();
    EXPECT_EQ(order, (std::vector<std::string>{"start AppLovin", "start Admob"}));
    EXPECT_FALSE(manager->AdInitialized());

    admob.entry->Complete();
    EXPECT_TRUE(manager->AdInitialized());
    // The event entry has to stand before the first load, so listeners hear of the initialisation
    // before any of these ads requests anything. The banners and the MREC are missing here only
    // because they do not log; the next three checks cover them.
    EXPECT_EQ(order, (std::vector<std::string>{"start AppLovin", "start Admob", "initialized",
                                               "load Admob admob-app-open", "load Admob admob-inter",
                                               "load Admob admob-rewarded"}));
    EXPECT_EQ(applovin.mrec->adUnitId(), "max-mrec");
    EXPECT_EQ(admob.banner->adUnitId(), "admob-banner");
    EXPECT_EQ(admob.collapsibleBanner->adUnitId(), "admob-collapsible");

    admob.entry->Complete();  // a repeated completion changes nothing
    EXPECT_EQ(order.size(), 6u);
}

// An ad object is initialised when the manager has chosen it, it belongs to the network and the
// network serves its format. An empty unit id is the sign that Init never reached the object.
TEST_F(AdManagerTest, EachNetworkInitialisesOnlyItsOwnChosenObjects) {
    ChooseAll(admob);
    manager->interstitial = applovin.interstitial;
    manager->collapsibleBanner = applovin.collapsibleBanner;  // this network does not serve it
    manager->MRec = admob.mrec;                               // nor this one
    // With both networks completing inside their own start, the whole chain runs within the single
    // frame of StartManager.
    applovin.entry->completeAtOnce = admob.entry->completeAtOnce = true;
    StartManager();

    ASSERT_TRUE(manager->AdInitialized());
    EXPECT_EQ(applovin.interstitial->adUnitId(), "max-inter");
    // Admob serves interstitials and has an object for them, but the manager chose AppLovin's, so
    // this one must stay untouched.
    EXPECT_EQ(admob.interstitial->adUnitId(), "");
    EXPECT_EQ(admob.rewardedVideo->adUnitId(), "admob-rewarded");
    EXPECT_EQ(applovin.rewardedVideo->adUnitId(), "");
    EXPECT_EQ(applovin.appOpen->adUnitId(), "");
    EXPECT_EQ(applovin.collapsibleBanner->adUnitId(), "");
    EXPECT_EQ(admob.mrec->adUnitId(), "");
    EXPECT_EQ(admob.collapsibleBanner->adUnitId(), "");
}

// The last field is the full content of the order list after the manager has started and before a
// test completes any network.
struct DisabledCase {
    const char* name;
    bool applovinDisabled;
    bool admobDisabled;
    std::vector<std::string> startsBeforeCompletion;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class AdManagerDisabledTest : public AdManagerTest, public testing::WithParamInterface<DisabledCase> {};

TEST_P(AdManagerDisabledTest, DisabledNetworkCountsAsStartedAndServesNothing) {
    const DisabledCase& c = GetParam();
    ChooseAll(admob);
    // Each network now owns one format that is checked at the end: the interstitial tells about
    // AppLovin, the app open ad about Admob.
    manager->interstitial = applovin.interstitial;
    applovin.entry->adDisabled = BoolReference(c.applovinDisabled);
    admob.entry->adDisabled = BoolReference(c.admobDisabled);
    StartManager();
    // With both networks disabled there is nothing to wait for, so the event has already been
    // raised and is the only entry.
    EXPECT_EQ(order, c.startsBeforeCompletion);
    // Only a network that was really asked to start may report completion. In the case "Second",
    // Admob has no start request and is passed over, yet the manager must still finish.
    for (Network* n : {&applovin, &admob})
        if (n->entry->startRequests > 0) n->entry->Complete();

    EXPECT_TRUE(manager->AdInitialized());
    // Skipping a network and completing another must together raise the event once, not once per
    // network.
    EXPECT_EQ(std::count(order.begin(), order.end(), "initialized"), 1);
    EXPECT_EQ(applovin.interstitial->adUnitId(), c.applovinDisabled ? "" : "max-inter");
    EXPECT_EQ(admob.appOpen->adUnitId(), c.admobDisabled ? "" : "admob-app-open");
}

// The names become part of the test names, so they have to be plain alphanumeric words.
INSTANTIATE_TEST_SUITE_P(Disabled, AdManagerDisabledTest,
                         testing::Values(DisabledCase{"First", true, false, {"start Admob"}},
                                         DisabledCase{"Second", false, true, {"start AppLovin"}},
                                         DisabledCase{"Both", true, true, {"initialized"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ChooseAll is not called, so no format has a real ad object. Game code must still be able to call
// through every slot after the start, without checking for null first.
TEST_F(AdManagerTest, WithoutNetworksAdsCountAsInitialisedAndEveryFormatAnswersUnavailable) {
    // This only empties the manager's list. The fake networks still exist in the scene, and the
    // order list proves that none of them is started from there.
    manager->advertisers.clear();
    StartManager();
    EXPECT_TRUE(manager->AdInitialized());
    EXPECT_EQ(order, (std::vector<std::string>{"initialized"}));

    CallbackLog appOpen, inter, rewarded, reward;
    manager->appOpen->Show("game-loading", appOpen.callback());
    manager->interstitial->Show("game_over", inter.callback());
    // A rewarded show takes two callbacks, one for the result and one for the reward. For an
    // absent format the first must answer, while the second must stay silent, or the player would
    // be rewarded without an ad.
    manager->rewardedVideo->Show("reward_loopHAMMER", rewarded.callback(), reward.callback());
    for (auto* log : {&appOpen, &inter, &rewarded}) {
        ASSERT_EQ(log->results.size(), 1u);
        EXPECT_EQ(log->results[0].type, AdResultType::Unavailable);
        EXPECT_EQ(log->results[0].advertiser, AdvertiserType::None);
    }
    EXPECT_EQ(appOpen.results[0].placement, "game-loading");
    EXPECT_TRUE(reward.results.empty());
    // These calls have no callback to inspect; the test is that they return normally although
    // there is no view to show or hide.
    manager->banner->Show("Defaut");
    manager->collapsibleBanner->Show("close_setting");
    manager->MRec->Hide();
    EXPECT_FALSE(manager->banner->IsReady());
    EXPECT_FALSE(manager->MRec->IsReady());
}

TEST_F(AdManagerTest, ListsAreWiredOnceAsTheFormatsRequire) {
    ChooseAll(admob);
    manager->MRec = applovin.mrec;
    StartManager();
    // The list checks below would find repeated entries if this call wired again, and the start
    // request count would rise to 2.
    manager->Initialize();  // a second set-up changes nothing

    using Views = std::vector<engine::Handle<TControllableAd>>;
    using Ads = std::vector<engine::Handle<TAd>>;
    // The comparison is by position as well as content: the banner comes before the MREC, and the
    // app open ad before the interstitial.
    const Views views{admob.banner, applovin.mrec};
    const Ads blocks{admob.appOpen, admob.interstitial};
    // All three full-screen formats share the same lists. The rewarded ad blocks the other two but
    // is not in the block list itself, so it is never held back by them. The element type is
    // spelled out because the three pointers have different types and nothing could be deduced
    // from them.
    for (TAd* shown : std::initializer_list<TAd*>{admob.appOpen, admob.interstitial, admob.rewardedVideo}) {
        EXPECT_EQ(shown->HideListOnShow, views) << shown->_adFormat();
        EXPECT_EQ(shown->ShowAgainListOnHide, views) << shown->_adFormat();
        EXPECT_EQ(shown->BlockListOnShow, blocks) << shown->_adFormat();
    }
    // The collapsible banner leaves the other views alone and blocks only itself, and the plain
    // banner blocks nothing.
    EXPECT_TRUE(admob.collapsibleBanner->HideListOnShow.empty());
    EXPECT_TRUE(admob.collapsibleBanner->ShowAgainListOnHide.empty());
    EXPECT_EQ(admob.collapsibleBanner->BlockListOnShow, Ads{admob.collapsibleBanner});
    EXPECT_TRUE(admob.banner->BlockListOnShow.empty());
    EXPECT_EQ(applovin.entry->startRequests, 1);
}

// How long a block lasts is decided by the ad that is blocked, not by the one that was shown:
// after the interstitial, the app open ad waits its own 15 s and the interstitial its own 30 s.
TEST_F(AdManagerTest, AfterAnInterstitialTheAppOpenWaitsForItsOwnBlockTime) {
    ChooseAll(admob);
    admob.entry->completeAtOnce = applovin.entry->completeAtOnce = true;
    admob.appOpen->refBlockDuration = FloatReference(15.0f);
    admob.interstitial->refBlockDuration = FloatReference(30.0f);
    StartManager();
    // Both ads are loaded by hand, so the later refusal can only come from the block and not from
    // a missing ad.
    admob.appOpen->NetworkLoaded();
    admob.interstitial->NetworkLoaded();

    admob.interstitial->Show("game_over", nullptr);
    admob.interstitial->NetworkClosed();
    CallbackLog early, late;
    admob.appOpen->Show("game-loading", early.callback());
    // A refused show answers at once, inside the Show call, without any frame passing.
    ASSERT_EQ(early.results.size(), 1u);
    EXPECT_EQ(early.results[0].type, AdResultType::Unavailable);
    Seconds(15);
    EXPECT_EQ(admob.interstitial->blockCount(), 1);  // its own 30 s are not over
    admob.appOpen->Show("game-loading", late.callback());
    EXPECT_EQ(admob.appOpen->presented, 1);
    EXPECT_TRUE(late.results.empty());  // on screen
}

// Two different failures are provoked, an exception thrown from a load and a banner position that
// is rejected. Both must end in the error log, and the remaining objects must be initialised as
// usual.
TEST_F(AdManagerTest, OneAdObjectFailingToInitialiseDoesNotStopTheOthers) {
    ChooseAll(admob);
    admob.interstitial->onLoad = [](FakeInter&) { throw std::runtime_error("sdk refused"); };
    admob.banner->position = 42;
    admob.entry->completeAtOnce = applovin.entry->completeAtOnce = true;
    StartManager();
    EXPECT_TRUE(log->Contains("failed to initialise: sdk refused", engine::LogLevel::Error));
    EXPECT_TRUE(log->Contains("position 42", engine::LogLevel::Error));
    // The collapsible banner and the rewarded ad are the healthy objects that show the set-up went
    // on past the failures.
    EXPECT_EQ(admob.collapsibleBanner->created, 1);
    EXPECT_EQ(admob.rewardedVideo->adUnitId(), "admob-rewarded");
    EXPECT_EQ(admob.rewardedVideo->loadTimes.size(), 1u);
}

TEST_F(AdManagerTest, CompletionFromANetworkThreadIsActedOnOnTheMainThread) {
    ChooseAll(admob);
    admob.entry->completeAtOnce = true;
    // Declared out here because the callback fills it by reference and the test must join it;
    // destroying a joinable std::thread would end the program.
    std::thread worker;
    applovin.entry->onStart = [&] {
        // The handle is made on the main thread and copied into the worker, which does nothing but
        // post. Complete() itself runs later, in a frame on the main thread.
        engine::Handle<FakeNetwork> target(applovin.entry);
        worker = std::thread(
            [target] { PostToMainThread<FakeNetwork>(target, [](FakeNetwork& n) { n.Complete(); }); });
    };
    StartManager();
    // After the join the post has certainly been made, so the next frame can be relied on to find
    // it.
    worker.join();
    EXPECT_FALSE(manager->AdInitialized());  // posted, not yet run
    // This one frame carries the rest of the chain: the posted step completes AppLovin, Admob
    // starts and completes at once, and the event follows.
    Frames(1);
    EXPECT_TRUE(manager->AdInitialized());
}

TEST_F(AdManagerTest, StepForAnEntryDestroyedMeanwhileIsDropped) {
    engine::Handle<FakeNetwork> target(applovin.entry);
    // The handle was taken while the entry was alive. The frame after Destroy lets the removal
    // take effect, so the step is posted for an entry that is already gone.
    engine::Object::Destroy(&applovin.entry->gameObject());
    Frames(1);
    int ran = 0;
    // Posting for a dead target is allowed; the step is discarded when its turn comes and must not
    // receive a dangling reference.
    PostToMainThread<FakeNetwork>(target, [&](FakeNetwork&) { ++ran; });
    Frames(1);
    EXPECT_EQ(ran, 0);
}

TEST_F(AdManagerTest, ALaterCopyOfTheManagerWiresAndStartsNothing) {
    ChooseAll(admob);
    StartManager();
    auto* copy = engine::GameObject::Create("copy")->AddComponent<KelboAdManager>();
    // The copy shares the first manager's networks and ads, so any wiring done by it would show up
    // on the same objects as doubled entries.
    copy->advertisers = manager->advertisers;
    copy->interstitial = manager->interstitial;
    copy->banner = manager->banner;
    Frames(2);
    EXPECT_EQ(admob.interstitial->HideListOnShow.size(), 2u);  // banner and MREC, once
    // A second manager subscribing to the network would raise this count to 2, and one completion
    // would then be handled twice.
    EXPECT_EQ(applovin.entry->actionInitCompleted.count(), 1u);
    EXPECT_EQ(KelboAdManager::TryGetInstance(), manager);
}

}  // namespace
