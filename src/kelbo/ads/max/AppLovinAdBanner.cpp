/*
 * Gives the shared view adapter its banner functions and fills its two hooks, one run between
 * creation and auto-refresh, one before each load report.
 */
#include "kelbo/ads/max/AppLovinAdBanner.h"

#include "ui/Screen.h"

namespace Kelbo {

const AppLovinViewCalls& AppLovinAdBanner::calls() const {
    using sdk::max::Sdk;
    static const AppLovinViewCalls kCalls{&Sdk::CreateBanner, &Sdk::StartBannerAutoRefresh, &Sdk::ShowBanner,
                                          &Sdk::HideBanner, &sdk::max::Callbacks::banner};
    return kCalls;
}

void AppLovinAdBanner::ViewCreated() {
    sdk::max::Sdk::SetBannerBackgroundColor(_adUnitId, engine::Color(0, 0, 0, 1));
}

// At 320 dpi a height of 50 units becomes 50 * 320 / 160 = 100 pixels.
void AppLovinAdBanner::LoadOutcome() {
    // Density-independent units to pixels.
    bannerSize.Value({0, sdk::max::Sdk::GetAdaptiveBannerHeight() * engine::Screen::dpi() / 160.0f});
}

}  // namespace Kelbo
