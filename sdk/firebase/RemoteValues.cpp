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
    nlohmann::json json;
    if (!engine::ParseJson(text, json, error)) {
        error = "the remote values are " + error;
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

bool ReadRemoteValues(const std::filesystem::path& file, std::map<std::string, std::string>& values,
                      std::string& error) {
    values.clear();
    const auto text = engine::ReadConfigText(file, error);
    if (!text) return false;
    if (ParseRemoteValues(*text, values, error)) return true;
    error = file.string() + ": " + error;
    return false;
}

bool ParseRemoteConfigFileName(std::string_view settings, std::string& fileName, std::string& error) {
    fileName.clear();
    nlohmann::json json;
    if (!engine::ParseJson(settings, json, error)) return false;
    const auto it = json.find("remoteConfigFile");  // end() when it is no object
    if (it == json.end() || !it->is_string()) {
        error = "no \"remoteConfigFile\" text in a JSON object";
        return false;
    }
    const auto& name = it->get_ref<const std::string&>();
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        error = "\"remoteConfigFile\" must name a file in the assets folder";
        return false;
    }
    fileName = name;
    return true;
}

}  // namespace sdk::firebase
