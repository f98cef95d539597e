#include "firebase/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"

namespace sdk::firebase {

bool ParseRemoteValues(std::string_view text, std::map<std::string, std::string>& values,
                       std::string& error) {
    values.clear();
    if (text.size() > kMaxRemoteValuesBytes) {
        error = "the remote values are larger than " + std::to_string(kMaxRemoteValuesBytes) + " bytes";
        return false;
    }
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        error = "the remote values are not valid JSON";
        return false;
    }
    if (!json.is_object()) {
        error = "the remote values are not a JSON object";
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            values[key] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            values[key] = value.dump();
        } else {
            engine::Log::Warning("remote value \"" + key + "\" is neither text, number nor boolean; skipped");
        }
    }
    return true;
}

}  // namespace sdk::firebase
