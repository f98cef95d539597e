/*
 * Start runs one asynchronous dependency check, and its main-thread continuation initialises
 * tracking first and remote configuration second.
 */
#include "kelbo/firebase/FirebaseManager.h"

#include <exception>

#include "core/Log.h"
#include "firebase/App.h"

namespace Kelbo {

void FirebaseManager::Start() {
    if (TryGetInstance() != this) return;  // a later copy on its way out
    // The continuation holds a handle instead of `this`, since the check can finish after the
    // object has been destroyed; Get() then gives null and nothing is started.
    const engine::Handle<FirebaseManager> self(this);
    sdk::firebase::App::CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        [self](const sdk::firebase::Future<sdk::firebase::DependencyStatus>& check) {
            try {
                FirebaseManager* manager = self.Get();
                if (!manager) return;
                const auto status = check.result();
                if (!check.isCompleted() || status != sdk::firebase::DependencyStatus::Available) {
                    engine::Log::Error("Could not resolve all Firebase dependencies: " +
                                       sdk::firebase::ToString(status));
                    return;
                }
                // Either handle may be unset, which skips that service alone. An exception from
                // the first Init, however, goes to the catch below and the second is not reached.
                if (auto* tracking = manager->trackingManager.Get()) tracking->Init();
                if (auto* remote = manager->remoteConfigManager.Get()) remote->Init();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("Firebase start-up failed: ") + e.what());
            }
        });
}

}  // namespace Kelbo
