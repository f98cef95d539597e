/*
 * Builds the banner view, routes its notifications to the main thread and turns them into load and
 * revenue reports. A Load in a subclass calls CreateView and then requests the ad; the outcome
 * returns through the handlers attached there. `_bannerView` is the shared state: it decides what
 * is shown, which size is written and which notifications still count.
 */
#include "kelbo/ads/admob/AdmobBannerAd.h"

#include <utility>

#include "admob/MobileAds.h"
#include "kelbo/ads/admob/AdmobValues.h"

namespace Kelbo {

void AdmobBannerAd::DisplayView() {
    if (_bannerView) _bannerView->Show();
}

void AdmobBannerAd::HideView() {
    if (_bannerView) _bannerView->Hide();
}

void AdmobBannerAd::DestroyBanner() {
    // The field is emptied before Destroy, so nothing called meanwhile can reach the dying view
    // through it.
    if (auto view = std::exchange(_bannerView, nullptr)) view->Destroy();
}

// The old view is gone even when this returns false, so a caller must not use `_bannerView` after
// a failure.
bool AdmobBannerAd::CreateView() {
    DestroyBanner();
    const auto anchor = ConvertBannerPosition();
    if (!anchor) return false;
    _bannerView = sdk::admob::BannerView::Create(
        _adUnitId, sdk::admob::AdSize::CurrentOrientationAnchoredAdaptive(sdk::admob::AdSize::kFullWidth),
        *anchor);
    if (!_bannerView) return false;

    // Each step names the view it came from; only the view held when it runs may act.
    const engine::Handle<AdmobBannerAd> self(this);
    // Weak, because the view's handlers carry this pointer; a shared one would make the view keep
    // itself alive.
    const std::weak_ptr<sdk::admob::BannerView> from = _bannerView;
    auto post = [self, from](auto step) {
        // The lock is taken when the notification arrives, and the step then holds the view until
        // it runs. If view A reports after a reload put B in `_bannerView`, the comparison fails
        // and B is not credited with A's outcome.
        sdk::admob::MainThreadExecutor::Execute([self, view = from.lock(), step = std::move(step)] {
            AdmobBannerAd* adapter = self.Get();
            if (adapter && view && adapter->_bannerView == view) step(*adapter);
        });
    };
    _bannerView->SetLoadedHandler([post] { post([](AdmobBannerAd& a) { a.OnBannerAdLoaded(); }); });
    _bannerView->SetFailedToLoadHandler([post](const sdk::admob::AdError& error) {
        post([error](AdmobBannerAd& a) { a.OnBannerAdFailedToLoad(error); });
    });
    _bannerView->SetPaidHandler([post](const sdk::admob::AdValue& value) {
        post([value](AdmobBannerAd& a) { a.OnAdRevenuePaidEvent(value); });
    });
    return true;
}

void AdmobBannerAd::WriteBannerSize() {
    bannerSize.Value(_bannerView
                         ? engine::Vector2(_bannerView->widthInPixels(), _bannerView->heightInPixels())
                         : engine::Vector2(0, 0));
}

void AdmobBannerAd::OnBannerAdLoaded() {
    // A success ends the run of failures, so the next failed load counts its retries from zero.
    _currentRetry = 0;
    WriteBannerSize();
    LoadSucceeded(_adUnitId, Admob::kNetworkName);
}

void AdmobBannerAd::OnBannerAdFailedToLoad(const sdk::admob::AdError& error) {
    // A failure writes the size too: that of the view still held, or (0, 0) without one.
    WriteBannerSize();
    LoadFailed(_adUnitId, std::to_string(error.code), error.message);
}

void AdmobBannerAd::OnAdRevenuePaidEvent(const sdk::admob::AdValue& value) {
    OnAdPaid(Admob::Revenue(value), Admob::kNetworkName);
}

}  // namespace Kelbo
