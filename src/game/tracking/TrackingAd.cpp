/*
 * Turns ad results into analytics events; load and show share one parameter list in LogResult and
 * differ only in the event's name.
 */
#include "game/tracking/TrackingAd.h"

namespace Game {

using sdk::firebase::Parameter;

void TrackingAd::LogAdLoadResult(const Kelbo::AdResult& result) { LogResult("ad_load", result); }

void TrackingAd::LogAdShowResult(const Kelbo::AdResult& result) { LogResult("ad_show", result); }

void TrackingAd::LogResult(const char* eventName, const Kelbo::AdResult& result) {
    // The blank in "reason" is added even when there is no error: code "3" with "No fill" gives "3
    // No fill", two empty strings give a single blank.
    LogEvent(eventName,
             {Parameter("ad_type", result.adFormat), Parameter("ad_unit_id", result.adUnitId),
              Parameter("position", result.placement), Parameter("result", Kelbo::ToString(result.type)),
              Parameter("reason", result.errorCode + " " + result.errorMessage)});
}

void TrackingAd::LogAdPaid(const Kelbo::AdResult& result) {
    LogEvent("ad_paid",
             {Parameter("ad_type", result.adFormat), Parameter("ad_unit_id", result.adUnitId),
              Parameter("ad_network", result.networkName),
              Parameter("value", static_cast<double>(result.revenue)), Parameter("currency", "USD")});
}

}  // namespace Game
