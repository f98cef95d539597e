// The loading scene's gates: the decision taken once whatever the order, the ad gate's wait, and the
// app-open gate's session rule over a scripted app-open ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "game/loading/AdInitLoading.h"
#include "game/loading/AppOpenLoading.h"
#include "game/loading/GameLoader.h"
#include "game/loading/SceneLoading.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/KelboAdManager.h"

using namespace Game;
using namespace ads_test;

namespace {

TEST_F(AdTest, EveryOrderOfTheFourGatesShowsTheSceneExactlyOnce) {
    // The array must start sorted, because next_permutation stops after the last order in
    // sequence. From here the loop visits all 24 orders of the four gates.
    std::array<int, 4> order{0, 1, 2, 3};
    do {
        auto* go = engine::GameObject::Create("GameLoader");
        auto* loader = go->AddComponent<GameLoader>();
        auto* loading = go->AddComponent<SceneLoading>();
        loader->sceneLoading = loading;
        int shown = 0;
        loading->onSceneShowed.AddPersistentListener(WUXLib::Callback<>([&] { ++shown; }));
        // The loader itself also listens, after the counter, so its own reaction to the shown
        // scene is part of what each order exercises.
        loading->onSceneShowed.AddPersistentListener(WUXLib::Callback<>(loader, &GameLoader::OnSceneShowed));
        const std::array<void (GameLoader::*)(), 4> gates{
            &GameLoader::OnSceneReady, &GameLoader::OnLocalDataLoaded, &GameLoader::OnDoneTryInitAd,
            &GameLoader::OnDoneTryAppOpen};
        for (size_t i = 0; i < order.size(); ++i) {
            (loader->*gates[static_cast<size_t>(order[i])])();
            // The first three reports must leave the count at 0 and the fourth must raise it to 1
            // within the call itself, as no frame runs in between.
            EXPECT_EQ(shown, i + 1 == order.size() ? 1 : 0);
        }
        (loader->*gates[static_cast<size_t>(order[0])])();  // a gate that reports again
        EXPECT_EQ(shown, 1);
        // Each order needs a loader whose gates are all shut, so the old object is destroyed and a
        // frame completes that before the next one is made.
        engine::Object::Destroy(go);
        Frames(1);
    } while (std::next_permutation(order.begin(), order.end()));
}

// No scene name is set, so there is nothing to load. The ready event must stay silent and the
// mistake must show in the log instead of passing as a finished load.
TEST_F(AdTest, AnEmptySceneToLoadIsAnError) {
    auto* loading = Make<SceneLoading>("SceneLoading");
    int ready = 0;
    loading->onSceneReady.AddPersistentListener(WUXLib::Callback<>([&] { ++ready; }));
    Frames(5);
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(log->Contains("no scene to load", engine::LogLevel::Error));
}

class AdGateTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        root = engine::GameObject::Create("KelboAdManager");
        // The root stays inactive while it is being set up, so the manager starts only when
        // StartGate activates it. By then the network list is filled and a test has had its chance
        // to change the network.
        root->SetActive(false);
        manager = root->AddComponent<Kelbo::KelboAdManager>();
        network = engine::GameObject::Create("Net", &root->transform())->AddComponent<FakeNetwork>();
        manager->advertisers = {network};
    }
    // Call this once the network is configured. The listener is attached before any frame runs, so
    // even a gate that opens on its first frame is counted.
    AdInitLoading* StartGate() {
        root->SetActive(true);
        auto* gate = Make<AdInitLoading>("AdInitLoading");
        gate->eventDoneTry.AddPersistentListener(WUXLib::Callback<>([this] { ++opened; }));
        return gate;
    }
    engine::GameObject* root = nullptr;
    Kelbo::KelboAdManager* manager = nullptr;
    FakeNetwork* network = nullptr;
    int opened = 0;
};

