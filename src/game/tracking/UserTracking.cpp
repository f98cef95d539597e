/*
 * Sends the round events, reading each referenced variable at the call, so the statistics must be
 * up to date before it.
 */
#include "game/tracking/UserTracking.h"

namespace Game {

using sdk::firebase::Parameter;

void UserTracking::LogRoundStart() {
    // The braces allow only a lossless conversion to the 64-bit integer.
    LogEvent("round_start", {Parameter("round", int64_t{roundRef.Value()})});
}

void UserTracking::LogRoundFinish() {
    LogEvent(
        "round_finish",
        {Parameter("round", int64_t{roundRef.Value()}), Parameter("duration", int64_t{durationRef.Value()}),
         Parameter("score", int64_t{scoreRef.Value()}), Parameter("power", powerRef.Value()),
         Parameter("max_item", int64_t{maxItemRef.Value()})});
}

}  // namespace Game
