#pragma once
// One ad network's ad units and SDK key for one platform: a configuration asset (owned by
// engine::Resources), read from assets/ads.json.
#include <string>

#include "core/Resources.h"

namespace Kelbo {

class SOAdConfig : public engine::Asset {
public:
    std::string appOpenId;
    std::string bannerId;
    std::string collapsibleBannerId;
    std::string mrecId;
    std::string interstitialId;
    std::string rewardedAdId;
    std::string sdkKey;
};

}  // namespace Kelbo
