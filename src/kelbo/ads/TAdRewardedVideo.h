#pragma once
// Base of rewarded-video adapters. The reward is reported on its own, as soon as the network grants it;
// the show report that follows on close is Success whether or not a reward was granted.
#include "kelbo/ads/TAdFullScreen.h"

namespace Kelbo {

class TAdRewardedVideo : public TAdFullScreen {
public:
    AdResultGameEvent* eventReceivedRewardResult = nullptr;  // editor

    std::string_view _adFormat() const override { return "rewarded"; }
    // As TAdInter::Show; `onReceivedReward` (may be empty) is called once if the reward is granted.
    virtual void Show(std::string placement, AdCallback onShowed, AdCallback onReceivedReward);

protected:
    // The network grants the reward of the show in progress.
    void RewardEarned(std::string adUnitId, std::string networkName = {});

    AdCallback _actionReceivedReward;
};

}  // namespace Kelbo
