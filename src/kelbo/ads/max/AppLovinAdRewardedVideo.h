#pragma once
// The rewarded video of the second network; the reward is reported when the network grants it (its label and
// amount are not read).
#include "kelbo/ads/TAdRewardedVideo.h"
#include "kelbo/ads/max/AppLovinFullScreenAd.h"

namespace Kelbo {

class AppLovinAdRewardedVideo : public AppLovinFullScreenAd<TAdRewardedVideo> {
protected:
    const AppLovinFullScreenCalls& calls() const override;
    // The five callbacks of every full-screen format, then reward received.
    void SubscribeNetwork() override;
};

}  // namespace Kelbo
