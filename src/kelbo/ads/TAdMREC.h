#pragma once
// Base of MREC (medium rectangle) view adapters.
#include "kelbo/ads/TAdView.h"

namespace Kelbo {

class TAdMREC : public TAdView {
public:
    std::string_view _adFormat() const override { return "mrec"; }
};

}  // namespace Kelbo
