#pragma once
// The MREC (medium rectangle) view of the second network.
#include "kelbo/ads/TAdMREC.h"
#include "kelbo/ads/max/AppLovinViewAd.h"

namespace Kelbo {

class AppLovinAdMREC : public AppLovinViewAd<TAdMREC, MRECPosition> {
protected:
    const AppLovinViewCalls& calls() const override;
};

}  // namespace Kelbo
