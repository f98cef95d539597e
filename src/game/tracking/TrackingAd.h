#pragma once
// Analytics of ads: every load and show result ("ad_load", "ad_show": format, ad unit, placement, result,
// and the error code and message joined by a blank) and every paid impression ("ad_paid": format, ad unit,
// serving network, value, "USD"). Reward results are not reported.
#include "kelbo/ads/AdResult.h"
#include "kelbo/firebase/TTracking.h"

namespace Game {

class TrackingAd : public Kelbo::TTracking {
public:
    void LogAdLoadResult(const Kelbo::AdResult& result);
    void LogAdShowResult(const Kelbo::AdResult& result);
    void LogAdPaid(const Kelbo::AdResult& result);

private:
    void LogResult(const char* eventName, const Kelbo::AdResult& result);
};

}  // namespace Game
