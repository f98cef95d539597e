/*
 * Starts the MAX SDK and passes its start report on to the base entry through NetworkStarted.
 */
#include "kelbo/ads/AdvertiserAppLovin.h"

#include "kelbo/ads/MainThreadStep.h"
#include "max/Callbacks.h"
#include "max/Sdk.h"

namespace Kelbo {

void AdvertiserAppLovin::StartNetwork() {
    engine::Handle<AdvertiserAppLovin> self(this);
    // Subscribed before InitializeSdk, so that the report cannot arrive before there is a
    // listener.
    sdk::max::Callbacks::sdkInitialized.Add([self](const sdk::max::SdkConfiguration&) {
        PostToMainThread<AdvertiserAppLovin>(self, [](AdvertiserAppLovin& entry) { entry.NetworkStarted(); });
    });
    // The key has to be set before InitializeSdk; without a configuration asset it is empty.
    sdk::max::Sdk::SetSdkKey(androidConfig ? androidConfig->sdkKey : std::string());
    sdk::max::Sdk::InitializeSdk();
}

}  // namespace Kelbo
