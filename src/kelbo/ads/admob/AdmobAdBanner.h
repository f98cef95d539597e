#pragma once
// The anchored adaptive banner of the game screen, from the first network. Each Load replaces the view by a
// new one that starts shown if the game wants the banner, and asks for an ad for it; a Load while a request
// is out is ignored. When a full-screen ad goes, a wanted banner is rebuilt with a fresh request.
#include "kelbo/ads/admob/AdmobBannerAd.h"

namespace Kelbo {

class AdmobAdBanner : public AdmobBannerAd {
public:
    void Load() override;
    // Ready whenever ads are not disabled, whatever the view's state.
    bool IsReady() const override { return !disabled(); }
    void ShowByOther() override;
    // Any of the nine anchors but the middle of the left and right edges.
    std::optional<sdk::admob::AdPosition> ConvertBannerPosition() const override;

    bool loading() const { return _loading; }

protected:
    void OnBannerAdLoaded() override;
    void OnBannerAdFailedToLoad(const sdk::admob::AdError& error) override;

private:
    bool _loading = false;  // a request is out and its outcome has not arrived
};

}  // namespace Kelbo
