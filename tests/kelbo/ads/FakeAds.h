/*
 * Replaces only the network beneath the ad classes, so their own handling of retries, placements
 * and results still runs. A request comes down into an override such as Load, PresentAd or
 * StartNetwork, which records it and, where there is a hook, calls it. The answer goes back up
 * when a test calls a Network* method, or Complete for a network's start, which hands it to the
 * base class to report. Without a hook or such a call a load, show or start stays pending, so the
 * test decides when each one ends.
 */
#pragma once
// Ad objects over a scripted network: each records what the ad object asked of its network, and the test
// plays the network's side (loaded, failed, closed, reward, revenue) through the Network* calls.
#include <functional>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/Time.h"
#include "kelbo/ads/TAdAppOpen.h"
#include "kelbo/ads/TAdBanner.h"
#include "kelbo/ads/TAdInter.h"
#include "kelbo/ads/TAdMREC.h"
#include "kelbo/ads/TAdRewardedVideo.h"
#include "kelbo/ads/TAdvertiser.h"
#include "support/Fixture.h"

namespace ads_test {

// Collects every result raised on one event.
struct EventLog {
    EventLog() {
        // The listener holds the address of this log, so the log must stay where it was built; a
        // copy's event would still write to the original.
        event.AddListener(WUXLib::Callback<const Kelbo::AdResult&>(
            [this](const Kelbo::AdResult& r) { results.push_back(r); }));
    }
    Kelbo::AdResultGameEvent event;
    std::vector<Kelbo::AdResult> results;
};

// Collects what a caller's callback received.
struct CallbackLog {
    Kelbo::AdCallback callback() {
        // Captures this log by address, so it has to outlive every ad object that may still call
        // back.
        return [this](const Kelbo::AdResult& r) { results.push_back(r); };
    }
    std::vector<Kelbo::AdResult> results;
};

template <class TFormat>
class FakeFullScreen : public TFormat {
public:
    Kelbo::AdvertiserType _advertiserType() const override { return Kelbo::AdvertiserType::Admob; }
    void Load() override {
        // A new request discards the ad held before. It is cleared ahead of onLoad so that a hook
        // may answer within the call: NetworkLoaded sets it to true and nothing resets it
        // afterwards.
        loaded = false;
        // Game time, so the gaps between entries show how long a retry waited.
        loadTimes.push_back(engine::Time::time());
        if (onLoad) onLoad(*this);
    }

    void NetworkLoaded(std::string networkName = {}) {
        // Set before the result is reported, so a listener that shows the ad straight away finds
        // it ready.
        loaded = true;
        this->LoadSucceeded(this->_adUnitId, std::move(networkName));
    }
    void NetworkLoadFailed(std::string code = "3", std::string message = "no fill") {
        this->LoadFailed(this->_adUnitId, std::move(code), std::move(message));
    }
    void NetworkClosed(std::string networkName = {}) {
        this->AdClosed(this->_adUnitId, std::move(networkName));
    }
    void NetworkDisplayFailed(std::string code, std::string message) {
        this->AdFailedToDisplay(this->_adUnitId, std::move(code), std::move(message));
    }
    // Exists only for rewarded formats; calling it on an interstitial doesn't compile. It is
    // separate from NetworkClosed so that a test can play the two in either order.
    void NetworkRewarded(
        std::string networkName = {}) requires std::is_base_of_v<Kelbo::TAdRewardedVideo, TFormat> {
        this->RewardEarned(this->_adUnitId, std::move(networkName));
    }
    // Writes the retry counter directly, so a test can begin deep in a run of failures without
    // playing each one.
    void SetConsecutiveFailures(int32_t n) { this->_currentRetry = n; }
    const std::string& placement() const { return this->_placement; }

    bool loaded = false;
    int presented = 0;
    std::vector<float> loadTimes;
    std::function<void(FakeFullScreen&)> onLoad;     // the network's answer to a load request
    std::function<void(FakeFullScreen&)> onPresent;  // ... and to a show request

protected:
    bool HasLoadedAd() const override { return loaded; }
    void PresentAd() override {
        ++presented;
        // An ad can be shown once. It is spent before onPresent runs, so a hook that closes it and
        // loads the next one doesn't have its new ad wiped.
        loaded = false;
        if (onPresent) onPresent(*this);
    }
};

using FakeInter = FakeFullScreen<Kelbo::TAdInter>;
using FakeAppOpen = FakeFullScreen<Kelbo::TAdAppOpen>;
using FakeRewarded = FakeFullScreen<Kelbo::TAdRewardedVideo>;

// A view whose network can anchor it at `position` 0 to `maxPosition`, and creates it at each Load.
template <class TFormat>
class FakeView : public TFormat {
public:
    Kelbo::AdvertiserType _advertiserType() const override { return Kelbo::AdvertiserType::Applovin; }
    // Only counts; no result is reported, and readiness doesn't depend on it.
    void Load() override { ++created; }
    bool IsReady() const override { return !this->disabled(); }

    int position = 7;
    int maxPosition = 8;
    int created = 0;
    bool visible = false;
    std::vector<std::string> calls;  // "display" / "hide", in order

protected:
    int32_t positionValue() const override { return position; }
    // Both ends are allowed: with the defaults 0 to 8 pass, while -1 and 9 are refused.
    bool PositionUsable() const override { return position >= 0 && position <= maxPosition; }
    void DisplayView() override {
        visible = true;
        calls.push_back("display");
    }
    void HideView() override {
        visible = false;
        calls.push_back("hide");
    }
};

using FakeBanner = FakeView<Kelbo::TAdBanner>;
using FakeMREC = FakeView<Kelbo::TAdMREC>;

// A network entry whose start the test completes.
class FakeNetwork : public Kelbo::TAdvertiser {
public:
    Kelbo::AdvertiserType advertiserType() const override { return type; }
    // Finishes a start that was left pending, for tests that act while the network is still
    // starting.
    void Complete() { NetworkStarted(); }

    Kelbo::AdvertiserType type = Kelbo::AdvertiserType::Admob;
    bool collapsible = true;
    bool mrec = false;
    int startRequests = 0;
    bool completeAtOnce = false;
    std::function<void()> onStart;

protected:
    void StartNetwork() override {
        ++startRequests;
        // Runs after the count and before any completion, so a hook sees its own request counted
        // and the network not yet started.
        if (onStart) onStart();
        if (completeAtOnce) NetworkStarted();
    }
    bool ServesCollapsibleBanner() const override { return collapsible; }
    bool ServesMREC() const override { return mrec; }
};

class AdTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Ads");
    }
    template <class T>
    T* Make(const std::string& name) {
        // Each ad gets an object of its own, in the scene made by SetUp.
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

}  // namespace ads_test
