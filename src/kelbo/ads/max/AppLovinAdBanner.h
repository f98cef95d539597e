#pragma once
// The banner of the second network, on an opaque black background. After each load outcome, failed or not,
// it writes into `bannerSize` the height the banner takes on screen: (0, adaptive height in pixels).
#include "kelbo/ads/TAdBanner.h"
#include "kelbo/ads/max/AppLovinViewAd.h"
#include "kelbo/tessary/Tessary.h"

namespace Kelbo {

class AppLovinAdBanner : public AppLovinViewAd<TAdBanner, BannerPosition> {
public:
    Vector2Reference bannerSize;  // editor

protected:
    const AppLovinViewCalls& calls() const override;
    void ViewCreated() override;
    void LoadOutcome() override;
};

}  // namespace Kelbo
