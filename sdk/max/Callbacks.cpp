/*
 * Defines the single process-wide set of events through which the network's callbacks are invoked,
 * and clears the subscriptions group by group.
 */
#include "max/Callbacks.h"

namespace sdk::max {

Event<const SdkConfiguration&> Callbacks::sdkInitialized;
FullScreenAdCallbacks Callbacks::appOpen;
FullScreenAdCallbacks Callbacks::interstitial;
RewardedAdCallbacks Callbacks::rewarded;
AdViewCallbacks Callbacks::banner;
AdViewCallbacks Callbacks::mrec;

void FullScreenAdCallbacks::Clear() {
    loaded.Clear();
    loadFailed.Clear();
    revenuePaid.Clear();
    hidden.Clear();
    displayFailed.Clear();
}

// Clear is not virtual: called through a FullScreenAdCallbacks reference, it would leave
// receivedReward subscribed.
void RewardedAdCallbacks::Clear() {
    FullScreenAdCallbacks::Clear();
    receivedReward.Clear();
}

void AdViewCallbacks::Clear() {
    loaded.Clear();
    loadFailed.Clear();
    revenuePaid.Clear();
}

void Callbacks::Clear() {
    sdkInitialized.Clear();
    appOpen.Clear();
    interstitial.Clear();
    rewarded.Clear();
    banner.Clear();
    mrec.Clear();
}

}  // namespace sdk::max
