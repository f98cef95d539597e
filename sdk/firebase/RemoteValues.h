#pragma once
// Reads the values a desktop fetch serves: a JSON object of keys to text, number or boolean values, kept
// as text (numbers in their invariant JSON form). Nested values and nulls are skipped, each with a warning.
// Never throws.
#include <map>
#include <string>
#include <string_view>

namespace sdk::firebase {

inline constexpr size_t kMaxRemoteValuesBytes = 1 << 20;

// False, with `error` telling why, when the text is not a JSON object or is larger than the limit.
bool ParseRemoteValues(std::string_view text, std::map<std::string, std::string>& values, std::string& error);

}  // namespace sdk::firebase
