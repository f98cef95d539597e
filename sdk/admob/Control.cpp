/*
 * Gives each ad format a readable name and instantiates the shared test controls for this network.
 */
#include "admob/Control.h"

#include "admob/Network.h"
#include "common/AdControlDefinitions.h"

namespace sdk::admob {

const char* ToString(Format format) {
    switch (format) {
        case Format::AppOpen:
            return "app-open ad";
        case Format::Interstitial:
            return "interstitial";
        case Format::Rewarded:
            return "rewarded ad";
        case Format::Banner:
            return "banner";
    }
    return "ad";
}

}  // namespace sdk::admob

namespace sdk {
// These arguments must match those of Control's base class, or its calls find no definitions at
// link time.
template class AdControl<admob::detail::Network, admob::Format, admob::LoadOutcome, admob::AdEvent,
                         admob::Call>;
}  // namespace sdk
