/*
 * Init finds the senders and sets readyToLog, the flag that TTracking::LogEvent tests before
 * sending.
 */
#include "kelbo/firebase/FirebaseTrackingManager.h"

#include <vector>

#include "core/GameObject.h"
#include "kelbo/firebase/TTracking.h"

namespace Kelbo {

void FirebaseTrackingManager::Init() {
    // Without this check, a second call would also open senders activated since the first.
    if (_initialized) return;
    _initialized = true;
    std::vector<TTracking*> senders;
    gameObject().GetComponentsInChildren<TTracking>(senders);
    for (TTracking* sender : senders)
        if (sender->isActiveAndEnabled()) sender->readyToLog = true;
}

}  // namespace Kelbo
