#pragma once
// The test side of the analytics and remote-configuration stand-in: script the dependency check, fetches and
// activations, and read every call and every logged event.
//
// Unscripted calls follow the desktop policy: the dependencies are available; a fetch reads the configured
// JSON file (a missing or unreadable file is a failed fetch); an activation completes at the next frame;
// events are appended to "analytics.jsonl" in the data folder (scripted or not). Futures end at the start of
// the next frame and their continuations run later in that frame.
//
// Main thread. Engine shutdown resets everything here.
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "firebase/Analytics.h"
#include "firebase/App.h"
#include "firebase/RemoteConfig.h"

namespace sdk::firebase {

// What the next fetch answers.
struct FetchOutcome {
    enum class Kind { Success, Error, Throttled, Pending, Canceled };
    Kind kind = Kind::Success;
    std::map<std::string, std::string> values;  // Success: what the service holds
    std::string message;                        // Error
    std::chrono::system_clock::time_point throttledEnd{};

    static FetchOutcome Success(std::map<std::string, std::string> values) {
        return {Kind::Success, std::move(values), {}, {}};
    }
    static FetchOutcome Error(std::string message) { return {Kind::Error, {}, std::move(message), {}}; }
    static FetchOutcome Throttled(std::chrono::system_clock::time_point end) {
        return {Kind::Throttled, {}, {}, end};
    }
    // The future ends without an error while the info still reads as pending.
    static FetchOutcome Pending() { return {Kind::Pending, {}, {}, {}}; }
    static FetchOutcome Canceled() { return {Kind::Canceled, {}, {}, {}}; }
};

// One call the game made. Fields that do not apply keep their defaults.
struct Call {
    // "CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate", "GetValue", "LogEvent".
    std::string name;
    std::string key;                              // GetValue: the key; LogEvent: the event
    std::map<std::string, std::string> defaults;  // SetDefaults: as text
    std::chrono::seconds cacheExpiration{0};      // Fetch
};

struct LoggedEvent {
    std::string name;
    std::vector<Parameter> parameters;
};

class Control {
public:
    static void QueueDependencyStatus(DependencyStatus status);
    static void QueueFetch(FetchOutcome outcome);
    // While held, activations do not complete (the fetched values stay inactive) until CompleteActivation.
    static void HoldActivation();
    static void CompleteActivation();

    static std::vector<Call> calls();
    static std::vector<Call> calls(std::string_view name);
    static int Count(std::string_view name);
    static std::vector<LoggedEvent> loggedEvents();
    static constexpr const char* SettingsFile = "firebase.json";
    // The desktop fetch's source: the file assets/firebase.json names, or empty (with a warning) when that
    // file cannot be read or names none.
    static std::string remoteConfigFile();

    // Forgets scripts, records, defaults, fetched and active values, and closes the events file.
    static void Reset();
};

}  // namespace sdk::firebase
