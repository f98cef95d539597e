/*
 * Supplies the app-open functions and callback set through which the shared full-screen adapter
 * loads, checks, shows and subscribes.
 */
#include "kelbo/ads/max/AppLovinAdAppOpen.h"

namespace Kelbo {

const AppLovinFullScreenCalls& AppLovinAdAppOpen::calls() const {
    using sdk::max::Sdk;
    static const AppLovinFullScreenCalls kCalls{&Sdk::LoadAppOpenAd, &Sdk::IsAppOpenAdReady,
                                                &Sdk::ShowAppOpenAd, &sdk::max::Callbacks::appOpen};
    return kCalls;
}

}  // namespace Kelbo
