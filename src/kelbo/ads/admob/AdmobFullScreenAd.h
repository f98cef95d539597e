#pragma once
// What the first network's app-open, interstitial and rewarded adapters share. The network hands out one ad
// object per successful load; the adapter holds at most one, attaches its handlers to it, and asks the
// network to destroy it before each new request. Every notification (load completion, paid, closed, failed
// to show, reward) arrives on the network's thread and does nothing there but hand a step to the network's
// main-thread executor; the steps run on the main thread in the order they were handed over, and a step
// whose adapter is gone by then is dropped (an ad it brings is destroyed, not kept).
//
// Subclasses say how their format is requested (RequestAd) and shown (PresentAd).
#include <memory>
#include <optional>
#include <utility>

#include "admob/FullScreenAd.h"
#include "admob/MobileAds.h"
#include "core/Object.h"
#include "kelbo/ads/admob/AdmobValues.h"

namespace Kelbo {

template <class TFormat, class TSdkAd>
class AdmobFullScreenAd : public TFormat {
public:
    AdvertiserType _advertiserType() const override { return AdvertiserType::Admob; }

    // Destroys the held ad and requests the next one.
    void Load() override {
        DestroyAd();
        Self self(this);
        RequestAd([self](std::shared_ptr<TSdkAd> ad, std::optional<sdk::admob::AdError> error) {
            // An ad that comes with an error is a failure; the failed step lets it go.
            const bool failed = !ad || error;
            sdk::admob::MainThreadExecutor::Execute([self, ad = std::move(ad), error, failed] {
                AdmobFullScreenAd* adapter = self.Get();
                if (!adapter) {
                    if (ad) ad->Destroy();
                } else if (failed) {
                    adapter->FailedToLoadStep(ad, error);
                } else {
                    adapter->LoadedStep(ad);
                }
            });
        });
    }

    // The ad object held now (empty while loading); for tests and diagnostics.
    const std::shared_ptr<TSdkAd>& heldAd() const { return _ad; }

protected:
    using Completion = sdk::admob::LoadCompletion<TSdkAd>;

    // Asks the network for an ad of the format for `_adUnitId`, with the format's request.
    virtual void RequestAd(Completion completion) = 0;

    bool HasLoadedAd() const override { return _ad && _ad->CanShowAd(); }

    // A held ad the network no longer lets us show (shown already, expired) would answer Unavailable for
    // ever: let it go and load another now.
    void NotReadyAtShow() override {
        if (_ad && !_ad->CanShowAd()) Load();
    }

    using Self = engine::Handle<AdmobFullScreenAd>;

    // Any thread: hands a step for the adapter to the main thread, where it is dropped if the adapter is
    // gone. `self` must have been taken on the main thread.
    template <class Step>
    static void OnMainThread(Self self, Step step) {
        sdk::admob::MainThreadExecutor::Execute([self, step = std::move(step)]() mutable {
            if (AdmobFullScreenAd* adapter = self.Get()) step(*adapter);
        });
    }

    std::shared_ptr<TSdkAd> _ad;

private:
    void DestroyAd() {
        if (auto held = std::exchange(_ad, nullptr)) held->Destroy();
    }

    void LoadedStep(const std::shared_ptr<TSdkAd>& ad) {
        if (_ad != ad) DestroyAd();  // a request that crossed another: keep one ad only
        _ad = ad;
        this->LoadSucceeded(this->_adUnitId);
        // Attached here and going away with the ad, so nothing hears of an ad before it has loaded.
        Self self(this);
        ad->SetPaidHandler([self](const sdk::admob::AdValue& value) {
            OnMainThread(self, [value](AdmobFullScreenAd& a) {
                a.OnAdPaid(Admob::Revenue(value), Admob::kNetworkName);
            });
        });
        ad->SetClosedHandler([self] {
            OnMainThread(self, [](AdmobFullScreenAd& a) { a.AdClosed(a._adUnitId, Admob::kNetworkName); });
        });
        ad->SetFailedToShowHandler([self](const sdk::admob::AdError& error) {
            OnMainThread(self, [error](AdmobFullScreenAd& a) {
                a.AdFailedToDisplay(a._adUnitId, std::to_string(error.code), error.message);
            });
        });
    }

    void FailedToLoadStep(const std::shared_ptr<TSdkAd>& strayAd,
                          const std::optional<sdk::admob::AdError>& error) {
        if (strayAd) strayAd->Destroy();
        this->LoadFailed(this->_adUnitId, Admob::ErrorCode(error), Admob::ErrorMessage(error));
    }
};

}  // namespace Kelbo
