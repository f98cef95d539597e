#pragma once
// The analytics gate: once the services' dependencies are confirmed, opens every sender on this object and
// below it that is active at that moment. Senders placed elsewhere or activated later stay closed.
#include "core/Component.h"

namespace Kelbo {

class FirebaseTrackingManager : public engine::Component {
public:
    // Opens the gate; later calls do nothing.
    void Init();

private:
    bool _initialized = false;
};

}  // namespace Kelbo
