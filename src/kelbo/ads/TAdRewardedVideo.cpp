/*
 * Adds a second callback slot for the reward, emptied by RewardEarned independently of the show
 * report.
 */
#include "kelbo/ads/TAdRewardedVideo.h"

namespace Kelbo {

void TAdRewardedVideo::Show(std::string placement, AdCallback onShowed, AdCallback onReceivedReward) {
    // Tested before either field is written, so a refused Show cannot replace the reward callback
    // of the video on screen.
    if (RefuseDuringShow(placement, onShowed)) return;
    _actionShowed = std::move(onShowed);
    _actionReceivedReward = std::move(onReceivedReward);
    ShowStored(placement);
}

void TAdRewardedVideo::RewardEarned(std::string adUnitId, std::string networkName) {
    AdResult result = MakeResult(AdResultType::Success, std::move(adUnitId));
    result.placement = _placement;
    result.networkName = std::move(networkName);
    Deliver(_actionReceivedReward, eventReceivedRewardResult, result);
}

}  // namespace Kelbo
