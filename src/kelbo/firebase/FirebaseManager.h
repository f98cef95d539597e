#pragma once
// Starts the analytics and remote-configuration services once per run: when its object starts it asks
// whether the services' dependencies are available and, only if they are, opens the analytics gate and
// starts remote configuration. A failed check is logged with its status; nothing is sent or applied then.
#include "core/Object.h"
#include "kelbo/common/PersistentSingleton.h"
#include "kelbo/firebase/FirebaseRemoteConfigManager.h"
#include "kelbo/firebase/FirebaseTrackingManager.h"

namespace Kelbo {

class FirebaseManager : public PersistentSingleton<FirebaseManager> {
public:
    // Editor fields.
    engine::Handle<FirebaseTrackingManager> trackingManager;
    engine::Handle<FirebaseRemoteConfigManager> remoteConfigManager;

protected:
    void Start() override;
};

}  // namespace Kelbo
