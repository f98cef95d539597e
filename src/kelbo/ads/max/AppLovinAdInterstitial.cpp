/*
 * Supplies the interstitial functions and callback set that the shared full-screen adapter calls
 * through, adding no behaviour of its own.
 */
#include "kelbo/ads/max/AppLovinAdInterstitial.h"

namespace Kelbo {

const AppLovinFullScreenCalls& AppLovinAdInterstitial::calls() const {
    using sdk::max::Sdk;
    static const AppLovinFullScreenCalls kCalls{&Sdk::LoadInterstitial, &Sdk::IsInterstitialReady,
                                                &Sdk::ShowInterstitial, &sdk::max::Callbacks::interstitial};
    return kCalls;
}

}  // namespace Kelbo
