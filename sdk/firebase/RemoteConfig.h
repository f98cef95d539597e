#pragma once
// Remotely tuned values: defaults set by the game, values fetched from the service, which take effect once
// an activation has completed. On the desktop a fetch reads the JSON object in the file that
// assets/firebase.json names ("remoteConfigFile"), a file in the assets folder (see RemoteValues.h).
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "firebase/Future.h"

namespace sdk::firebase {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
enum class ValueSource { Static, Default, Remote };
std::string ToString(LastFetchStatus status);
std::string ToString(FetchFailureReason reason);

struct ConfigInfo {
    std::chrono::system_clock::time_point fetchTime{};  // of the last successful fetch
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};  // when a throttled fetch may be tried again
};

// One value as text, with typed readings. A reading is empty when the text is not of that kind (numbers are
// read in the invariant "C" form, whole text only; booleans from 1/0, true/false, t/f, yes/no, y/n, on/off in
// any case). A key that is neither fetched nor defaulted reads as false, 0 and "".
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    std::optional<bool> booleanValue() const;
    std::optional<double> doubleValue() const;
    std::optional<int64_t> longValue() const;
    const std::string& stringValue() const { return text_; }
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

using DefaultValue = std::variant<bool, int32_t, float, std::string>;
// The text a default is kept as: "true"/"false", decimal, the shortest round-trip form of the float, or the
// text itself.
std::string ToText(const DefaultValue& value);

// Main thread. Futures end at a later frame.
class RemoteConfig {
public:
    static RemoteConfig& DefaultInstance();

    // Replaces the defaults.
    Future<void> SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults);
    // Fetches the service's values, or reuses those of a successful fetch less than `cacheExpiration` ago.
    // They wait to be activated. The future fails on an error or a throttled fetch; info() tells which.
    Future<void> FetchAsync(std::chrono::seconds cacheExpiration);
    // Makes the fetched values the active ones when it completes; its result tells whether anything new
    // was activated.
    Future<bool> ActivateAsync();
    // The active value of `key`: fetched and activated, else the default, else the static empty value.
    ConfigValue GetValue(const std::string& key);
    ConfigInfo info() const;

private:
    RemoteConfig() = default;
};

}  // namespace sdk::firebase
