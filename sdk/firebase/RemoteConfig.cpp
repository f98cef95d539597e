#include "firebase/RemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "firebase/Service.h"

namespace sdk::firebase {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}
}  // namespace

std::string ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return std::to_string(static_cast<int>(status));
}

std::string ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return std::to_string(static_cast<int>(reason));
}

std::optional<bool> ConfigValue::booleanValue() const {
    if (source_ == ValueSource::Static) return false;
    const std::string t = Lower(text_);
    if (t == "1" || t == "true" || t == "t" || t == "yes" || t == "y" || t == "on") return true;
    if (t == "0" || t == "false" || t == "f" || t == "no" || t == "n" || t == "off") return false;
    return std::nullopt;
}

std::optional<double> ConfigValue::doubleValue() const {
    if (source_ == ValueSource::Static) return 0.0;
    double value = 0;
    const char* end = text_.data() + text_.size();
    auto [ptr, ec] = std::from_chars(text_.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int64_t> ConfigValue::longValue() const {
    if (source_ == ValueSource::Static) return int64_t{0};
    int64_t value = 0;
    const char* end = text_.data() + text_.size();
    auto [ptr, ec] = std::from_chars(text_.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string ToText(const DefaultValue& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            char buffer[32];
            auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
            return ec == std::errc() ? std::string(buffer, ptr) : std::string();
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig instance;
    return instance;
}

Future<void> RemoteConfig::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults) {
    return detail::Service::Get().SetDefaults(defaults);
}

Future<void> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
    return detail::Service::Get().Fetch(cacheExpiration);
}

Future<bool> RemoteConfig::ActivateAsync() { return detail::Service::Get().Activate(); }

ConfigValue RemoteConfig::GetValue(const std::string& key) { return detail::Service::Get().GetValue(key); }

ConfigInfo RemoteConfig::info() const { return detail::Service::Get().info(); }

}  // namespace sdk::firebase
