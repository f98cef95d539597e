/*
 * Forwards an event to analytics only if readyToLog is set at that moment.
 */
#include "kelbo/firebase/TTracking.h"

namespace Kelbo {

void TTracking::LogEvent(std::string_view eventName, std::vector<sdk::firebase::Parameter> parameters) const {
    if (readyToLog) sdk::firebase::Analytics::LogEvent(eventName, std::move(parameters));
}

}  // namespace Kelbo
