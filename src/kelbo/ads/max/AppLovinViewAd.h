#pragma once
// What the second network's banner and MREC adapters share. Load creates the view at the anchor of the same
// name as `position` and switches on the network's automatic refresh; the network refreshes the view by
// itself, so a failed load is only reported, never retried. Callbacks are posted to the main thread as they
// arrive on the network's worker thread (see AppLovinFullScreenAd.h).
#include <string>

#include "kelbo/ads/MainThreadStep.h"
#include "max/Callbacks.h"
#include "max/Sdk.h"

namespace Kelbo {

// The network's calls for one view format.
struct AppLovinViewCalls {
    void (*create)(const std::string& adUnitId, sdk::max::AdViewPosition position);
    void (*startAutoRefresh)(const std::string& adUnitId);
    void (*show)(const std::string& adUnitId);
    void (*hide)(const std::string& adUnitId);
    sdk::max::AdViewCallbacks* callbacks;
};

template <class TFormat, class TPosition>
class AppLovinViewAd : public TFormat {
public:
    TPosition position = TPosition::BottomCenter;  // editor

    AdvertiserType _advertiserType() const override { return AdvertiserType::Applovin; }

    void Load() override {
        if (this->disabled() || this->_adUnitId.empty()) return;
        calls().create(this->_adUnitId, static_cast<sdk::max::AdViewPosition>(position));
        ViewCreated();
        calls().startAutoRefresh(this->_adUnitId);
    }
    // Not disabled and the network has started; blocks are not consulted.
    bool IsReady() const override { return !this->disabled() && sdk::max::Sdk::IsInitialized(); }

protected:
    using Self = engine::Handle<AppLovinViewAd>;

    virtual const AppLovinViewCalls& calls() const = 0;
    // After the view has been created, before its refresh is switched on.
    virtual void ViewCreated() {}
    // After each load outcome, before its report.
    virtual void LoadOutcome() {}

    int32_t positionValue() const override { return static_cast<int32_t>(position); }
    // Every one of the nine anchors has a network anchor of the same name.
    bool PositionUsable() const override {
        return positionValue() >= static_cast<int32_t>(TPosition::TopLeft) &&
               positionValue() <= static_cast<int32_t>(TPosition::BottomRight);
    }
    void DisplayView() override { calls().show(this->_adUnitId); }
    void HideView() override { calls().hide(this->_adUnitId); }

    // Loaded, load failed and revenue paid, in this order.
    void SubscribeNetwork() override {
        const Self self(this);
        sdk::max::AdViewCallbacks& c = *calls().callbacks;
        c.loaded.Add([self](const std::string& unit, const sdk::max::AdInfo& info) {
            Post(self, [unit, info](AppLovinViewAd& a) {
                a.LoadOutcome();
                a.LoadSucceeded(unit, info.networkName);
            });
        });
        c.loadFailed.Add([self](const std::string& unit, const sdk::max::ErrorInfo& error) {
            Post(self, [unit, error](AppLovinViewAd& a) {
                a.LoadOutcome();
                a.ReportLoadFailure(unit, sdk::max::ToString(error.code), error.message);
            });
        });
        c.revenuePaid.Add([self](const std::string&, const sdk::max::AdInfo& info) {
            Post(self, [info](AppLovinViewAd& a) {
                a.OnAdPaid(static_cast<float>(info.revenue), info.networkName);
            });
        });
    }

    template <class Step>
    static void Post(const Self& self, Step step) {
        PostToMainThread<AppLovinViewAd>(self, std::move(step));
    }
};

}  // namespace Kelbo
