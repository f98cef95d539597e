/*
 * Starts the AdMob SDK and passes its completion on to the base entry through NetworkStarted.
 */
#include "kelbo/ads/AdvertiserAdmob.h"

#include "admob/MobileAds.h"

namespace Kelbo {

void AdvertiserAdmob::StartNetwork() {
    // The lambdas carry a handle instead of `this`, because the entry may be destroyed before they
    // run.
    engine::Handle<AdvertiserAdmob> self(this);
    sdk::admob::MobileAds::Initialize([self](const sdk::admob::InitializationStatus&) {
        sdk::admob::MainThreadExecutor::Execute([self] {
            if (AdvertiserAdmob* entry = self.Get()) entry->NetworkStarted();
        });
    });
}

}  // namespace Kelbo
