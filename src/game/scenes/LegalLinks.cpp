#include "game/scenes/LegalLinks.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Application.h"
#include "core/Log.h"

namespace Game {

std::string LegalLinks::Load() {
    const std::string path = engine::Application::assetsPath() + "/" + FileName;
    std::ifstream in(path);
    const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    const auto it = root.is_object() ? root.find("legalUrl") : root.end();
    std::string url = it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        engine::Log::Warning("No http(s) \"legalUrl\" in " + path + ": the legal page cannot be opened");
        return {};
    }
    engine::Application::SetAllowedUrls({url});
    return url;
}

}  // namespace Game