TEST_F(AdGateTest, OpensWhenTheNetworksHaveStarted) {
    AdInitLoading* gate = StartGate();
    Seconds(1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(gate->waiting);
    network->Complete();
    Frames(1);
    EXPECT_EQ(opened, 1);
    // The gate switches its own object off once it has opened.
    EXPECT_FALSE(gate->gameObject().activeSelf());
}

TEST_F(AdGateTest, ANetworkThatNeverStartsHoldsTheGateOnlyForTheBoundedWait) {
    StartGate();
    // The two waits bracket the limit, ending 0.1 seconds before it and 0.1 seconds after it, so
    // the gate must hold until the limit and then open without the network.
    Seconds(AdInitLoading::kMaxWaitSeconds - 0.1f);
    EXPECT_EQ(opened, 0);
    Seconds(0.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(log->Contains("have not started after 10 s", engine::LogLevel::Warning));
    // The gate gave up waiting but cancelled nothing: a network that completes late still brings
    // the manager to its initialized state.
    network->Complete();  // the manager's own chain goes on
    EXPECT_TRUE(manager->AdInitialized());
}

TEST_F(AdGateTest, DisabledNetworkOrNoNetworkOpensAtOnce) {
    // This has to come before StartGate, which activates the manager. The network never completes
    // here, so the gate can only open because it does not wait for a disabled one.
    network->adDisabled = Kelbo::BoolReference(true);
    StartGate();
    Frames(2);
    EXPECT_EQ(opened, 1);
}

// The app-open gate over a scripted app-open ad, with the session count and the flag it reads.
class AppOpenGateTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        auto* root = engine::GameObject::Create("KelboAdManager");
        root->SetActive(false);
        auto* manager = root->AddComponent<Kelbo::KelboAdManager>();
        appOpen = root->AddComponent<FakeAppOpen>();
        // Load results go to the fixture's own event, the one StartGate subscribes the gate to.
        // That is how a scripted NetworkLoaded reaches the gate.
        appOpen->eventLoadResult = &loads.event;
        manager->appOpen = appOpen;
        root->SetActive(true);
        Frames(1);
        appOpen->Init("app-open-unit");
    }
    // The argument is the count before this session, and the gate adds one when the local data
    // arrives: 0 becomes the first session, 1 the second. Gate and test share the variables, so
    // the tests can read the new count back.
    AppOpenLoading* StartGate(int sessionsBefore, bool adsDisabled = false) {
        sessions.Value(sessionsBefore);
        disabled.Value(adsDisabled);
        gate = Make<AppOpenLoading>("AppOpenLoading");
        gate->refSessionCount = Kelbo::IntReference(&sessions);
        gate->refAdDisabled = Kelbo::BoolReference(&disabled);
        gate->eventDoneTry.AddPersistentListener(
            WUXLib::Callback<>([this] { openedAt.push_back(engine::Time::time()); }));
        loads.event.AddListener(
            WUXLib::Callback<const Kelbo::AdResult&>(gate, &AppOpenLoading::OnAppOpenLoaded));
        Frames(1);
        return gate;
    }
    FakeAppOpen* appOpen = nullptr;
    AppOpenLoading* gate = nullptr;
    EventLog loads;
    Kelbo::IntVariable sessions;
    Kelbo::BoolVariable disabled;
    std::vector<float> openedAt;
};

TEST_F(AppOpenGateTest, FirstSessionOpensAtTheDataWithoutAnAd) {
    StartGate(0);
    // Until the data is loaded the gate cannot know which session this is, so an early ad must not
    // be shown. The later load is ignored too, because the first session has already opened the
    // gate.
    appOpen->NetworkLoaded();  // before the data: shows nothing
    gate->OnLocalDataLoaded();
    EXPECT_EQ(sessions.Value(), 1);
    EXPECT_EQ(openedAt.size(), 1u);
    appOpen->NetworkLoaded();
    EXPECT_EQ(appOpen->presented, 0);
}

TEST_F(AppOpenGateTest, SecondSessionShowsAnAdThatLoadsAtTwoSecondsAndOpensWhenItCloses) {
    StartGate(1);
    gate->OnLocalDataLoaded();
    EXPECT_EQ(sessions.Value(), 2);
    EXPECT_TRUE(gate->waiting);
    Seconds(2);
    appOpen->NetworkLoaded();
    // The ad is presented inside the load callback, without waiting for another frame.
    EXPECT_EQ(appOpen->presented, 1);
    EXPECT_EQ(appOpen->placement(), "game-loading");
    EXPECT_NEAR(gate->waitedDuration, 2, 0.05f);
    // With the 2 seconds before, this makes 6, past the 5-second limit. Once an ad is showing, the
    // limit no longer applies and only its closing opens the gate.
    Seconds(4);  // the ad is up past the wait: the gate waits for it
    EXPECT_TRUE(openedAt.empty());
    appOpen->NetworkClosed();
    EXPECT_EQ(openedAt.size(), 1u);
    appOpen->NetworkLoaded();  // the ad reloads itself: nothing more is shown
    EXPECT_EQ(appOpen->presented, 1);
}

TEST_F(AppOpenGateTest, SecondSessionWithoutAnAdOpensAfterFiveSeconds) {
    StartGate(1);
    gate->OnLocalDataLoaded();
    const float start = engine::Time::time();
    Seconds(4.9f);
    EXPECT_TRUE(openedAt.empty());
    Seconds(0.2f);
    ASSERT_EQ(openedAt.size(), 1u);
    // The limit is counted from the arrival of the data, and the tolerance is two frames at 60 per
    // second, since the gate can only notice the time on a frame.
    EXPECT_NEAR(openedAt[0] - start, 5, 2.0f / 60);
    // An ad that arrives after the gate has opened is too late and must not appear over the game.
    appOpen->NetworkLoaded();
    EXPECT_EQ(appOpen->presented, 0);
}

TEST_F(AppOpenGateTest, BlockedAdAnswersUnavailableAndTheGateOpensAtOnce) {
    // The block outlasts the whole test, so the ad loads but refuses to be shown. The gate takes
    // that refusal as its answer and opens in the same call instead of sitting out the 5 seconds.
    appOpen->BlockInDuration(10);
    StartGate(3);
    gate->OnLocalDataLoaded();
    appOpen->NetworkLoaded();
    EXPECT_EQ(appOpen->presented, 0);
    EXPECT_EQ(openedAt.size(), 1u);
}

TEST_F(AppOpenGateTest, WithAdsDisabledNoSessionWaits) {
    StartGate(5, true);
    gate->OnLocalDataLoaded();
    EXPECT_EQ(openedAt.size(), 1u);
    // Disabled ads skip the wait but not the counting, so 5 still becomes 6 and the session rule
    // stays correct if ads are enabled later.
    EXPECT_EQ(sessions.Value(), 6);
}

}  // namespace
