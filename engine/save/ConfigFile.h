#pragma once
// Configuration from outside (the files in assets/, the remote values): small JSON texts that a player or a
// packager may have replaced with anything. Read from regular files only, of bounded size, and parsed
// without exceptions and within the nesting limit. Never throws. Any thread.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Far above any configuration the game ships (the largest is about 2 KB).
inline constexpr size_t kMaxConfigFileBytes = size_t{1} << 20;

// The whole text of `file`: a regular file of at most kMaxConfigFileBytes (a folder, FIFO or device is
// refused without waiting on it). Nothing otherwise, with `error` beginning with the path and saying why.
std::optional<std::string> ReadConfigText(const std::filesystem::path& file, std::string& error);

// Parses `text` into `out`. False, with `error` saying why, when it is not JSON or nests deeper than
// kMaxJsonDepth (a bad file, however valid).
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace engine
