/*
 * Requests banners that open from the top or bottom edge, and blocks the listed ads when the game
 * shows one.
 */
#include "kelbo/ads/admob/AdmobAdCollapsibleBanner.h"

#include "kelbo/ads/admob/RequestId.h"

namespace Kelbo {

using sdk::admob::AdPosition;

std::optional<AdPosition> AdmobAdCollapsibleBanner::ConvertBannerPosition() const {
    if (position == BannerPosition::TopCenter) return AdPosition::Top;
    if (position == BannerPosition::BottomCenter) return AdPosition::Bottom;
    return std::nullopt;
}

void AdmobAdCollapsibleBanner::Load() {
    if (disabled() || _adUnitId.empty()) return;
    if (!CreateView()) return;
    sdk::admob::AdRequest request;
    // ConvertBannerPosition admits only Top and Bottom, so whatever is not Top here is Bottom, and
    // the extra matches the view's anchor.
    request.AddExtra("collapsible", _bannerView->position() == AdPosition::Top ? "top" : "bottom");
    request.AddExtra("collapsible_request_id", Admob::NewRequestId());
    // Hidden before the request, so a loaded ad stays off screen until Show or ShowByOther
    // displays it.
    _bannerView->Hide();
    _bannerView->LoadAd(request);
}

void AdmobAdCollapsibleBanner::Show(std::string /*placement*/) {
    if (disabled()) return;
    _isUsed = true;
    if (_adUnitId.empty()) return;
    for (auto& ad : BlockListOnShow)
        if (TAd* a = ad.Get()) a->BlockByOther();
    DisplayView();
}

}  // namespace Kelbo
