#pragma once
// The rewarded video of the first network: tools for a video. The reward is reported as soon as the network
// grants it, in the order the network delivered it and the close.
#include "kelbo/ads/TAdRewardedVideo.h"
#include "kelbo/ads/admob/AdmobFullScreenAd.h"

namespace Kelbo {

class AdmobAdRewardedVideo : public AdmobFullScreenAd<TAdRewardedVideo, sdk::admob::RewardedAd> {
protected:
    // An empty plain request.
    void RequestAd(Completion completion) override;
    // Shows with the reward handler, whose step reports the reward.
    void PresentAd() override;
};

}  // namespace Kelbo
