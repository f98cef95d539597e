#pragma once
// A banner requested as collapsible from the first network, shown by the panels when they close. Each Load
// takes the view away, shown or not, and prepares a new hidden one with a fresh request; showing it blocks
// the ads of its block list (itself, so it is not ready again for its block duration).
#include "kelbo/ads/admob/AdmobBannerAd.h"

namespace Kelbo {

class AdmobAdCollapsibleBanner : public AdmobBannerAd {
public:
    void Load() override;
    // Not disabled, a view is held and no block is in force.
    bool IsReady() const override { return !disabled() && _bannerView && !blocked(); }
    void Show(std::string placement) override;
    // The middle of the top or of the bottom edge only.
    std::optional<sdk::admob::AdPosition> ConvertBannerPosition() const override;
};

}  // namespace Kelbo
