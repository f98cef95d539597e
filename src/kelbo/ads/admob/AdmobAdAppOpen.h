#pragma once
// The app-open ad of the first network, shown while the game loads.
#include "kelbo/ads/TAdAppOpen.h"
#include "kelbo/ads/admob/AdmobFullScreenAd.h"

namespace Kelbo {

class AdmobAdAppOpen : public AdmobFullScreenAd<TAdAppOpen, sdk::admob::AppOpenAd> {
protected:
    // An empty request of the ad-manager kind.
    void RequestAd(Completion completion) override;
    void PresentAd() override { _ad->Show(); }
};

}  // namespace Kelbo
