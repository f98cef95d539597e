#pragma once
// The analytics service: named events with named parameters. On the desktop each event is appended as one
// JSON line to "analytics.jsonl" in the data folder (bounded, and never written through a link or into
// anything but a regular file: see AnalyticsLog.h):
//   {"time":"2026-01-31T12:00:00.000Z","event":"round_start","params":{"round":3}}
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk::firebase {

class Parameter {
public:
    using Value = std::variant<std::string, int64_t, double>;
    Parameter(std::string name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}
    Parameter(std::string name, const char* value) : name_(std::move(name)), value_(std::string(value)) {}
    Parameter(std::string name, int64_t value) : name_(std::move(name)), value_(value) {}
    Parameter(std::string name, int value) : name_(std::move(name)), value_(int64_t{value}) {}
    Parameter(std::string name, double value) : name_(std::move(name)), value_(value) {}

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    bool operator==(const Parameter&) const = default;

private:
    std::string name_;
    Value value_;
};

class Analytics {
public:
    // Any thread. Sends the event; an event without a name is refused with a warning. Text that is not
    // valid UTF-8 is written with replacement characters.
    static void LogEvent(std::string_view name, std::vector<Parameter> parameters = {});
};

}  // namespace sdk::firebase
