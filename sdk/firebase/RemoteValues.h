#pragma once
// Reads the values a desktop fetch serves: a JSON object of keys to text, number or boolean values, kept
// as text (numbers in their invariant JSON form). Nested values and nulls are skipped, each with a warning.
// And the stand-in's desktop settings (assets/firebase.json), which name the file of those values. Never
// throws; any thread.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "save/ConfigFile.h"

namespace sdk::firebase {

inline constexpr size_t kMaxRemoteValuesBytes = engine::kMaxConfigFileBytes;

// False, with `error` telling why, when the text is not a JSON object, nests too deeply or is larger than
// the limit.
bool ParseRemoteValues(std::string_view text, std::map<std::string, std::string>& values, std::string& error);
// The values in `file`, a regular file within the limit; false, with `error` beginning with the path,
// otherwise.
bool ReadRemoteValues(const std::filesystem::path& file, std::map<std::string, std::string>& values,
                      std::string& error);

// The settings' { "remoteConfigFile": "remote_config.json" }: the name of a file in the assets folder. A
// name with a folder part (or "." or "..") is refused, so the fetch never reads outside that folder.
bool ParseRemoteConfigFileName(std::string_view settings, std::string& fileName, std::string& error);

}  // namespace sdk::firebase
