/*
 * Remote values pass through a chain of asynchronous steps: Init gathers them and registers their
 * defaults, DefaultsSet requests a fetch, FetchComplete judges its outcome and, on success,
 * activates it, and ApplyData writes the results. Each continuation carries a handle to the
 * manager and runs its body inside Guarded, so the chain stops if the manager is gone and logs an
 * error if a step throws. The four lists filled by Init are the state the steps share, so
 * ApplyData has nothing to write before Init has run.
 */
#include "kelbo/firebase/FirebaseRemoteConfigManager.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <map>
#include <set>
#include <string>

#include "core/GameObject.h"
#include "core/Log.h"

namespace Kelbo {

namespace {

using sdk::firebase::DefaultValue;

// Takes only the components that are active and enabled at this moment; one enabled later is not
// in the list and so gets neither a default nor a fetched value.
template <class T>
std::vector<engine::Handle<T>> Gather(engine::GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found);
    std::vector<engine::Handle<T>> out;
    for (T* value : found)
        if (value->isActiveAndEnabled()) out.push_back(value);
    return out;
}

// Adds each value's default under its key; a key already taken is an error for that value only.
template <class T>
void AddDefaults(const std::vector<engine::Handle<T>>& values, std::map<std::string, DefaultValue>& defaults,
                 std::vector<std::string>& order, std::set<const void*>& skipped) {
    for (const auto& handle : values) {
        T* value = handle.Get();
        if (!value) continue;
        // emplace leaves an existing entry alone and reports false, so the first holder of a key
        // wins. The map is shared by all four kinds: a bool named "speed" also bars a float named
        // "speed".
        if (!defaults.emplace(value->GetRemoteKey(), DefaultValue(value->GetDefaultValue())).second) {
            engine::Log::Error("Duplicate RemoteConfig key \"" + value->GetRemoteKey() + "\" (" +
                               value->name() + "): this value is left out");
            // Remembered by address, which lets one set serve all four component types until Drop
            // runs.
            skipped.insert(value);
            continue;
        }
        // The map sorts by key, so this list keeps the order of registration for the log.
        order.push_back(value->GetRemoteKey());
    }
}

template <class T>
void Drop(std::vector<engine::Handle<T>>& values, const std::set<const void*>& skipped) {
    // A handle whose object is gone gives null, which is never in the set; it stays in the list
    // and Apply passes over it.
    std::erase_if(values, [&](const engine::Handle<T>& h) { return skipped.count(h.Get()) != 0; });
}

template <class T>
void Apply(const std::vector<engine::Handle<T>>& values) {
    for (const auto& handle : values)
        if (T* value = handle.Get()) value->ApplyData();
}

// Formats the time in UTC. With a four-digit year the text takes 20 characters plus the
// terminator, which fits the 32-byte buffer.
std::string TimeText(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Runs a continuation's body; an exception is logged instead of leaving it.
template <class F>
void Guarded(const char* step, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RemoteConfig ") + step + " failed: " + e.what());
    }
}

}  // namespace

