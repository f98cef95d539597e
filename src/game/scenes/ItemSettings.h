#pragma once
// The numbers of the eleven item templates, read from assets/items.json:
//
//   { "items": [ { "radius": 0.42, "itemScore": 1, "area": 1.4, "friction": 0.4, "bounciness": 0.1,
//                  "mass": 6 }, ... ] }
//
// One entry per id, in id order (0 to 10). `radius` is the item's radius in world units as it shows in
// the container; `area` is its share of the spawner's capacity (130); friction and bounciness go into the
// template's physics material, mass into its body. Every member is required.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

struct ItemNumbers {
    float radius = 0.5f;
    int itemScore = 0;
    float area = 0;
    float friction = 0.4f;
    float bounciness = 0;
    float mass = 1;
};

struct ItemSettings {
    static constexpr const char* FileName = "items.json";
    static constexpr int kItemCount = 11;
    static constexpr float kMaxRadius = 4.92f;  // the container's half width

    std::array<ItemNumbers, kItemCount> items;

    // Never throws. On a fault returns nothing and says why in `error`.
    static std::optional<ItemSettings> Parse(std::string_view json, std::string& error);
    // Reads and parses a file; a fault is logged and yields nothing.
    static std::optional<ItemSettings> LoadFile(const std::string& path);
    // The file in the application's assets folder.
    static std::optional<ItemSettings> Load();
};

}  // namespace Game
