#include "game/scenes/ItemSettings.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Application.h"
#include "core/Log.h"

namespace Game {

namespace {

using nlohmann::json;

bool ReadNumber(const json& entry, const char* key, float lo, float hi, float& out, const std::string& what,
                std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) {
        error = what + ": \"" + key + "\" must be a number";
        return false;
    }
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
        error = what + ": \"" + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ReadEntry(const json& entry, int id, ItemNumbers& out, std::string& error) {
    const std::string what = "item " + std::to_string(id);
    if (!entry.is_object()) {
        error = what + " must be an object";
        return false;
    }
    float score = 0;
    if (!ReadNumber(entry, "radius", 0.01f, ItemSettings::kMaxRadius, out.radius, what, error) ||
        !ReadNumber(entry, "itemScore", 0, 1e6f, score, what, error) ||
        !ReadNumber(entry, "area", 0, 1e4f, out.area, what, error) ||
        !ReadNumber(entry, "friction", 0, 10, out.friction, what, error) ||
        !ReadNumber(entry, "bounciness", 0, 1, out.bounciness, what, error) ||
        !ReadNumber(entry, "mass", 0.001f, 1e4f, out.mass, what, error))
        return false;
    if (score != std::trunc(score)) {
        error = what + ": \"itemScore\" must be a whole number";
        return false;
    }
    out.itemScore = static_cast<int>(score);
    return true;
}

}  // namespace

std::optional<ItemSettings> ItemSettings::Parse(std::string_view text, std::string& error) {
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto list = root.find("items");
    if (list == root.end() || !list->is_array() || list->size() != kItemCount) {
        error = "\"items\" must list " + std::to_string(kItemCount) + " items";
        return std::nullopt;
    }
    ItemSettings settings;
    for (int id = 0; id < kItemCount; ++id)
        if (!ReadEntry((*list)[static_cast<size_t>(id)], id, settings.items[static_cast<size_t>(id)], error))
            return std::nullopt;
    return settings;
}

std::optional<ItemSettings> ItemSettings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("ItemSettings: cannot read " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto settings = Parse(text.str(), error);
    if (!settings) engine::Log::Error("ItemSettings: " + path + ": " + error);
    return settings;
}

std::optional<ItemSettings> ItemSettings::Load() {
    return LoadFile(engine::Application::assetsPath() + "/" + FileName);
}

}  // namespace Game
