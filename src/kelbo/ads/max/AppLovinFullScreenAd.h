#pragma once
// What the second network's app-open, interstitial and rewarded adapters share. The network is addressed
// by ad-unit identifier and keeps the loaded ad itself; its callbacks are shared by every unit of a format,
// so each format has at most one of these adapters, which acts on every callback of its format.
//
// The callbacks come on the network's worker thread; each is posted to the main thread as it arrives, so the
// adapter acts on them there, in delivery order, and a callback for an adapter that is gone is dropped.
#include <string>

#include "kelbo/ads/MainThreadStep.h"
#include "max/Callbacks.h"
#include "max/Sdk.h"

namespace Kelbo {

// The network's calls for one full-screen format.
struct AppLovinFullScreenCalls {
    void (*load)(const std::string& adUnitId);
    bool (*isReady)(const std::string& adUnitId);
    void (*show)(const std::string& adUnitId);
    sdk::max::FullScreenAdCallbacks* callbacks;
};

template <class TFormat>
class AppLovinFullScreenAd : public TFormat {
public:
    AdvertiserType _advertiserType() const override { return AdvertiserType::Applovin; }
    void Load() override {
        if (!this->disabled()) calls().load(this->_adUnitId);
    }

protected:
    using Self = engine::Handle<AppLovinFullScreenAd>;

    virtual const AppLovinFullScreenCalls& calls() const = 0;

    bool HasLoadedAd() const override {
        return sdk::max::Sdk::IsInitialized() && calls().isReady(this->_adUnitId);
    }
    void PresentAd() override { calls().show(this->_adUnitId); }

    // Loaded, load failed, revenue paid, hidden and display failed, in this order.
    void SubscribeNetwork() override {
        const Self self(this);
        sdk::max::FullScreenAdCallbacks& c = *calls().callbacks;
        c.loaded.Add([self](const std::string& unit, const sdk::max::AdInfo& info) {
            Post(self, [unit, info](AppLovinFullScreenAd& a) { a.LoadSucceeded(unit, info.networkName); });
        });
        c.loadFailed.Add([self](const std::string& unit, const sdk::max::ErrorInfo& error) {
            Post(self, [unit, error](AppLovinFullScreenAd& a) {
                a.LoadFailed(unit, sdk::max::ToString(error.code), error.message);
            });
        });
        c.revenuePaid.Add([self](const std::string&, const sdk::max::AdInfo& info) {
            Post(self, [info](AppLovinFullScreenAd& a) {
                a.OnAdPaid(static_cast<float>(info.revenue), info.networkName);
            });
        });
        c.hidden.Add([self](const std::string& unit, const sdk::max::AdInfo& info) {
            Post(self, [unit, info](AppLovinFullScreenAd& a) { a.AdClosed(unit, info.networkName); });
        });
        c.displayFailed.Add(
            [self](const std::string& unit, const sdk::max::ErrorInfo& error, const sdk::max::AdInfo&) {
                Post(self, [unit, error](AppLovinFullScreenAd& a) {
                    a.AdFailedToDisplay(unit, sdk::max::ToString(error.code), error.message);
                });
            });
    }

    // Any thread: the step runs on the main thread, unless the adapter is gone by then.
    template <class Step>
    static void Post(const Self& self, Step step) {
        PostToMainThread<AppLovinFullScreenAd>(self, std::move(step));
    }
};

}  // namespace Kelbo
