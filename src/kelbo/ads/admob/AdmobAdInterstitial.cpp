/*
 * Requests an interstitial through the ad-manager loader. The lambda adapts the completion: the
 * loader hands over an AdManagerInterstitialAd pointer, which is converted to the InterstitialAd
 * pointer the base class holds.
 */
#include "kelbo/ads/admob/AdmobAdInterstitial.h"

namespace Kelbo {

void AdmobAdInterstitial::RequestAd(Completion completion) {
    sdk::admob::AdManagerInterstitialAd::Load(
        _adUnitId, sdk::admob::AdManagerAdRequest(),
        [completion = std::move(completion)](std::shared_ptr<sdk::admob::AdManagerInterstitialAd> ad,
                                             std::optional<sdk::admob::AdError> error) {
            completion(std::move(ad), std::move(error));
        });
}

}  // namespace Kelbo
