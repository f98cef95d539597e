/*
 * Builds and reloads the plain banner, letting one request run at a time. `_loading` is set in
 * Load and cleared by either outcome step.
 */
#include "kelbo/ads/admob/AdmobAdBanner.h"

namespace Kelbo {

using sdk::admob::AdPosition;

std::optional<AdPosition> AdmobAdBanner::ConvertBannerPosition() const {
    switch (position) {
        case BannerPosition::TopLeft:
            return AdPosition::TopLeft;
        case BannerPosition::TopCenter:
            return AdPosition::Top;
        case BannerPosition::TopRight:
            return AdPosition::TopRight;
        case BannerPosition::Centered:
            return AdPosition::Center;
        case BannerPosition::BottomLeft:
            return AdPosition::BottomLeft;
        case BannerPosition::BottomCenter:
            return AdPosition::Bottom;
        case BannerPosition::BottomRight:
            return AdPosition::BottomRight;
        // These two share the exit below with values outside the enum: no anchor, so
        // PositionUsable is false.
        case BannerPosition::CenterLeft:
        case BannerPosition::CenterRight:
            break;
    }
    return std::nullopt;
}

void AdmobAdBanner::Load() {
    if (disabled() || _adUnitId.empty() || _loading) return;
    if (!CreateView()) return;
    // Set only once a view exists; if CreateView fails no outcome would arrive to clear it, and
    // later Loads would be ignored.
    _loading = true;
    // The new view knows nothing of earlier Show or Hide calls, so the game's wish is applied to
    // it here.
    if (_isUsed)
        _bannerView->Show();
    else
        _bannerView->Hide();
    _bannerView->LoadAd(sdk::admob::AdRequest());
}

void AdmobAdBanner::ShowByOther() {
    if (!_isUsed || _adUnitId.empty()) return;
    Load();
    // Needed when Load returns early because a request is out: the view kept then is the one
    // HideByOther hid.
    DisplayView();
}

void AdmobAdBanner::OnBannerAdLoaded() {
    _loading = false;
    AdmobBannerAd::OnBannerAdLoaded();
}

void AdmobAdBanner::OnBannerAdFailedToLoad(const sdk::admob::AdError& error) {
    // Cleared before the base step, so a Load started from there is not ignored.
    _loading = false;
    AdmobBannerAd::OnBannerAdFailedToLoad(error);
}

}  // namespace Kelbo
