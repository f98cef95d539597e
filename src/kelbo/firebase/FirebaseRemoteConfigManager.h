#pragma once
// Remote configuration: gathers the remote values on this object and its active descendants, sends their
// defaults, fetches the service's values and, once their activation has completed, writes each into its
// shared variable, once per run. A second value with a key already taken is logged and left out; the others
// go on. Every step continues on the main thread; no exception leaves a continuation.
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "firebase/Future.h"
#include "kelbo/firebase/RemoteConfigKinds.h"

namespace Kelbo {

class FirebaseRemoteConfigManager : public engine::Component {
public:
    std::vector<engine::Handle<BooleanRemoteConfig>> booleanRemoteConfigs;
    std::vector<engine::Handle<FloatRemoteConfig>> floatRemoteConfigs;
    std::vector<engine::Handle<IntRemoteConfig>> intRemoteConfigs;
    std::vector<engine::Handle<StringRemoteConfig>> stringRemoteConfigs;

    // Called once the services' dependencies are confirmed.
    void Init();
    // The fetch's continuation.
    void FetchComplete(const sdk::firebase::Future<void>& fetchTask);
    // Writes every remote value: bool, then float, int and text, each in hierarchy order.
    void ApplyData();

private:
    void DefaultsSet();
};

}  // namespace Kelbo
