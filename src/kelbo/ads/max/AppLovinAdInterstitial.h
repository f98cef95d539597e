#pragma once
// The interstitial of the second network.
#include "kelbo/ads/TAdInter.h"
#include "kelbo/ads/max/AppLovinFullScreenAd.h"

namespace Kelbo {

class AppLovinAdInterstitial : public AppLovinFullScreenAd<TAdInter> {
protected:
    const AppLovinFullScreenCalls& calls() const override;
};

}  // namespace Kelbo
