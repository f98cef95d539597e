/*
 * Supplies the rewarded functions to the shared full-screen adapter and extends its subscription
 * with the reward callback, posted to the main thread like the others.
 */
#include "kelbo/ads/max/AppLovinAdRewardedVideo.h"

namespace Kelbo {

const AppLovinFullScreenCalls& AppLovinAdRewardedVideo::calls() const {
    using sdk::max::Sdk;
    static const AppLovinFullScreenCalls kCalls{&Sdk::LoadRewardedAd, &Sdk::IsRewardedAdReady,
                                                &Sdk::ShowRewardedAd, &sdk::max::Callbacks::rewarded};
    return kCalls;
}

void AppLovinAdRewardedVideo::SubscribeNetwork() {
    AppLovinFullScreenAd::SubscribeNetwork();
    const Self self(this);
    sdk::max::Callbacks::rewarded.receivedReward.Add(
        [self](const std::string& unit, const sdk::max::Reward&, const sdk::max::AdInfo& info) {
            Post(self, [unit, info](AppLovinFullScreenAd& a) {
                // Post hands over the base type; the handle was made from this very object, so the
                // downcast holds.
                static_cast<AppLovinAdRewardedVideo&>(a).RewardEarned(unit, info.networkName);
            });
        });
}

}  // namespace Kelbo
