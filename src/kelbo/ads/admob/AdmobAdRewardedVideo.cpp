/*
 * Requests and shows rewarded videos, passing the granted reward to RewardEarned on the main
 * thread.
 */
#include "kelbo/ads/admob/AdmobAdRewardedVideo.h"

namespace Kelbo {

void AdmobAdRewardedVideo::RequestAd(Completion completion) {
    sdk::admob::RewardedAd::Load(_adUnitId, sdk::admob::AdRequest(), std::move(completion));
}

void AdmobAdRewardedVideo::PresentAd() {
    Self self(this);
    _ad->Show([self](const sdk::admob::Reward&) {
        OnMainThread(self, [](AdmobFullScreenAd& a) {
            // The cast holds because `self` was taken from this very class in PresentAd.
            static_cast<AdmobAdRewardedVideo&>(a).RewardEarned(a.adUnitId(), Admob::kNetworkName);
        });
    });
}

}  // namespace Kelbo
