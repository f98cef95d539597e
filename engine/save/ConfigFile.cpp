/*
 * Offers the two steps from an outside file to a JSON value, a bounded read and a guarded parse,
 * each reporting failure through `error`.
 */
#include "save/ConfigFile.h"

#include <nlohmann/json.hpp>

#include "save/AtomicFile.h"
#include "save/JsonDepth.h"

namespace engine {

std::optional<std::string> ReadConfigText(const std::filesystem::path& file, std::string& error) {
    std::string text, why;
    switch (ReadWholeFile(file, text, why, kMaxConfigFileBytes)) {
        case ReadResult::Ok:
            return text;
        case ReadResult::Missing:
            // ReadWholeFile gives no reason for a missing file.
            why = "there is no such file";
            break;
        case ReadResult::Rejected:
        case ReadResult::Failed:
            break;
    }
    error = file.string() + ": cannot be read (" + why + ")";
    return std::nullopt;
}

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error) {
    // Must come before the parse, so that a too deeply nested value is never built.
    if (!JsonDepthWithin(text, error)) return false;
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not JSON: ") + e.what();  // where it stopped, for whoever edits the file
        return false;
    }
    return true;
}

}  // namespace engine
