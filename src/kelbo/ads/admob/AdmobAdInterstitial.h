#pragma once
// The interstitial of the first network, shown after a round and when the timed tool offer closes. It is
// loaded through the network's ad-manager loader and held as a plain interstitial.
#include "kelbo/ads/TAdInter.h"
#include "kelbo/ads/admob/AdmobFullScreenAd.h"

namespace Kelbo {

class AdmobAdInterstitial : public AdmobFullScreenAd<TAdInter, sdk::admob::InterstitialAd> {
protected:
    void RequestAd(Completion completion) override;
    void PresentAd() override { _ad->Show(); }
};

}  // namespace Kelbo
