#include "game/scenes/LegalLinks.h"

#include <nlohmann/json.hpp>

#include "core/Application.h"
#include "core/Log.h"
#include "save/ConfigFile.h"

namespace Game {

std::optional<std::string> LegalLinks::Parse(std::string_view text, std::string& error) {
    nlohmann::json root;
    if (!engine::ParseJson(text, root, error)) return std::nullopt;
    const auto it = root.find("legalUrl");  // end() when it is no object
    std::string url = it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        error = "no http(s) \"legalUrl\"";
        return std::nullopt;
    }
    return url;
}

std::string LegalLinks::Load() {
    const std::string path = engine::Application::assetsPath() + "/" + FileName;
    std::string error;
    const auto text = engine::ReadConfigText(path, error);
    std::optional<std::string> url;
    // A failed read skips Parse and keeps the reader's own message; a failed Parse gets the path
    // put in front of its message.
    if (text && !(url = Parse(*text, error))) error = path + ": " + error;
    if (!url) {
        engine::Log::Warning(error + ": the legal page cannot be opened");
        return {};
    }
    engine::Application::SetAllowedUrls({*url});
    return *url;
}

}  // namespace Game
