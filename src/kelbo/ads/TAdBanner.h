#pragma once
// Base of banner adapters (the plain banner and the collapsible one).
#include "kelbo/ads/TAdView.h"

namespace Kelbo {

class TAdBanner : public TAdView {
public:
    std::string_view _adFormat() const override { return "banner"; }
};

}  // namespace Kelbo
