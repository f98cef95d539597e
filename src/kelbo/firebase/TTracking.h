#pragma once
// Base of the analytics senders. Events are dropped, not queued, until the analytics gate (the tracking
// manager above the sender) has opened for it.
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "firebase/Analytics.h"

namespace Kelbo {

class TTracking : public engine::Component {
public:
    bool readyToLog = false;

    // Sends the event with its parameters once the gate is open; otherwise discards it.
    void LogEvent(std::string_view eventName, std::vector<sdk::firebase::Parameter> parameters) const;
};

}  // namespace Kelbo
