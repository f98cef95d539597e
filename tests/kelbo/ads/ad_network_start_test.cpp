// The two network entries over the SDK stand-ins: started one after the other, completions acted on on the
// main thread, a disabled network skipped without holding up the rest.
#include <gtest/gtest.h>

#include <thread>

#include "admob/Control.h"
#include "kelbo/ads/AdvertiserAdmob.h"
#include "kelbo/ads/AdvertiserAppLovin.h"
#include "kelbo/ads/FakeAds.h"
#include "kelbo/ads/KelboAdManager.h"
#include "max/Control.h"

using namespace Kelbo;
using namespace ads_test;

namespace {

// Runs the real network entries, with a fake interstitial under Admob as the one ad object, so its
// load shows when the manager moves on to the ads.
class AdNetworkStartTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        root = engine::GameObject::Create("KelboAdManager");
        root->SetActive(false);
        manager = root->AddComponent<KelboAdManager>();
        manager->eventAdInitialized = &adInitialized;
        // Stores the thread's id instead of counting, so one list proves both how often the event
        // came and on which thread.
        adInitialized.AddListener(
            WUXLib::Callback<>([this] { initializedOn.push_back(std::this_thread::get_id()); }));
        max = engine::GameObject::Create("AppLovin", &root->transform())->AddComponent<AdvertiserAppLovin>();
        admob = engine::GameObject::Create("Admob", &root->transform())->AddComponent<AdvertiserAdmob>();
        maxConfig.sdkKey = "test-sdk-key";
        max->androidConfig = &maxConfig;
        admob->androidConfig = &admobConfig;
        admobConfig.interstitialId = "admob-inter";
        admob->interstitial = inter = admob->gameObject().AddComponent<FakeInter>();
        manager->interstitial = inter;
        manager->advertisers = {max, admob};
    }

    engine::GameObject* root = nullptr;
    KelboAdManager* manager = nullptr;
    AdvertiserAppLovin* max = nullptr;
    AdvertiserAdmob* admob = nullptr;
    FakeInter* inter = nullptr;
    // The entries keep pointers to these configs, so they have to live as long as the fixture.
    SOAdConfig maxConfig, admobConfig;
    GameEvent adInitialized;
    std::vector<std::thread::id> initializedOn;
};

TEST_F(AdNetworkStartTest, SecondNetworkStartsWhenTheFirstHasReportedOnTheMainThread) {
    // Both SDKs are held before activation; otherwise they could report during the frames below
    // and the waiting state could not be observed.
    sdk::max::Control::HoldInitialization();
    sdk::admob::Control::HoldInitialization();
    root->SetActive(true);
    // Several frames pass on purpose: time alone must not make the manager go on to the second
    // network.
    Frames(3);
    ASSERT_EQ(sdk::max::Control::Count("InitializeSdk"), 1);
    ASSERT_EQ(sdk::max::Control::calls("SetSdkKey").size(), 1u);
    EXPECT_EQ(sdk::max::Control::calls("SetSdkKey")[0].value, "test-sdk-key");
    EXPECT_EQ(sdk::admob::Control::Count("Initialize"), 0);

    sdk::max::Control::ReleaseInitialization();
    // The frames after a release give the posted completion time to be acted on and the next step
    // time to happen.
    Frames(2);
    EXPECT_EQ(sdk::admob::Control::Count("Initialize"), 1);
    EXPECT_FALSE(manager->AdInitialized());
    EXPECT_TRUE(inter->loadTimes.empty());

    sdk::admob::Control::ReleaseInitialization();
    Frames(2);
    EXPECT_TRUE(manager->AdInitialized());
    // A list of exactly one id means one event, raised on the test's own thread, which is the main
    // thread here.
    EXPECT_EQ(initializedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(inter->adUnitId(), "admob-inter");
    EXPECT_EQ(inter->loadTimes.size(), 1u);
}

TEST_F(AdNetworkStartTest, DisabledNetworkIsNotStartedAndDoesNotHoldUpTheOthers) {
    max->adDisabled = BoolReference(true);
    root->SetActive(true);
    Frames(3);
    EXPECT_EQ(sdk::max::Control::Count("InitializeSdk"), 0);
    // Nothing is held in this test, so Admob's SDK reports by itself within the three frames.
    EXPECT_EQ(sdk::admob::Control::Count("Initialize"), 1);
    EXPECT_TRUE(manager->AdInitialized());
    EXPECT_EQ(initializedOn.size(), 1u);
}

}  // namespace
