/*
 * Supplies the MREC functions and callback set to the shared view adapter, whose empty hooks stay
 * as they are.
 */
#include "kelbo/ads/max/AppLovinAdMREC.h"

namespace Kelbo {

const AppLovinViewCalls& AppLovinAdMREC::calls() const {
    using sdk::max::Sdk;
    static const AppLovinViewCalls kCalls{&Sdk::CreateMRec, &Sdk::StartMRecAutoRefresh, &Sdk::ShowMRec,
                                          &Sdk::HideMRec, &sdk::max::Callbacks::mrec};
    return kCalls;
}

}  // namespace Kelbo
