/*
 * Reads the item numbers from JSON, checks them and keeps the first good reading. Load builds the
 * path and looks in the kept reading, LoadFile fetches the text, and Parse checks the shape of the
 * list before ReadEntry and ReadNumber take each entry apart. The first fault ends the reading:
 * its text goes up through `error` and no partial settings come back. The kept reading is static
 * state, emptied by a reset registered with StaticServices.
 */
#include "game/scenes/ItemSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/Application.h"
#include "core/Log.h"
#include "core/StaticServices.h"
#include "save/ConfigFile.h"

namespace Game {

namespace {

using nlohmann::json;

// Bounds of each number, inclusive, as written (compared as read, so that 0.001 is 0.001).
struct Bound {
    const char* key;
    double lo, hi;
};
// Written as a double here, apart from kMaxRadius: that is a float, and widened to double it would
// not equal the 4.92 read from a file. Change both together.
constexpr Bound kRadius{"radius", 0.01, 4.92};
constexpr Bound kScore{"itemScore", 0, 1e6};
constexpr Bound kArea{"area", 0, 1e4};
constexpr Bound kFriction{"friction", 0, 10};
constexpr Bound kBounciness{"bounciness", 0, 1};
// The lower bound is above zero, so a massless item is refused.
constexpr Bound kMass{"mass", 0.001, 1e4};

// Nine significant digits hide the rounding of binary fractions, so 4.92 prints as 4.92 and 1e6 as
// 1000000. The longest such text fits well within the 32 characters.
std::string Text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

bool ReadNumber(const json& entry, const Bound& bound, double& out, const std::string& what,
                std::string& error) {
    auto it = entry.find(bound.key);
    const std::string name = what + ": \"" + bound.key + "\"";
    if (it == entry.end()) {
        error = name + " is missing";
        return false;
    }
    if (!it->is_number()) {
        error = name + " is " + it->dump() + ", not a number";
        return false;
    }
    const double v = it->get<double>();
    // NaN compares false with both bounds, so only the finite test would turn it away. The message
    // quotes the value as JSON has it, not as rounded to float.
    if (!std::isfinite(v) || v < bound.lo || v > bound.hi) {
        error = name + " is " + it->dump() + ", outside " + Text(bound.lo) + " to " + Text(bound.hi);
        return false;
    }
    // Written only on success; on a fault the caller's value stays as it was.
    out = v;
    return true;
}

bool ReadEntry(const json& entry, int id, ItemNumbers& out, std::string& error) {
    const std::string what = "item " + std::to_string(id);
    // Checked first because a search in a non-object finds nothing, and the fault would then be
    // reported as a missing member.
    if (!entry.is_object()) {
        error = what + " must be an object, not " + entry.dump();
        return false;
    }
    double radius = 0, score = 0, area = 0, friction = 0, bounciness = 0, mass = 0;
    // The chain stops at the first fault, so `error` names the earliest bad member in this order.
    // Members with other names are not looked at and do no harm.
    if (!ReadNumber(entry, kRadius, radius, what, error) || !ReadNumber(entry, kScore, score, what, error) ||
        !ReadNumber(entry, kArea, area, what, error) ||
        !ReadNumber(entry, kFriction, friction, what, error) ||
        !ReadNumber(entry, kBounciness, bounciness, what, error) ||
        !ReadNumber(entry, kMass, mass, what, error))
        return false;
    // Tests the value and not how it is written: 2.0 passes, 2.5 does not. With the bound of
    // 1000000 already checked, the cast to int below is exact.
    if (score != std::trunc(score)) {
        error = what + ": \"itemScore\" is " + Text(score) + ", not a whole number";
        return false;
    }
    out.radius = static_cast<float>(radius);
    out.itemScore = static_cast<int>(score);
    out.area = static_cast<float>(area);
    out.friction = static_cast<float>(friction);
    out.bounciness = static_cast<float>(bounciness);
    out.mass = static_cast<float>(mass);
    return true;
}

// What the file held when it was first read in this engine run, so that the start's check, the loading
// scene's pictures and the game scene's templates all see one reading of it.
struct Reading {
    std::string path;
    std::optional<ItemSettings> settings;
};
// Built on the first call, so it does not depend on the order in which the program's static
// objects are set up.
Reading& FirstReading() {
    static Reading reading;
    return reading;
}
// Exists for its initialiser, which registers the reset; the value itself is not read here.
const bool kResetRegistered =
    engine::StaticServices::Register("Game::ItemSettings", [] { FirstReading() = Reading{}; });

}  // namespace

std::optional<ItemSettings> ItemSettings::Parse(std::string_view text, std::string& error) {
    json root;
    if (!engine::ParseJson(text, root, error)) return std::nullopt;
    if (!root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto list = root.find("items");
    // The order of the tests matters: the iterator may be used only once it is known not to be the
    // end. The count must match exactly, so a list of 12 is refused as well as one of 10.
    if (list == root.end() || !list->is_array() || list->size() != kItemCount) {
        error = "\"items\" must list " + std::to_string(kItemCount) + " items" +
                (list != root.end() && list->is_array() ? ", not " + std::to_string(list->size()) : "");
        return std::nullopt;
    }
    ItemSettings settings;
    // An entry's place in the list is its id; the entries carry no id of their own, so swapping
    // two swaps the items.
    for (int id = 0; id < kItemCount; ++id)
        if (!ReadEntry((*list)[static_cast<size_t>(id)], id, settings.items[static_cast<size_t>(id)], error))
            return std::nullopt;
    return settings;
}

std::optional<ItemSettings> ItemSettings::LoadFile(const std::string& path, std::string& error) {
    const auto text = engine::ReadConfigText(path, error);
    if (!text) return std::nullopt;
    auto settings = Parse(*text, error);
    // Only faults from Parse get the path here; one from reading the file is passed on as
    // ReadConfigText worded it.
    if (!settings) error = path + ": " + error;
    return settings;
}

std::optional<ItemSettings> ItemSettings::Load(std::string& error) {
    const std::string path = engine::Application::assetsPath() + "/" + FileName;
    Reading& first = FirstReading();
    // A reading counts only for the path it came from, so a changed assets folder leads to a new
    // read. Edits to the file itself are not noticed while the reading is kept.
    if (first.settings && first.path == path) return first.settings;
    auto settings = LoadFile(path, error);
    // A failure is not kept, so the next call tries the file again.
    if (settings) first = {path, settings};
    return settings;
}

std::optional<ItemSettings> ItemSettings::Load() {
    std::string error;
    auto settings = Load(error);
    if (!settings) engine::Log::Error("ItemSettings: " + error);
    return settings;
}

}  // namespace Game
