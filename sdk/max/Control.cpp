/*
 * Turns formats and error codes into text, and instantiates the AdControl template for this
 * network's types.
 */
#include "max/Control.h"

#include "common/AdControlDefinitions.h"
#include "max/Network.h"

namespace sdk::max {

using detail::Network;

// The label also appears in the overlay's title and in log lines, so changing one alters those as
// well as AdInfo.
const char* ToString(Format format) {
    switch (format) {
        case Format::AppOpen:
            return "APPOPEN";
        case Format::Interstitial:
            return "INTER";
        case Format::Rewarded:
            return "REWARDED";
        case Format::Banner:
            return "BANNER";
        case Format::MRec:
            return "MREC";
    }
    return "UNKNOWN";
}

std::string ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified:
            return "Unspecified";
        case ErrorCode::NoFill:
            return "NoFill";
        case ErrorCode::NetworkError:
            return "NetworkError";
        case ErrorCode::LoadFailed:
            return "LoadFailed";
        case ErrorCode::DisplayFailed:
            return "DisplayFailed";
        case ErrorCode::AlreadyShowing:
            return "AlreadyShowing";
        case ErrorCode::NotReady:
            return "NotReady";
        case ErrorCode::NotInitialized:
            return "NotInitialized";
    }
    // A value outside the enumerators is kept readable as its decimal number.
    return std::to_string(static_cast<int>(code));
}

}  // namespace sdk::max

namespace sdk {
// Explicit instantiation emits the template's members here, so users of Control.h need not see
// their definitions. It has to stand in a namespace that encloses sdk::AdControl, hence outside
// sdk::max.
template class AdControl<max::detail::Network, max::Format, max::LoadOutcome, max::AdEvent, max::Call>;
}  // namespace sdk