void FirebaseRemoteConfigManager::Init() {
    engine::GameObject& root = gameObject();
    // Each assignment replaces the list's earlier contents, so handles do not pile up if Init runs
    // again.
    booleanRemoteConfigs = Gather<BooleanRemoteConfig>(root);
    floatRemoteConfigs = Gather<FloatRemoteConfig>(root);
    intRemoteConfigs = Gather<IntRemoteConfig>(root);
    stringRemoteConfigs = Gather<StringRemoteConfig>(root);

    std::map<std::string, DefaultValue> defaults;
    std::vector<std::string> order;
    std::set<const void*> skipped;
    // The order of these calls settles duplicates between kinds: bool wins over float, float over
    // int, and int over text.
    AddDefaults(booleanRemoteConfigs, defaults, order, skipped);
    AddDefaults(floatRemoteConfigs, defaults, order, skipped);
    AddDefaults(intRemoteConfigs, defaults, order, skipped);
    AddDefaults(stringRemoteConfigs, defaults, order, skipped);
    // Without this, a left-out value would still be applied and would read the key registered by
    // another component.
    Drop(booleanRemoteConfigs, skipped);
    Drop(floatRemoteConfigs, skipped);
    Drop(intRemoteConfigs, skipped);
    Drop(stringRemoteConfigs, skipped);

    std::string text = "Default RemoteConfig: ";
    for (size_t i = 0; i < order.size(); ++i) {
        if (i) text += "\n";
        // Every key in `order` was added right after its successful emplace, so at() finds it.
        const DefaultValue& value = defaults.at(order[i]);
        text += order[i] + ": " +
                (std::holds_alternative<bool>(value)    ? KindTraits<bool>::Text(std::get<bool>(value))
                 : std::holds_alternative<float>(value) ? kinds::Number(std::get<float>(value))
                                                        : sdk::firebase::ToText(value));
    }
    engine::Log::Info(text);

    const engine::Handle<FirebaseRemoteConfigManager> self(this);
    sdk::firebase::RemoteConfig::DefaultInstance().SetDefaultsAsync(defaults).ContinueWithOnMainThread(
        [self](const sdk::firebase::Future<void>&) {
            Guarded("set-up", [&] {
                if (auto* manager = self.Get()) manager->DefaultsSet();
            });
        });
}

void FirebaseRemoteConfigManager::DefaultsSet() {
    engine::Log::Info("RemoteConfig configured and ready!");
    const engine::Handle<FirebaseRemoteConfigManager> self(this);
    // A zero cache expiration makes any previously fetched values count as stale, so the service
    // is asked again instead of the cache being reused.
    sdk::firebase::RemoteConfig::DefaultInstance()
        .FetchAsync(std::chrono::seconds(0))
        .ContinueWithOnMainThread([self](const sdk::firebase::Future<void>& fetch) {
            Guarded("fetch", [&] {
                if (auto* manager = self.Get()) manager->FetchComplete(fetch);
            });
        });
}

void FirebaseRemoteConfigManager::FetchComplete(const sdk::firebase::Future<void>& fetchTask) {
    using sdk::firebase::FetchFailureReason;
    using sdk::firebase::LastFetchStatus;
    // These branches only log. What happens next depends on the service's lastFetchStatus, not on
    // the future's state.
    if (fetchTask.isCanceled())
        engine::Log::Info("Fetch canceled.");
    else if (fetchTask.isFaulted())
        engine::Log::Info("Fetch encountered an error.");
    else if (fetchTask.isCompleted())
        engine::Log::Info("Fetch completed successfully!");

    auto& config = sdk::firebase::RemoteConfig::DefaultInstance();
    // Copied here and captured by value below, so the time logged after activation is the one read
    // now.
    const sdk::firebase::ConfigInfo info = config.info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: {
            // Values are written once the activation has completed: before that, reads give the old ones.
            const engine::Handle<FirebaseRemoteConfigManager> self(this);
            // The bool result is not looked at: values are written even when the activation
            // reports that nothing new was activated.
            config.ActivateAsync().ContinueWithOnMainThread([self, info](const sdk::firebase::Future<bool>&) {
                Guarded("activation", [&] {
                    engine::Log::Info("Remote data loaded and ready (last fetch time " +
                                      TimeText(info.fetchTime) + ").");
                    // The log line above appears even if the manager has been destroyed meanwhile;
                    // only the writing needs it alive.
                    if (auto* manager = self.Get()) manager->ApplyData();
                });
            });
            break;
        }
        // Neither this case nor Pending reaches ApplyData, so the shared variables keep what they
        // hold.
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + TimeText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                engine::Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

// A value its kind cannot hold is refused inside its own ApplyData with a warning, so the ones
// after it are still written.
void FirebaseRemoteConfigManager::ApplyData() {
    Apply(booleanRemoteConfigs);
    Apply(floatRemoteConfigs);
    Apply(intRemoteConfigs);
    Apply(stringRemoteConfigs);
}

}  // namespace Kelbo
