#pragma once
// The app-open ad of the second network.
#include "kelbo/ads/TAdAppOpen.h"
#include "kelbo/ads/max/AppLovinFullScreenAd.h"

namespace Kelbo {

class AppLovinAdAppOpen : public AppLovinFullScreenAd<TAdAppOpen> {
protected:
    const AppLovinFullScreenCalls& calls() const override;
};

}  // namespace Kelbo
